#!/usr/bin/env bash
# The real program with an administrator's settings for the whole lab (XDG_CONFIG_DIRS):
# they give every value the user's own settings.txt does not, the program never writes them,
# and a damaged or unknown line in either file is reported with the file and line, the rest
# of the file still counting.
set -u
program=$1
runtime=$2
scratch=$(mktemp -d)
. "$(dirname "$0")/program_helpers.sh"

# Runs the program in tree $1 until the first frame, quits it with q, expects the user's
# settings $2 afterwards.
run_and_quit() {
  local dir=$1 expected=$2 how=$3
  start "$dir" || fail "$how: program ended at start"
  wait_until frame_drawn || fail "$how: no frame drawn"
  xdotool keydown --window "$id" q
  wait_for_end || fail "$how: q did not end the program"
  release_key q
  [ "$status" -eq 0 ] || fail "$how: status $status"
  [ "$(cat "$dir/settings.txt")" = "$(printf "$expected")" ] \
    || fail "$how: settings.txt '$(tr '\t\n' ' ;' <"$dir/settings.txt")', expected '$(printf "$expected" | tr '\t\n' ' ;')'"
}

# The administrator's folder comes after one without the file and a relative one, which do
# not count.
admin=$scratch/etc/xdg
mkdir -p "$admin/dieastrulen" "$scratch/empty"
export XDG_CONFIG_DIRS="$scratch/empty:relative/xdg:$admin"
printf 'LANG\tFR\nSCAL\t1.5\nSIZE\tTRUE\n' >"$admin/dieastrulen/settings.txt"
cp "$admin/dieastrulen/settings.txt" "$scratch/admin_before.txt"

# 1. French and scale 1.5 from the administrator under a user file that gives only the body.
make_tree "$scratch/user"
printf 'PLNT\t5\n' >"$scratch/user/settings.txt"
run_and_quit "$scratch/user" 'LANG\tFR\nPLNT\t5\nSCAL\t1.5\nSIZE\tTRUE' "the administrator's language, scale and sizes"
grep -q '^\*\*\*\*\*' "$scratch/out.txt" && fail "reports for clean files: $(grep '^\*\*\*\*\*' "$scratch/out.txt")"
cmp -s "$admin/dieastrulen/settings.txt" "$scratch/admin_before.txt" || fail "the administrator's file was changed"
echo "ok: French, 1.5 and true sizes from the administrator's file, the body from the user's; the administrator's file unchanged"

# 2. The user's own values win.
printf 'LANG\tES\nPLNT\t2\nSCAL\t1\nSIZE\tENLARGED\n' >"$scratch/user/settings.txt"
run_and_quit "$scratch/user" 'LANG\tES\nPLNT\t2\nSCAL\t1\nSIZE\tENLARGED' "the user's own values"
echo "ok: the user's language, body, scale and sizes win over the administrator's"

# 3. A damaged and an unknown line in the administrator's file, a damaged one in the user's:
#    one line each naming the file and the line; the others still count.
printf 'LANG\tFR\nSCAL\tbig\nCOLOUR\tblue\nTIME\tDATE\n' >"$admin/dieastrulen/settings.txt"
printf 'PLNT\t12\nPLNT\t6\n' >"$scratch/user/settings.txt"
run_and_quit "$scratch/user" 'LANG\tFR\nPLNT\t6\nTIME\tDATE' "damaged lines"
expected=$(printf '%s\n' \
  "***** $admin/dieastrulen/settings.txt line 2: SCAL takes 1, 1.5, 2, 2.5, 3 or auto, not \"big\"; the line is passed over" \
  "***** $admin/dieastrulen/settings.txt line 3: no setting is called \"COLOUR\"; the line is passed over" \
  "***** settings.txt line 1: PLNT takes a body number 0 to 8, not \"12\"; the line is passed over")
got=$(grep '^\*\*\*\*\*' "$scratch/out.txt")
[ "$got" = "$expected" ] || fail "damaged lines reported as:
$got
expected:
$expected"
echo "ok: each damaged or unknown line reported once with its file and line; French, date time and Uranus still taken"
exit 0
