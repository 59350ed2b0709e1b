#!/usr/bin/env bash
# Starts the real program under the current X display and checks its window: title,
# size 1024 x 768 at (0, 0), that it keeps running through resizes down to 1 x 1,
# and that -fullscreen covers the screen.
set -u
# In a sanitizer build the GL driver is unloaded at exit before the leak report, so
# its allocations cannot be told apart by library name; leaks of the program's own
# paths are checked by the unit tests, which keep the driver loaded. The program
# runs here for what it shows and prints, with every other sanitizer check on.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
program=$1
runtime=$2
: "${DISPLAY:?window_test needs an X display (run the suite under xvfb-run)}"
workdir=$(mktemp -d)
pid=""
# The program's data, linked; settings.txt would stay in the scratch folder.
for d in Resource astrulen sonne; do
  [ -e "$runtime/$d" ] && ln -s "$runtime/$d" "$workdir/$d"
done

cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

# Prints "width height x y" of the window with the given id.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print w, h, x, y}'
}

# Starts the program in the scratch folder and waits for its window; sets pid and id.
start() {
  (cd "$workdir" && exec "$program" "$@") >"$workdir/out.txt" 2>&1 &
  pid=$!
  id=""
  for _ in $(seq 1 100); do
    id=$(xdotool search --name '^Die Astrulen$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && break
    kill -0 "$pid" 2>/dev/null || fail "program ended before its window appeared: $(cat "$workdir/out.txt")"
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window titled 'Die Astrulen' within 10 s"
}

stop() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}

start
sleep 0.5
read -r w h x y <<<"$(geometry "$id")"
[ "$w $h" = "1024 768" ] || fail "window is $w x $h, expected 1024 x 768"
[ "$x $y" = "0 0" ] || fail "window at ($x, $y), expected (0, 0)"
echo "ok: window 'Die Astrulen' $w x $h at ($x, $y)"

for size in "640 480" "1 1" "300 1" "1024 768"; do
  xdotool windowsize "$id" $size
  sleep 0.4
  kill -0 "$pid" 2>/dev/null || fail "program ended after a resize to $size: $(cat "$workdir/out.txt")"
  read -r w h x y <<<"$(geometry "$id")"
  [ "$w $h" = "$size" ] || fail "after resizing to $size the window is $w x $h"
  echo "ok: resized to $w x $h, still running"
done
stop

read -r sw sh <<<"$(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')"
start -fullscreen
sleep 0.5
read -r w h x y <<<"$(geometry "$id")"
[ "$w $h $x $y" = "$sw $sh 0 0" ] || fail "-fullscreen window is $w x $h at ($x, $y), screen is $sw x $sh"
echo "ok: -fullscreen covers the $sw x $sh screen"
stop
exit 0
