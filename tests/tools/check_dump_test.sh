#!/usr/bin/env bash
# The checker's --dump of the installed files at 1024 x 768 against a screenshot of
# the running viewer: every button of the body bar and the tool bar is shown within
# 2 pixels of where the dump puts it.
set -u
program=$1
runtime=$2
checker=$3
matcher=$4
scratch=$(mktemp -d)
shots=${CHECK_TEST_SHOTS:-$scratch}
. "$(dirname "$0")/../app/program_helpers.sh"

make_tree "$scratch/run"
start "$scratch/run" || fail "the viewer ended before its window appeared"
wait_until frame_drawn || fail "no frame drawn within $wait_seconds s"
require_running
import -window "$id" -depth 8 "ppm:$shots/check_dump.ppm" || fail "screenshot"
size=$(identify -format '%wx%h' "$shots/check_dump.ppm")
[ "$size" = "1024x768" ] || fail "the window is $size, not 1024x768"
(cd "$runtime" && run_built "$checker" --size 1024x768 --dump Resource/resource0.r3d) >"$scratch/dump.txt" ||
  fail "the checker reports the installed files: $(cat "$scratch/dump.txt")"
run_built "$matcher" "$shots/check_dump.ppm" "$scratch/dump.txt" "$runtime/Resource/resource0.r3d" || fail "dump and screen differ"
echo "PASS"
