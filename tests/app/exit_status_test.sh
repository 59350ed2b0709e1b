#!/usr/bin/env bash
# The real program's exit status for the ways out that other tests do not take: faults in
# the interface's files end it with status 1 after their report; the Quit button ends it
# with status 0, and so does q when settings.txt cannot be written (reported: the user
# chose to leave all the same). The command line, the missing ring file, the quit keys
# and closing the window are tested with the rest of what they do (command_line_test.sh,
# scene_test.sh, keys_test.sh).
set -u
program=$1
runtime=$2
scratch=$(mktemp -d)
. "$(dirname "$0")/program_helpers.sh"

# As make_tree, but Resource/ and Resource/fonts/ are folders of links to the baked
# files, so that a case can take one away or put its own copy in its place.
make_own_resource_tree() {
  local dir=$1 f
  make_tree "$dir"
  rm "$dir/Resource"
  mkdir -p "$dir/Resource/fonts"
  for f in "$runtime"/Resource/*; do
    [ "$(basename "$f")" = fonts ] || ln -s "$f" "$dir/Resource/"
  done
  for f in "$runtime"/Resource/fonts/*; do
    ln -s "$f" "$dir/Resource/fonts/"
  done
}

# Puts a copy of the baked Resource/$2 into tree $1, changed by the sed script $3.
edit_resource() {
  rm "$1/Resource/$2"
  sed "$3" "$runtime/Resource/$2" >"$1/Resource/$2"
  cmp -s "$1/Resource/$2" "$runtime/Resource/$2" && fail "the edit '$3' did not change Resource/$2"
}

# Runs the program in tree $1 until it ends by itself; expects status $2, a line of its
# output matching the extended pattern $3, and no settings written: a fault is no quit.
expect_fault_end() {
  local dir=$1 expected=$2 pattern=$3 how=$4 status=0
  emulator_for "$program"
  (cd "$dir" && timeout "$wait_seconds" ${via[@]+"${via[@]}"} "$program") >"$scratch/out.txt" 2>"$scratch/err.txt" \
    || status=$?
  [ "$status" -eq "$expected" ] || fail "$how: status $status, expected $expected"
  grep -q -E "$pattern" "$scratch/out.txt" || fail "$how: no line matching '$pattern'"
  [ ! -e "$dir/settings.txt" ] || fail "$how: settings.txt written"
  echo "ok: $how: status $status after '$(grep -m 1 -E "$pattern" "$scratch/out.txt")'"
}

# 1. A line the resource reader does not know.
make_own_resource_tree "$scratch/bad_line"
edit_resource "$scratch/bad_line" resource0.r3d '$a BOGUS'
expect_fault_end "$scratch/bad_line" 1 'BOGUS' "an error in a resource file"

# 2. The first link laid out placed to the right of an earlier one, when there is none.
make_own_resource_tree "$scratch/misplaced"
edit_resource "$scratch/misplaced" resource0.r3d 's/^CHILD\tKoerperLeiste\t0\t6\tCENTER_TOP$/CHILD\tKoerperLeiste\t0\t6\tRIGHT_OBJECT/'
expect_fault_end "$scratch/misplaced" 1 '^\*+ LastObject=NULL' "a misplaced alignment reference"

# 3. A font without its metrics files, at every interface scale.
make_own_resource_tree "$scratch/no_metrics"
rm "$scratch/no_metrics"/Resource/fonts/R_sans14*.bin
expect_fault_end "$scratch/no_metrics" 1 '^\*\*\*\*\* file error: .*R_sans14\.bin$' "a missing font metrics file"

# 4. The Quit button (the tool bar's last button, at 678..778 x 728..758 in the 1024 x 768
#    window), clicked in the Sun view, whose every frame differs, once two frames have
#    been drawn after the pointer reached it.
make_tree "$scratch/quit"
start "$scratch/quit" || fail "program ended at start"
wait_until frame_drawn || fail "no frame drawn within $wait_seconds s"
xdotool key --window "$id" s
wait_for_new_frames 2 || fail "no frames drawn after s"
xdotool mousemove --window "$id" 728 743
wait_for_new_frames 2 || fail "no frames drawn after the pointer moved onto Quit"
xdotool click --window "$id" 1
wait_for_end || fail "Quit did not end the program within $wait_seconds s"
[ "$status" -eq 0 ] || fail "Quit button: status $status"
[ "$(cat "$scratch/quit/settings.txt")" = "$(printf 'LANG\tDE\nPLNT\t8')" ] || fail "Quit button: settings not written"
echo "ok: the Quit button: status 0, settings written"

# 5. q while settings.txt is a folder, which no writer can replace (the tests run as root,
#    whom a read-only folder would not stop).
make_tree "$scratch/unwritable"
mkdir "$scratch/unwritable/settings.txt"
start "$scratch/unwritable" || fail "program ended at start"
wait_until frame_drawn || fail "no frame drawn within $wait_seconds s"
xdotool keydown --window "$id" q
wait_for_end || fail "q did not end the program within $wait_seconds s"
release_key q
[ "$status" -eq 0 ] || fail "q with settings.txt unwritable: status $status"
grep -q -x '\*\*\*\*\* cannot write settings\.txt: Is a directory' "$scratch/out.txt" \
  || fail "q with settings.txt unwritable: not reported"
echo "ok: q with settings.txt a folder: reported, status 0"
exit 0
