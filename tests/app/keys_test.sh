#!/usr/bin/env bash
# Drives the real program from the keyboard under the current X display (no window
# manager): a digit shows its body with its panel, arrows and + change the view, f
# fills the screen and gives the window back, q, Escape and closing the window
# (WM_DELETE_WINDOW, as a window manager sends it) end the program with the
# settings written. Every step waits for its condition (wait_until of the
# program helpers), with a time-out.
set -u
program=$1
runtime=$2
close_window=$3
scratch=$(mktemp -d)
shots=${KEYS_TEST_SHOTS:-$scratch}
. "$(dirname "$0")/program_helpers.sh"

shot() {
  import -window "$id" "$shots/keys_$1.png" 2>/dev/null
}

# Mean r g b (0..255) of a w x h box at (x, y) of a screenshot.
mean_rgb() {
  convert "$shots/keys_$1.png" -crop "$4x$5+$2+$3" +repage -format \
    '%[fx:int(255*mean.r)] %[fx:int(255*mean.g)] %[fx:int(255*mean.b)]' info:
}

# Root mean square difference (0..1) of a w x h box at (x, y) of two screenshots.
box_difference() {
  local a=$1 b=$2 geometry="$5x$6+$3+$4"
  convert "$shots/keys_$a.png" -crop "$geometry" +repage "$scratch/box_a.png"
  convert "$shots/keys_$b.png" -crop "$geometry" +repage "$scratch/box_b.png"
  compare -metric RMSE "$scratch/box_a.png" "$scratch/box_b.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/'
}

# "width height x y" of the program's window.
geometry() {
  xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print w, h, x, y}'
}

geometry_is() {
  [ "$(geometry)" = "$*" ]
}

# Takes screenshot $1 and succeeds when the centre of the view is colour $2:
# earth (blue at least as strong as red; Neptune too), saturn (clearly more red
# than blue; the Sun too).
centre_shows() {
  shot "$1" || return 1
  local r g b
  read -r r g b <<<"$(mean_rgb "$1" 497 369 30 30)"
  [ $((r + g + b)) -gt 60 ] || return 1
  case $2 in
    earth) [ "$b" -ge "$r" ] ;;
    saturn) [ "$r" -gt $((b + 20)) ] ;;
  esac
}

# Waits for the program to end by itself and checks its status and settings file.
expect_end_with_settings() {
  local how=$1 dir=$2 expected=$3
  wait_for_end || fail "$how: the program did not end within $wait_seconds s"
  [ "$status" -eq 0 ] || fail "$how: status $status"
  [ -f "$dir/settings.txt" ] || fail "$how: no settings.txt written"
  [ "$(cat "$dir/settings.txt")" = "$(printf "$expected")" ] \
    || fail "$how: settings.txt holds '$(cat "$dir/settings.txt")', expected '$(printf "$expected")'"
  echo "ok: $how ends with status 0 and settings.txt '$(tr '\t\n' ' ;' <"$dir/settings.txt")'"
}

# The Saturn view as the settings file chooses it at start: the reference for the
# panel and the body bar mark that the key 6 must give.
make_tree "$scratch/reference"
printf 'LANG\tEN\nPLNT\t5\n' >"$scratch/reference/settings.txt"
start "$scratch/reference" || fail "program ended at start"
wait_until centre_shows saturn_reference saturn || fail "no Saturn view from the settings file"
stop

# 1. No settings file: the Earth view. e and 6: the Saturn view with its English panel.
make_tree "$scratch/run"
start "$scratch/run" || fail "program ended at start"
wait_until centre_shows earth earth || fail "no Earth view at start"
xdotool key --window "$id" e 6
wait_until centre_shows saturn saturn || fail "the key 6 does not show Saturn"
# The panel's text (right of the planet, above the moons' plane) and the body bar
# with its mark: as in the Saturn view chosen at start, unlike the Earth view.
for box in "panel 700 95 305 245" "bar 180 0 670 70"; do
  read -r name x y w h <<<"$box"
  near=$(box_difference saturn saturn_reference "$x" "$y" "$w" "$h")
  far=$(box_difference saturn earth "$x" "$y" "$w" "$h")
  awk -v n="$near" -v f="$far" 'BEGIN { exit !(n < 0.02 && f > 0.05) }' \
    || fail "after 6 the $name differs from the Saturn start view by $near, from the Earth view by $far"
  echo "ok: key 6: $name as in the Saturn view ($near), not as in the Earth view ($far)"
done

