#!/usr/bin/env bash
# The real program driven as a presenter remote drives it, under the current X display: Page
# Down and Page Up step through the bodies in the body bar's order and round; b and '.' black
# the window out and bring it back; F5 fills the screen and Escape leaves it without quitting,
# then quits in the window. Ctrl with 0 gives the automatic interface scale back (kept as
# SCAL auto), while 0, + and - alone still show the Sun and zoom. Every step waits for its
# condition with a time-out; a body reached is read from the settings written at the end.
set -u
program=$1
runtime=$2
scratch=$(mktemp -d)
. "$(dirname "$0")/program_helpers.sh"

# "width height" of the program's window.
size() {
  xwininfo -id "$id" | awk '/^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print w, h}'
}

size_is() {
  [ "$(size)" = "$*" ]
}

# Mean brightness (0..255) of the whole window.
brightness() {
  import -window "$id" "$scratch/shot.png" 2>/dev/null || return 1
  convert "$scratch/shot.png" -colorspace gray -format '%[fx:int(255*mean)]' info:
}

dark() {
  local b
  b=$(brightness) && [ "$b" -le 1 ]
}

lit() {
  local b
  b=$(brightness) && [ "$b" -ge 5 ]
}

# Presses the keys (xdotool key names), one frame apart, then q; expects the settings.
keys_then_quit() {
  local dir=$1 expected=$2 how=$3 key
  shift 3
  start "$dir" || fail "$how: program ended at start"
  wait_until frame_drawn || fail "$how: no frame drawn"
  for key in "$@"; do
    xdotool key --window "$id" "$key"
    wait_for_new_frames 1 || fail "$how: no frame after $key"
  done
  xdotool keydown --window "$id" q
  wait_for_end || fail "$how: q did not end the program"
  release_key q
  [ "$(cat "$dir/settings.txt")" = "$(printf "$expected")" ] \
    || fail "$how: settings '$(tr '\t\n' ' ;' <"$dir/settings.txt")', expected '$(printf "$expected" | tr '\t\n' ' ;')'"
  echo "ok: $how"
}

make_tree "$scratch/run"

# 1. From the Sun, Page Down steps Merkur, Venus, Erde, Mars (4); six more go on through
#    Jupiter to Neptun and round over the Sun to Merkur (0); Page Up goes back over the Sun
#    to Neptun (7); nine Page Downs come back to where they began.
printf 'LANG\tDE\nPLNT\t8\n' >"$scratch/run/settings.txt"
keys_then_quit "$scratch/run" 'LANG\tDE\nPLNT\t3' "Page Down four times from the Sun: Mars" Next Next Next Next
keys_then_quit "$scratch/run" 'LANG\tDE\nPLNT\t0' "Page Down six times from Mars: round to Merkur" \
  Next Next Next Next Next Next
keys_then_quit "$scratch/run" 'LANG\tDE\nPLNT\t7' "Page Up twice from Merkur: the Sun, then Neptun" Prior Prior
keys_then_quit "$scratch/run" 'LANG\tDE\nPLNT\t7' "Page Down nine times: round to Neptun again" \
  Next Next Next Next Next Next Next Next Next

# 2. Ctrl 0 asks for the automatic scale, which the settings keep as SCAL auto; 0 alone still
#    shows the Sun, and + and - alone zoom without touching the scale.
keys_then_quit "$scratch/run" 'LANG\tDE\nPLNT\t8\nSCAL\tauto' "Ctrl 0: SCAL auto; 0: the Sun" plus minus 0 ctrl+0

# 3. b blacks the window out and b brings it back; '.' does the same.
start "$scratch/run" || fail "program ended at start"
wait_until frame_drawn || fail "no frame drawn"
wait_until lit || fail "the Sun view is dark before b"
for key in b period; do
  xdotool key --window "$id" "$key"
  wait_until dark || fail "$key: the window is not black (brightness $(brightness))"
  xdotool key --window "$id" "$key"
  wait_until lit || fail "$key again: the window stays black"
  echo "ok: $key blacks the window out and $key again brings it back"
done

# 4. F5 fills the screen; Escape leaves full screen with the window's size back and the
#    program running; Escape in the window quits, writing the settings.
read -r sw sh <<<"$(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')"
xdotool key --window "$id" F5
wait_until size_is "$sw" "$sh" || fail "F5: window is $(size), screen $sw x $sh"
xdotool key --window "$id" Escape
wait_until size_is 1024 768 || fail "Escape in full screen: window is $(size)"
require_running
echo "ok: F5 fills the screen, Escape gives back 1024 x 768 and the program runs on"
rm -f "$scratch/run/settings.txt"
xdotool keydown --window "$id" Escape
wait_for_end || fail "Escape in the window did not end the program"
release_key Escape
[ "$status" -eq 0 ] || fail "Escape in the window: status $status"
[ -f "$scratch/run/settings.txt" ] || fail "Escape in the window: settings not written"
echo "ok: Escape in the window quits with status 0, settings written"
exit 0
