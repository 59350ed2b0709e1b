#!/usr/bin/env bash
# The real program's key p, under the current X display: in a still planet view (motion
# off), p twice within one second writes two PNG files of the window's size into the
# pictures folder of user-dirs.dirs, the second named ...-2.png, each equal within one level
# to the frame the window showed before (the notice of the first is in neither); a saved
# picture prints nothing. The names give the local time of the press, here in a zone far
# from UT. A pictures folder below a regular file cannot be written even by root: p then
# shows the notice, prints exactly one ***** line and the program runs on.
#   picture_test.sh PROGRAM RUNTIME PNG_COMPARE
set -u
program=$1
runtime=$2
png_compare=$3
scratch=$(mktemp -d)
. "$(dirname "$0")/program_helpers.sh"

home=$scratch/home
mkdir -p "$home/.config" "$home/Bilder"
printf '# written by xdg-user-dirs-update\nXDG_PICTURES_DIR="$HOME/Bilder"\n' >"$home/.config/user-dirs.dirs"
unset XDG_CONFIG_HOME
# Local time fourteen hours ahead of UT, all year: a name in UT would be a day off.
zone='<+14>-14'
program_prefix=(env HOME="$home" TZ="$zone")
make_tree "$scratch/run"
printf 'LANG\tDE\nPLNT\t2\n' >"$scratch/run/settings.txt"

# The window as it is now, as a PNG file $1.
shot() {
  import -window "$id" "$1" 2>/dev/null
}

# True when two shots some frames apart are equal: the view stands still.
still() {
  shot "$scratch/a.png" && sleep 0.3 && shot "$scratch/b.png" &&
    run_built "$png_compare" "$scratch/a.png" "$scratch/b.png" 0 >/dev/null
}

# A click on the motion button (the interface takes a click on what a frame found under the
# pointer: frames pass between the move and the click), then the pointer off the interface.
motion_off() {
  xdotool mousemove --window "$id" 60 $((height - 25)) && wait_for_new_frames 2 && xdotool click 1 &&
    xdotool mousemove --window "$id" $((width / 2)) $((height / 2))
}

pictures() {
  ls "$home/Bilder" 2>/dev/null
}

# True when file $1 ends with a PNG's IEND chunk: a picture still being written does not.
png_complete() {
  [ "$(tail -c 12 "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 0000000049454e44ae426082 ]
}

# True when two pictures are there and both are complete.
two_pictures() {
  local f complete=0
  for f in "$home/Bilder"/Die-Astrulen-*.png; do
    if png_complete "$f"; then complete=$((complete + 1)); fi
  done
  [ "$complete" -ge 2 ]
}

# Waits for the first tenth of a wall-clock second, so that two presses land in one second.
start_of_second() {
  until [ "$(date +%N | cut -c1)" = 0 ]; do sleep 0.01; done
}

# 1. The Earth with motion off (a click on the motion button, the pointer then moved off
#    the interface), then p p without a pause, so that both presses come before one frame
#    as they do on a slow machine: each still gives its file.
start "$scratch/run" || fail "program ended at start"
wait_until frame_drawn || fail "no frame drawn"
read -r width height < <(xwininfo -id "$id" | awk '/^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print w, h}')
motion_off || fail "motion not switched off"
wait_until still || fail "the view does not stand still with motion off"
shot "$scratch/still.png" || fail "no still frame"
start_of_second
pressed=$(TZ=$zone date +%Y-%m-%d-%H%M%S)
xdotool key --delay 0 --window "$id" p p || fail "no keys p p"
wait_until two_pictures || fail "no two pictures in $home/Bilder: '$(pictures | tr '\n' ' ')'"
written=$(TZ=$zone date +%Y-%m-%d-%H%M%S)
first=$(pictures | grep -v -- '-2\.png$' | head -n 1)
second=$(pictures | grep -v -x -F -e "$first" | head -n 1)
[[ "$first" =~ ^Die-Astrulen-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}\.png$ ]] || fail "first picture named '$first'"
[ "$second" = "${first%.png}-2.png" ] || fail "second picture named '$second' beside '$first'"
taken=${first#Die-Astrulen-}
taken=${taken%.png}
[[ ! "$taken" < "$pressed" && ! "$taken" > "$written" ]] ||
  fail "first picture named for $taken, not a local time from $pressed to $written"
for f in "$first" "$second"; do
  [ "$(head -c 8 "$home/Bilder/$f" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "$f is no PNG"
  compared=$(run_built "$png_compare" "$scratch/still.png" "$home/Bilder/$f" 1) ||
    fail "$f differs from the still frame: $compared"
  echo "ok: $f: $compared"
done
grep -q '^\*\*\*\*\*' "$scratch/out.txt" && fail "a saved picture printed: $(cat "$scratch/out.txt")"
stop

# 2. A pictures folder below a regular file: the notice shows over the frame, one line is
#    printed, the program runs on, and the notice goes after its three seconds.
echo "a file, not a folder" >"$home/file"
printf 'XDG_PICTURES_DIR="$HOME/file/below"\n' >"$home/.config/user-dirs.dirs"
start "$scratch/run" || fail "program ended at start (unwritable folder)"
wait_until frame_drawn || fail "no frame drawn (unwritable folder)"
motion_off || fail "motion not switched off (unwritable folder)"
wait_until still || fail "the view does not stand still with motion off (unwritable folder)"
shot "$scratch/still.png" || fail "no still frame (unwritable folder)"
xdotool key --window "$id" p || fail "no key p"
printed() {
  grep -q '^\*\*\*\*\*' "$scratch/out.txt"
}
wait_until printed || fail "no ***** line for a picture that cannot be saved"
notice_shown() {
  shot "$scratch/now.png" && ! run_built "$png_compare" "$scratch/still.png" "$scratch/now.png" 1 >/dev/null
}
wait_until notice_shown || fail "no notice in the window"
lines=$(grep -c '^\*\*\*\*\*' "$scratch/out.txt")
[ "$lines" -eq 1 ] || fail "$lines ***** lines, expected one"
line=$(grep '^\*\*\*\*\*' "$scratch/out.txt")
[[ "$line" =~ ^\*\*\*\*\*\ cannot\ save\ the\ picture\ $home/file/below/Die-Astrulen-[0-9-]{17}\.png:\ Not\ a\ directory$ ]] ||
  fail "the line reads '$line'"
echo "ok: $line"
notice_gone() {
  shot "$scratch/now.png" && run_built "$png_compare" "$scratch/still.png" "$scratch/now.png" 1 >/dev/null
}
wait_until notice_gone || fail "the notice did not go"
require_running
stop
echo "ok: the unwritable folder reported, the program ran on"