# 2. + enlarges, - makes smaller again, on the main row and on the keypad: Saturn's rim lies at
#    20 x zoom scene units from the centre, 162 px at zoom 0.7 and 255 px after 40
#    wheel steps. Then the arrows tilt the ring into view left of the planet
#    (the panel covers its right side).
# Takes screenshot $1 and compares the summed mean r + g + b of the size x size box at
# (x, y) with a limit: brightness_is NAME X Y SIZE -lt|-gt LIMIT.
brightness_is() {
  shot "$1" || return 1
  local r g b
  read -r r g b <<<"$(mean_rgb "$1" "$2" "$3" "$4" "$4")"
  [ $((r + g + b)) "$5" "$6" ]
}
disc_reaches() {
  brightness_is "$1" 510 $((384 - 210)) 4 "$2" 60
}
# Each key alone: a keypad key that does nothing must not hide behind the main row's.
for pair in "plus minus main row" "KP_Add KP_Subtract keypad"; do
  read -r in out where <<<"$pair"
  disc_reaches "before_$in" -lt || fail "Saturn's disc already reaches 210 px above the centre before $in"
  xdotool key --window "$id" --repeat 40 "$in"
  wait_until disc_reaches "after_$in" -gt || fail "$in ($where) does not enlarge the view"
  echo "ok: $in ($where) zooms in"
  xdotool key --window "$id" --repeat 40 "$out"
  wait_until disc_reaches "after_$out" -lt || fail "$out ($where) does not make the view smaller"
  echo "ok: $out ($where) zooms out"
done

ring_lit() {
  brightness_is "$1" 252 380 8 "$2" 150
}
ring_lit before_arrows -lt || fail "ring already lit beside Saturn before the arrows"
xdotool key --window "$id" Up Up Up Up Up Up Up Up Left Right
wait_until ring_lit after_arrows -gt || fail "the arrow keys do not tilt Saturn's ring into view"
echo "ok: arrow keys tilt the view"

# 3. f fills the screen, f again gives back the earlier size and place; F11 the same.
read -r sw sh <<<"$(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')"
xdotool windowmove "$id" 40 30
wait_until geometry_is 1024 768 40 30 || fail "window not moved to (40, 30): $(geometry)"
for key in f F11; do
  xdotool key --window "$id" "$key"
  wait_until geometry_is "$sw" "$sh" 0 0 || fail "$key: window is $(geometry), screen $sw x $sh"
  echo "ok: $key fills the $sw x $sh screen"
  xdotool key --window "$id" "$key"
  wait_until geometry_is 1024 768 40 30 || fail "$key again: window is $(geometry), not 1024 768 40 30"
  echo "ok: $key again gives back 1024 x 768 at (40, 30)"
done

# 4. q quits as the Quit button does: English and Saturn written. Only the press is
#    sent: the window is gone before a release could reach it.
xdotool keydown --window "$id" q
expect_end_with_settings "q" "$scratch/run" 'LANG\tEN\nPLNT\t5'
release_key q

# 5. Started with -fullscreen, f gives the 1024 x 768 window at (0, 0). Escape,
#    after the Sun (0) in German.
start "$scratch/run" -fullscreen || fail "program ended at start"
wait_until centre_shows escape saturn || fail "no Saturn view from the written settings"
wait_until geometry_is "$sw" "$sh" 0 0 || fail "-fullscreen: window is $(geometry)"
xdotool key --window "$id" f
wait_until geometry_is 1024 768 0 0 || fail "-fullscreen, then f: window is $(geometry), not 1024 768 0 0"
echo "ok: started full screen, f gives 1024 x 768 at (0, 0)"
xdotool key --window "$id" d 0
xdotool keydown --window "$id" Escape
expect_end_with_settings "Escape" "$scratch/run" 'LANG\tDE\nPLNT\t8'
release_key Escape

# 6. Closing the window as a window manager does, after Neptune (8) in English, in date
#    time (t), which the settings keep.
start "$scratch/run" || fail "program ended at start"
wait_until centre_shows sun saturn || fail "no Sun view from the written settings"
xdotool key --window "$id" e 8
wait_until centre_shows neptune earth || fail "the key 8 does not show Neptune"
xdotool key --window "$id" t
emulator_for "$close_window"
timeout "$x_tool_seconds" ${via[@]+"${via[@]}"} "$close_window" "$id" || fail "could not send WM_DELETE_WINDOW"
expect_end_with_settings "WM_DELETE_WINDOW" "$scratch/run" 'LANG\tEN\nPLNT\t7\nTIME\tDATE'
exit 0
