# Shared by the tests that run the real program under the current X display.
# The caller sets program (the executable), runtime (the baked runtime folder) and
# scratch (a scratch folder, removed at exit); start/stop set and clear pid and id.

# In a sanitizer build the GL driver is unloaded at exit before the leak report, so
# its allocations cannot be told apart by library name; leaks of the program's own
# paths are checked by the unit tests, which keep the driver loaded. The program
# runs here for what it shows and prints, with every other sanitizer check on.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
: "${DISPLAY:?this test needs an X display (run the suite under xvfb-run)}"

# Without a language in its settings the program speaks the locale's: the tests expect
# the German of a machine whose locale names none of its languages.
export LANG=C
unset LC_ALL LC_MESSAGES

pid=""
id=""
started_at=$SECONDS

# Where the i386 program is tested under the emulator on a machine that could run it natively,
# the programs of the build start through it (DIEASTRULEN_EMULATOR, for example qemu-i386).
# Sets via to the words that start program $1: the emulator for a compiled program, nothing
# for a script such as the installed launcher.
via=()
emulator_for() {
  via=()
  if [ -n "${DIEASTRULEN_EMULATOR:-}" ] && [ "$(head -c 4 "$1" 2>/dev/null | od -An -c | tr -d ' ')" = '177ELF' ]; then
    via=("$DIEASTRULEN_EMULATOR")
  fi
}

# Runs a program of the build (the viewer, the checker, a test tool) as the stage runs them.
run_built() {
  emulator_for "$1"
  ${via[@]+"${via[@]}"} "$@"
}

# The program is gone, window included, before the next test starts its own.
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# Fails the test with the program's output. The report goes to standard error, since the step
# that fails may have its standard output redirected (a screenshot piped into a file).
fail() {
  {
    echo "FAIL: $*"
    [ -s "$scratch/out.txt" ] && { echo "program output:"; cat "$scratch/out.txt"; }
    [ -s "$scratch/err.txt" ] && { echo "program standard error:"; tail -n 20 "$scratch/err.txt"; }
  } >&2
  exit 1
}

# How a status of wait reads: "signal 11 (SEGV)" above 128, else "status N".
status_words() {
  if [ "$1" -gt 128 ]; then
    echo "signal $(($1 - 128)) ($(kill -l $(($1 - 128)) 2>/dev/null))"
  else
    echo "status $1"
  fi
}

# Succeeds while the started program runs (or none was started). When it has ended, the test
# fails at once in one line with its status or signal; inside a subshell, where the test cannot
# end from, it returns 1 and the next check in the test's own shell reports it.
require_running() {
  [ -z "$pid" ] && return 0
  kill -0 "$pid" 2>/dev/null && return 0
  [ "$BASHPID" = "$$" ] || return 1
  local status=0
  wait "$pid" 2>/dev/null || status=$?
  pid=""
  fail "the program ended with $(status_words "$status") after $((SECONDS - started_at)) s"
}

# Every tool that talks to the X server runs under a time limit, and only while the program
# runs: a screenshot of a window that has gone with its program can wait for ever.
x_tool_seconds=${X_TOOL_SECONDS:-60}
x_tool() {
  require_running || return 1
  local status=0
  timeout "$x_tool_seconds" "$@" || status=$?
  [ "$status" -eq 124 ] && echo "$1 did not answer within $x_tool_seconds s" >&2
  return "$status"
}
xdotool() { x_tool xdotool "$@"; }

# Releases a key pressed with keydown for a program that has ended since (its window took
# the press and went). A key left down repeats into the next program's window.
release_key() {
  timeout "$x_tool_seconds" command xdotool keyup "$1" 2>/dev/null || true
}
import() { x_tool import "$@"; }
xwininfo() { x_tool xwininfo "$@"; }
xdpyinfo() { x_tool xdpyinfo "$@"; }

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
# wait_seconds; fails the test at once when the program has ended meanwhile.
wait_until() {
  local deadline=$((SECONDS + wait_seconds))
  until "$@"; do
    # One look at the program decides. Once it is seen ended, the condition is checked once
    # more, since the end may have come after the check: an end the wait is for (ended, when
    # the test waits for a quit) then ends the wait, any other fails the test. A second look
    # could see an end that the first did not and fail before the condition is checked again.
    if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
      "$@" && return 0
      require_running
      return 1
    fi
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.1
  done
}

# Windows with the program's title that were there before a start (of a program still
# closing) are not the started program's.
earlier_windows=""

# True when the program's window exists; its id is then in id.
window_shown() {
  id=$(xdotool search --name '^Die Astrulen$' 2>/dev/null | grep -v -x -F -e "${earlier_windows:-none}" | head -n 1)
  [ -n "$id" ]
}

# Set by a caller to run the program through a command such as env; empty by default.
program_prefix=()

# Starts the program in folder $1 with the further arguments and waits for its
# window. Fails the test when the program ends before its window appears.
start() {
  local dir=$1
  shift
  earlier_windows=$(xdotool search --name '^Die Astrulen$' 2>/dev/null)
  emulator_for "$program"
  (cd "$dir" && exec ${program_prefix[@]+"${program_prefix[@]}"} ${via[@]+"${via[@]}"} "$program" "$@") \
    >"$scratch/out.txt" 2>"$scratch/err.txt" &
  pid=$!
  started_at=$SECONDS
  id=""
  wait_until window_shown || fail "no window titled 'Die Astrulen' within $wait_seconds s"
}

# True when the window shows more than one colour. Until its scene is set up the
# program only clears the window; it draws double-buffered, so the first frame that
# shows anything shows the whole scene and the interface.
frame_drawn() {
  require_running || return 1
  local colours
  colours=$(import -window "$id" png:- 2>/dev/null | convert png:- -format '%k' info: 2>/dev/null)
  [ "${colours:-0}" -gt 1 ]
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
  require_running || return 1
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
