#!/usr/bin/env bash
# Starts the real program in copies of the baked runtime tree under the current X
# display and looks at what it draws: the Earth view at start, the Sun view after
# 's', Saturn's ring after a drag, and the reports for missing files.
set -u
program=$1
runtime=$2
scratch=$(mktemp -d)
shots=${SCENE_TEST_SHOTS:-$scratch}
. "$(dirname "$0")/program_helpers.sh"

# As make_tree, but astrulen/ is a folder of links without the given file.
make_tree_without() {
  local dir=$1 missing=$2
  make_tree "$dir"
  rm "$dir/astrulen"
  (cd "$runtime/astrulen" && find . -type f) | while read -r f; do
    [ "astrulen/${f#./}" = "$missing" ] && continue
    mkdir -p "$dir/astrulen/$(dirname "$f")"
    ln -s "$runtime/astrulen/$f" "$dir/astrulen/$f"
  done
}

shot() {
  import -window "$id" "$shots/$1.png" || fail "screenshot $1"
}

# Mean r g b (0..255) of a w x h box at (x, y) of a screenshot.
mean_rgb() {
  convert "$shots/$1.png" -crop "$4x$5+$2+$3" +repage -format \
    '%[fx:int(255*mean.r)] %[fx:int(255*mean.g)] %[fx:int(255*mean.b)]' info:
}

# Takes screenshot $1 and tests it with the rest of the arguments, the name last.
shot_shows() {
  local name=$1
  shift
  shot "$name" && "$@" "$name"
}

# True when screenshot $1 shows the Sun view: the Sun's button at the left of the body
# bar wears the yellow selection ring, which comes in the frame that first shows the Sun.
# (The centre colour alone cannot tell: Saturn's is orange too.)
sun_selected() {
  local r g b
  read -r r g b <<<"$(mean_rgb "$1" 221 7 6 3)"
  [ "$r" -gt 200 ] && [ "$g" -gt 150 ] && [ "$b" -lt 150 ]
}

# True when the centre of screenshot $1 is orange, as the Sun's; leaves its colour in r g b.
sun_centre() {
  read -r r g b <<<"$(mean_rgb "$1" 482 354 60 60)"
  [ "$r" -gt 120 ] && [ "$r" -gt "$g" ] && [ "$g" -gt "$b" ]
}

# True when screenshot $2 differs from $1; leaves the count of differing pixels in diff.
differs_from() {
  diff=$(compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1)
  [ "${diff%% *}" != "0" ]
}

# True when the centre of screenshot $1 shows a planet; leaves its colour in r g b.
saturn_centre() {
  read -r r g b <<<"$(mean_rgb "$1" 512 374 1 20)"
  [ $((r + g + b)) -gt 60 ]
}

# True when the B ring shows bright on at least one side of Saturn in screenshot $1.
# B ring at 0.7 x 28..36 scene units from the centre, about 230..290 px.
b_ring_beside() {
  local bright=0 x r g b
  for x in $((512 + 250)) $((512 - 260)); do
    read -r r g b <<<"$(mean_rgb "$1" "$x" 380 8 8)"
    [ $((r + g + b)) -gt 150 ] && bright=$((bright + 1))
  done
  [ "$bright" -ge 1 ]
}

saturn_with_ring() {
  saturn_centre "$1" && b_ring_beside "$1"
}

# 1. No settings file: the Earth view; the window's centre shows the Earth.
make_tree "$scratch/earth"
start "$scratch/earth" || fail "program ended at start"
wait_until frame_drawn || fail "no frame drawn within $wait_seconds s"
shot earth
read -r r g b <<<"$(mean_rgb earth 482 354 60 60)"
[ $((r + g + b)) -gt 60 ] || fail "Earth view centre is black ($r $g $b)"
[ "$b" -ge "$r" ] || fail "Earth view centre is not Earth-coloured ($r $g $b)"
echo "ok: Earth view, centre colour $r $g $b"

