#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the build into a scratch prefix and uses it as a user would: the launcher,
# started from an unrelated folder with an empty home folder, prepares the per-user
# folder, the window shows the Earth, Quit writes settings.txt there and the next start
# reads it. Further starts, a Resource folder the user copied to edit, and a moved
# installation leave the user's files as they were.
set -u
build=$1
version=$2
scratch=$(mktemp -d)
shots=${INSTALL_TEST_SHOTS:-$scratch}
prefix=$scratch/prefix
program=$prefix/bin/dieastrulen
. "$(dirname "$0")/../app/program_helpers.sh"

cmake --install "$build" --prefix "$prefix" >"$scratch/install.txt" || fail "cmake --install failed"
for f in bin/dieastrulen bin/dieastrulen-check lib/dieastrulen/dieastrulen share/dieastrulen/CREDITS.txt \
         share/dieastrulen/Resource/resource0.r3d share/dieastrulen/astrulen/erde.jpg \
         share/dieastrulen/sonne/noise31.tga share/applications/dieastrulen.desktop \
         share/metainfo/dieastrulen.metainfo.xml share/man/man1/dieastrulen.1.gz share/man/man1/dieastrulen-check.1.gz \
         share/doc/dieastrulen/copyright share/icons/hicolor/48x48/apps/dieastrulen.png \
         share/icons/hicolor/128x128/apps/dieastrulen.png share/icons/hicolor/256x256/apps/dieastrulen.png; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$prefix/bin/dieastrulen" ] && [ -x "$prefix/lib/dieastrulen/dieastrulen" ] || fail "launcher or program not executable"
echo "ok: installed into a prefix"
check_out=$("$prefix/bin/dieastrulen-check" "$prefix/share/dieastrulen/Resource/resource0.r3d") ||
  fail "the installed checker reports the installed interface files: $check_out"
echo "ok: the installed checker passes the installed interface files"

export HOME=$scratch/home
unset XDG_DATA_HOME
mkdir -p "$HOME" "$scratch/elsewhere"
user=$HOME/.local/share/dieastrulen

# Mean r g b (0..255) of the 60 x 60 box at the window's centre in a screenshot.
centre_rgb() {
  import -window "$id" "$shots/$1.png" || fail "screenshot $1"
  convert "$shots/$1.png" -crop 60x60+482+354 +repage -format \
    '%[fx:int(255*mean.r)] %[fx:int(255*mean.g)] %[fx:int(255*mean.b)]' info:
}

scene_rgb=""
# True when the window shows a drawn scene (a lit centre); screenshot $1, its centre colour in
# scene_rgb.
scene_lit() {
  local r g b
  read -r r g b <<<"$(centre_rgb "$1")"
  scene_rgb="$r $g $b"
  [ $((r + g + b)) -gt 60 ]
}

# True when the window shows the Sun view (a bright red centre); screenshot $1.
sun_shown() {
  scene_lit "$1" || return 1
  local r g b
  read -r r g b <<<"$scene_rgb"
  [ "$r" -gt 120 ] && [ "$r" -gt "$b" ]
}

# Waits for the first drawn scene and prints its centre colour (that of the last look when
# none comes).
wait_for_scene() {
  wait_until scene_lit "$1" || true
  echo "$scene_rgb"
}

# Error lines of the last start, except the first start's missing settings file.
errors() {
  grep '^\*\*\*\*\*' "$scratch/out.txt" | grep -v -x '\*\*\*\*\* cannot open \./settings\.txt'
}

# Every entry of the user's folder: type, link target, time, and the bytes of files.
snapshot() {
  (cd "$user" && find . -printf '%p %y %l %T@\n' | sort && find . -type f -exec md5sum {} + | sort)
}

# The same for the user's own entries only (no links, not the folder itself).
own_files() {
  (cd "$user" && find . -mindepth 1 ! -type l -printf '%p %y %T@\n' | sort && find . -type f -exec md5sum {} + | sort)
}

# 1. First start: the user's folder appears with links to the installed data; the
#    Earth view; the only error line is the missing settings file.
start "$scratch/elsewhere" || fail "program ended at its first start"
read -r r g b <<<"$(wait_for_scene first)"
for d in Resource astrulen sonne CREDITS.txt; do
  [ "$(readlink "$user/$d")" = "$prefix/share/dieastrulen/$d" ] || fail "$user/$d is not a link to the installed $d"
done
[ $((r + g + b)) -gt 60 ] && [ "$b" -ge "$r" ] || fail "first start: no Earth at the centre ($r $g $b)"
grep -q -x '\*\*\*\*\* cannot open \./settings\.txt' "$scratch/out.txt" || fail "first start: no report of the missing settings file"
[ -z "$(errors)" ] || fail "first start: error lines $(errors)"
echo "ok: first start shows the Earth, user folder prepared"

# 2. 's' shows the Sun; Quit (the tool bar's last button, at 678..778 x 728..758 in
#    the 1024 x 768 window) writes the settings into the user's folder.
# The click acts on the button found under the pointer in a frame drawn after the move: one
# click, once the Sun view has come and two frames more after the move.
xdotool key --window "$id" s
wait_until sun_shown sun || fail "s does not show the Sun ($scene_rgb)"
xdotool mousemove --window "$id" 728 743
wait_for_new_frames 2 || fail "no frames drawn after the pointer moved onto Quit"
xdotool click --window "$id" 1
wait_for_end || fail "Quit did not end the program within $wait_seconds s"
[ "$status" -eq 0 ] || fail "Quit: status $status"
[ "$(cat "$user/settings.txt" 2>/dev/null)" = "$(printf 'LANG\tDE\nPLNT\t8')" ] || fail "settings.txt after Quit is not LANG DE, PLNT 8"
[ ! -e "$scratch/elsewhere/settings.txt" ] || fail "settings.txt written into the start folder"
echo "ok: Quit wrote settings.txt into the user's folder"

