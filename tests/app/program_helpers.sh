# Shared by the tests that run the real program under the current X display.
# The caller sets program (the executable), runtime (the baked runtime folder) and
# scratch (a scratch folder, removed at exit); start/stop set and clear pid and id.

# In a sanitizer build the GL driver is unloaded at exit before the leak report, so
# its allocations cannot be told apart by library name; leaks of the program's own
# paths are checked by the unit tests, which keep the driver loaded. The program
# runs here for what it shows and prints, with every other sanitizer check on.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
: "${DISPLAY:?this test needs an X display (run the suite under xvfb-run)}"

pid=""
id=""

# The program is gone, window included, before the next test starts its own.
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [ -f "$scratch/out.txt" ] && { echo "program output:"; cat "$scratch/out.txt"; }
  exit 1
}

# A working folder whose data links to the baked tree; settings.txt stays local.
make_tree() {
  local dir=$1
  mkdir -p "$dir"
  for d in Resource astrulen sonne; do
    [ -e "$runtime/$d" ] && ln -s "$runtime/$d" "$dir/$d"
  done
}

# Every wait polls its condition and ends as soon as it holds; the time-out is long so
# that the tests hold on a loaded or emulated machine.
wait_seconds=${PROGRAM_WAIT_SECONDS:-120}

# Runs "$@" every 0.1 s until it succeeds. Returns 1 when it has not succeeded within
# wait_seconds.
wait_until() {
  local deadline=$((SECONDS + wait_seconds))
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.1
  done
}

# Windows with the program's title that were there before a start (of a program still
# closing) are not the started program's.
earlier_windows=""

# True when the program's window exists (its id is then in id) or the program has ended.
window_or_end() {
  id=$(xdotool search --name '^Die Astrulen$' 2>/dev/null | grep -v -x -F -e "${earlier_windows:-none}" | head -n 1)
  [ -n "$id" ] || ! kill -0 "$pid" 2>/dev/null
}

# Set by a caller to run the program through a command such as env; empty by default.
program_prefix=()

# Starts the program in folder $1 with the further arguments and waits for its
# window. Returns 1 when the program ends before its window appears.
start() {
  local dir=$1
  shift
  earlier_windows=$(xdotool search --name '^Die Astrulen$' 2>/dev/null)
  (cd "$dir" && exec ${program_prefix[@]+"${program_prefix[@]}"} "$program" "$@") >"$scratch/out.txt" 2>"$scratch/err.txt" &
  pid=$!
  id=""
  wait_until window_or_end || fail "no window titled 'Die Astrulen' within $wait_seconds s"
  [ -n "$id" ]
}

# True when the window shows more than one colour. Until its scene is set up the
# program only clears the window; it draws double-buffered, so the first frame that
# shows anything shows the whole scene and the interface.
frame_drawn() {
  local colours
  colours=$(import -window "$id" png:- 2>/dev/null | convert png:- -format '%k' info: 2>/dev/null)
  [ "${colours:-0}" -gt 1 ]
}

# True when the program has drawn its first frame or has ended.
frame_or_end() {
  frame_drawn || ! kill -0 "$pid" 2>/dev/null
}

ended() {
  ! kill -0 "$pid" 2>/dev/null
}

# Waits for the program to end by itself; its exit status is then in status.
wait_for_end() {
  wait_until ended || return 1
  wait "$pid"
  status=$?
  pid=""
}

# A checksum of the window's pixels as shown now.
window_pixels() {
  import -window "$id" rgb:- 2>/dev/null | md5sum
}

last_pixels=""
# True when the window shows other pixels than at the last look.
pixels_changed() {
  local now
  now=$(window_pixels)
  [ "$now" != "$last_pixels" ] || return 1
  last_pixels=$now
}

# Waits until the window has shown N new frames (N changes of its pixels) after the call: in
# a view that changes every frame (the Sun's surface), two new frames mean that the program
# has drawn one after taking in everything sent before the call, such as a pointer move.
# Returns 1 when they do not come within wait_seconds each.
wait_for_new_frames() {
  local i
  last_pixels=$(window_pixels)
  for ((i = 0; i < $1; i++)); do
    wait_until pixels_changed || return 1
  done
}

stop() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}
