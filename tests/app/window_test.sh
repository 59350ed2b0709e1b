#!/usr/bin/env bash
# Starts the real program under the current X display and checks its window: title,
# size 1024 x 768 at (0, 0), that it keeps running through resizes down to 1 x 1,
# and that -fullscreen covers the screen.
set -u
program=$1
runtime=$2
scratch=$(mktemp -d)
. "$(dirname "$0")/program_helpers.sh"
make_tree "$scratch/run"

# Prints "width height x y" of the window with the given id.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print w, h, x, y}'
}

# True when the window's "width height x y" is $1; leaves them in w h x y.
has_geometry() {
  read -r w h x y <<<"$(geometry "$id")"
  [ "$w $h $x $y" = "$1" ]
}

# True when the window's "width height" is $1; leaves its geometry in w h x y.
has_size() {
  read -r w h x y <<<"$(geometry "$id")"
  [ "$w $h" = "$1" ]
}

start "$scratch/run" || fail "program ended before its window appeared"
wait_until has_geometry "1024 768 0 0"
[ "$w $h" = "1024 768" ] || fail "window is $w x $h, expected 1024 x 768"
[ "$x $y" = "0 0" ] || fail "window at ($x, $y), expected (0, 0)"
echo "ok: window 'Die Astrulen' $w x $h at ($x, $y)"

for size in "640 480" "1 1" "300 1" "1024 768"; do
  xdotool windowsize "$id" $size
  wait_until has_size "$size"
  require_running
  [ "$w $h" = "$size" ] || fail "after resizing to $size the window is $w x $h"
  echo "ok: resized to $w x $h, still running"
done
stop

read -r sw sh <<<"$(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')"
start "$scratch/run" -fullscreen || fail "program ended before its window appeared"
wait_until has_geometry "$sw $sh 0 0"
[ "$w $h $x $y" = "$sw $sh 0 0" ] || fail "-fullscreen window is $w x $h at ($x, $y), screen is $sw x $sh"
echo "ok: -fullscreen covers the $sw x $sh screen"
stop
exit 0