# 3. Second start: reads the settings (the Sun), no error line; files untouched.
before=$(snapshot)
start "$scratch/elsewhere" || fail "program ended at its second start"
read -r r g b <<<"$(wait_for_scene second)"
[ "$r" -gt 120 ] && [ "$r" -gt "$b" ] || fail "second start: not the Sun view ($r $g $b)"
grep -q '^\*\*\*\*\*' "$scratch/out.txt" && fail "second start: error lines"
stop
[ "$(snapshot)" = "$before" ] || fail "second start changed the user's folder"
echo "ok: second start shows the Sun from settings.txt, user's files untouched"

# 4. The user replaces Resource by an edited copy and adds a file of their own: the
#    launcher keeps both.
rm "$user/Resource"
cp -r "$prefix/share/dieastrulen/Resource" "$user/Resource"
printf '# my notes\n' >>"$user/Resource/resource0.r3d"
printf 'notes\n' >"$user/notes.txt"
before=$(snapshot)
own_before=$(own_files)
start "$scratch/elsewhere" || fail "program ended with the user's Resource copy"
read -r r g b <<<"$(wait_for_scene copy)"
[ $((r + g + b)) -gt 60 ] || fail "start with the Resource copy: nothing drawn"
grep -q '^\*\*\*\*\*' "$scratch/out.txt" && fail "start with the Resource copy: error lines"
stop
[ "$(snapshot)" = "$before" ] || fail "a start with the user's Resource copy changed the user's folder"
echo "ok: the user's Resource copy and files are left alone"

# 5. A moved installation: the links follow it, the user's own files stay.
mv "$prefix" "$scratch/moved"
program=$scratch/moved/bin/dieastrulen
start "$scratch/elsewhere" || fail "program ended after the installation moved"
read -r r g b <<<"$(wait_for_scene moved)"
[ $((r + g + b)) -gt 60 ] || fail "moved installation: nothing drawn"
grep -q '^\*\*\*\*\*' "$scratch/out.txt" && fail "moved installation: error lines"
stop
[ "$(readlink "$user/astrulen")" = "$scratch/moved/share/dieastrulen/astrulen" ] || fail "astrulen link not moved along"
[ "$(own_files)" = "$own_before" ] || fail "the move changed the user's own files"
echo "ok: moved installation found, the user's own files stay"

# 6. XDG_DATA_HOME chooses the folder; the arguments reach the program, and its status
#    comes back: 0 for -version, 2 for the usage line, 1 when the window cannot open.
out=$(XDG_DATA_HOME=$scratch/xdg "$program" -version) || fail "-version through the launcher: status $?"
[ "$out" = "dieastrulen: Version $version" ] || fail "-version through the launcher printed '$out'"
[ -L "$scratch/xdg/dieastrulen/Resource" ] || fail "XDG_DATA_HOME not used"
status=0
XDG_DATA_HOME=$scratch/xdg "$program" -fullscreen -fullscreen >/dev/null || status=$?
[ "$status" -eq 2 ] || fail "the usage line through the launcher: status $status"
status=0
env -u DISPLAY XDG_DATA_HOME="$scratch/xdg" "$program" >/dev/null 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "no display through the launcher: status $status"
echo "ok: XDG_DATA_HOME, arguments and the program's status"

# 7. Neither the user's folder (a home that is a file) nor a temporary folder (a stand-in
#    mktemp that fails, as in a full or read-only /tmp) can be made: the launcher says so in
#    one line and ends with status 1 without starting the program, which would otherwise run
#    in the installed data and, run by root, write settings.txt there at quit.
printf 'a file, not a folder\n' >"$scratch/file-home"
mkdir -p "$scratch/no-mktemp"
printf '#!/bin/sh\necho "mktemp: failed to create directory: No space left on device" >&2\nexit 1\n' \
  >"$scratch/no-mktemp/mktemp"
chmod +x "$scratch/no-mktemp/mktemp"
data_before=$(cd "$scratch/moved/share/dieastrulen" && find . -printf '%p %y %T@\n' | sort)
status=0
out=$(env -u XDG_DATA_HOME HOME="$scratch/file-home" PATH="$scratch/no-mktemp:$PATH" "$program" -version 2>&1) ||
  status=$?
expected="***** dieastrulen: cannot create $scratch/file-home/.local/share/dieastrulen: Not a directory; no private \
temporary folder can be made either (in XDG_RUNTIME_DIR, TMPDIR or /tmp), so the program does not start"
[ "$out" = "$expected" ] || fail "no user's folder and no temporary folder: the launcher printed '$out', not '$expected'"
[ "$status" -eq 1 ] || fail "no user's folder and no temporary folder: status $status, not 1"
[ "$(cd "$scratch/moved/share/dieastrulen" && find . -printf '%p %y %T@\n' | sort)" = "$data_before" ] ||
  fail "no user's folder and no temporary folder: the installed data changed"
echo "ok: no user's folder and no temporary folder: one line, status 1, the program not started"
exit 0
