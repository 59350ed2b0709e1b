#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Takes the README's screenshots of the built program in a private Xvfb display of the
# window's size (1024 x 768), with xdotool for the input and ImageMagick for the pictures:
#   docs/screenshot-earth.png     the start view: the Earth with its Moon and the panel
#                                 (also the software centre's screenshot, published under
#                                 the metainfo's screenshot address)
#   docs/screenshot-saturn.png    Saturn (key 6), tilted by four arrow-Up steps, with its rings
#   docs/screenshot-anaglyph.png  the same in red/cyan, after a click on the tool bar's
#                                 anaglyph button (its place from dieastrulen-check --dump)
# The program runs in a scratch folder linked to the runtime data, without settings, so it
# starts as a new user sees it.
# Usage: bash docs/make_screenshots.sh [BUILD [OUTPUT-FOLDER]]   (default: build, docs)
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
out=$(mkdir -p "${2:-$top/docs}" && cd "${2:-$top/docs}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$build" "$out"
fi

runtime=$build/run
program=$runtime/dieastrulen
scratch=$(mktemp -d)
. "$top/tests/app/program_helpers.sh"

# The screen (the window lies at 0,0 and fills it), made small enough for a README. The
# views shown here turn (rotation is on at the start), so every frame differs: two new
# frames mean one drawn after the program took in every key and pointer move sent before.
shot() {
  wait_for_new_frames 2 || fail "no new frames before $1"
  import -window root "$scratch/raw.png" || fail "screenshot $1"
  convert "$scratch/raw.png" -crop 1024x768+0+0 +repage -colors 255 -define png:compression-level=9 "$out/$1" ||
    fail "converting $1"
  echo "$out/$1: $(identify -format '%wx%h' "$out/$1"), $(($(stat -c %s "$out/$1") / 1024)) kB"
}

# The anaglyph button's centre in the 1024 x 768 window, from the checker's layout dump.
read -r ax ay < <(cd "$runtime" && ./dieastrulen-check --size 1024x768 --dump Resource/resource0.r3d |
  awk -F'\t' '$2 == "AnaglyphBt" {printf "%d %d\n", $4 + $6 / 2, $5 + $7 / 2}')
[ -n "${ax:-}" ] || fail "no AnaglyphBt in the checker's dump"

make_tree "$scratch/user"
start "$scratch/user" || fail "the program ended before its window appeared"
wait_until frame_drawn || fail "no frame drawn"
shot screenshot-earth.png
xdotool key --window "$id" 6
for _ in 1 2 3 4; do xdotool key --window "$id" Up; done
shot screenshot-saturn.png
xdotool mousemove --window "$id" "$ax" "$ay"
# A click acts on what the last frame's hover step found under the pointer.
wait_for_new_frames 2 || fail "no new frames with the pointer on the anaglyph button"
xdotool click --window "$id" 1
# Move the pointer off the tool bar, so that no tooltip covers the picture.
xdotool mousemove --window "$id" 1000 400
shot screenshot-anaglyph.png
stop