# 2. 's' shows the Sun: orange, animated, with its halo around the disc.
xdotool key --window "$id" s
wait_until shot_shows sun1 sun_selected
sun_centre sun1 || fail "Sun centre is not orange ($r $g $b)"
echo "ok: Sun view, centre colour $r $g $b"
wait_until shot_shows sun2 differs_from sun1
differs_from sun1 sun2 || fail "Sun view does not change within $wait_seconds s"
echo "ok: Sun animated ($diff pixels differ)"
# The Sun's disc, 20.2 x 0.7 scene units at distance 80, is 164 px in radius; the
# halo reaches 26 x 0.7 units, 211 px.
read -r r g b <<<"$(mean_rgb sun1 509 $((384 - 176)) 6 6)"
[ $((r + g + b)) -gt 30 ] || fail "no halo above the Sun's limb ($r $g $b)"
echo "ok: halo above the limb, colour $r $g $b"
stop

# 3. A settings file selecting 5: the Saturn view; after an upward drag the ring
#    shows beside the planet, the B ring bright and the Cassini division dark.
make_tree "$scratch/saturn"
printf 'LANG\tDE\nPLNT\t5\n' >"$scratch/saturn/settings.txt"
start "$scratch/saturn" || fail "program ended at start"
wait_until frame_drawn || fail "no frame drawn within $wait_seconds s"
xdotool mousemove --window "$id" 900 700 mousedown 1
for y in 680 660 640 620 600 580 560 540 520 500; do
  xdotool mousemove --window "$id" 900 $y
  sleep 0.05
done
xdotool mouseup 1
wait_until shot_shows saturn saturn_with_ring
saturn_centre saturn || fail "no planet at the centre of the Saturn view ($r $g $b)"
b_ring_beside saturn || fail "no bright B ring beside Saturn"
echo "ok: Saturn view with its ring after a drag"
# The Sun after a ring view keeps its halo (the ring leaves face culling on).
xdotool key --window "$id" s
wait_until shot_shows sun_after_saturn sun_selected
read -r r g b <<<"$(mean_rgb sun_after_saturn 509 $((384 - 176)) 6 6)"
[ $((r + g + b)) -gt 30 ] || fail "no halo around the Sun after the Saturn view ($r $g $b)"
echo "ok: halo still there after the Saturn view"
stop

# 4. Without astrulen/saturnring.tga: exactly one report, then the fault status 1; no
#    settings are written.
make_tree_without "$scratch/noring" astrulen/saturnring.tga
emulator_for "$program"
(cd "$scratch/noring" && timeout "$wait_seconds" ${via[@]+"${via[@]}"} "$program") >"$scratch/out.txt" 2>"$scratch/err.txt"
status=$?
[ "$status" -eq 1 ] || fail "missing ring file: status $status, expected 1"
[ "$(cat "$scratch/out.txt")" = "***** File not found: astrulen/saturnring.tga" ] \
  || fail "missing ring file: the output is not exactly the one report"
[ ! -e "$scratch/noring/settings.txt" ] || fail "missing ring file: settings.txt written"
echo "ok: missing ring file: exactly one report, status 1"

# 5. A missing moon image is reported and the view goes on.
make_tree_without "$scratch/nomoon" astrulen/monde/mond.jpg
start "$scratch/nomoon" || fail "program ended without its moon image"
wait_until frame_drawn || fail "no frame drawn within $wait_seconds s"
require_running
grep -q '^\*\*\*\*\* .*astrulen/monde/mond.jpg' "$scratch/out.txt" || fail "missing moon image not reported"
shot nomoon
read -r r g b <<<"$(mean_rgb nomoon 482 354 60 60)"
[ $((r + g + b)) -gt 60 ] || fail "Earth view without the moon image is black"
echo "ok: missing moon image reported, the view runs"
stop
exit 0
