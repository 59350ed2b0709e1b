#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Starts the installed launcher dieastrulen (found on PATH) under the current X display
# from the root folder, waits for its first drawn frame and quits it with q. Fails when
# no window or no frame comes, when the program reports an error other than the first
# start's missing settings file, or when it does not end after q.
# Then two homes a lab may give: a read-only one (in a private mount namespace, which
# needs root or an unprivileged user namespace) and none at all (HOME unset, so the
# password database's, here a scratch folder: no run touches the account's real home). Each time the program must draw, take a picture with p (saved,
# or reported as failed while it runs on), end with q and status 0, and report the
# settings it could not keep.
set -u
scratch=$(mktemp -d)
program=$(command -v dieastrulen)
. "$(dirname "$0")/../app/program_helpers.sh"
# The first start keeps its settings in the caller's HOME (deb_install_check.sh gives a scratch
# one and reads them afterwards); started with the account's real home, or none, it takes a
# scratch home of its own.
if [ -z "${HOME:-}" ] || [ "$(readlink -f "$HOME")" = "$(readlink -f "$(getent passwd "$(id -u)" | cut -d: -f6)")" ]; then
  export HOME=$scratch/home
  mkdir -p "$HOME"
fi
installed_data=$(cd "$(dirname "$(readlink -f "$program")")/../share/dieastrulen" && pwd)

start / || fail "the installed program ended before its window appeared"
wait_until frame_drawn || fail "no frame drawn within $wait_seconds s"
require_running
# The window is gone while the key is still being sent: xdotool may complain.
xdotool key --window "$id" q 2>/dev/null || true
wait_until ended || fail "q did not end the program within $wait_seconds s"
wait "$pid"
pid=""
errors=$(grep '^\*\*\*\*\*' "$scratch/out.txt" | grep -v -x '\*\*\*\*\* cannot open \./settings\.txt' || true)
[ -z "$errors" ] || fail "error lines: $errors"
echo "ok: the installed program drew its window and quit with q"

# The pictures folder of home $1 as the program finds it: XDG_PICTURES_DIR of
# $1/.config/user-dirs.dirs ("$HOME/..." or an absolute path), else the home itself.
pictures_folder() {
  local value
  value=$(sed -n 's/^[[:space:]]*XDG_PICTURES_DIR=//p' "$1/.config/user-dirs.dirs" 2>/dev/null | tail -n 1)
  value=${value#\"}
  value=${value%\"}
  case $value in
  '$HOME/'?*) echo "$1/${value#'$HOME/'}" ;;
  /?*) echo "$value" ;;
  *) echo "$1" ;;
  esac
}

picture_line_pattern='^\*\*\*\*\* cannot save the picture '
pictures_before=""
picture=""
picture_outcome=""
# True once p has been answered: a new Die-Astrulen-YYYY-MM-DD-HHMMSS[-N].png in folder $1
# that reads as a whole PNG (picture_outcome saved, its path in picture), or a line
# "***** cannot save the picture PATH: REASON" (picture_outcome failed, the line in picture).
picture_reported() {
  local f
  picture=$(grep -m 1 "$picture_line_pattern" "$scratch/out.txt")
  if [ -n "$picture" ]; then
    picture_outcome=failed
    return 0
  fi
  for f in "$1"/Die-Astrulen-*.png; do
    [ -f "$f" ] && ! grep -q -x -F -e "$f" <<<"$pictures_before" || continue
    identify -regard-warnings "$f" >/dev/null 2>&1 || continue
    picture=$f
    picture_outcome=saved
    return 0
  done
  return 1
}

# Presses p and waits for its answer for pictures folder $1. A saved picture must be named
# as the program names them and be a PNG of the window's size, and comes without an error
# line; it is removed again. A failure must leave the program running. Sets picture_outcome.
take_picture() {
  local folder=$1 size
  pictures_before=$(ls -1d "$folder"/Die-Astrulen-*.png 2>/dev/null)
  picture=""
  picture_outcome=""
  size=$(xwininfo -id "$id" | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w "x" h}')
  xdotool key --window "$id" p
  wait_until picture_reported "$folder" ||
    fail "p: neither a new picture Die-Astrulen-*.png in $folder nor a line '***** cannot save the picture <path>: <reason>' within $wait_seconds s"
  require_running
  if [ "$picture_outcome" = saved ]; then
    [[ $(basename "$picture") =~ ^Die-Astrulen-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}(-[0-9]+)?\.png$ ]] ||
      fail "p saved a picture of another name: $picture"
    [ "$(identify -format '%m %wx%h' "$picture")" = "PNG $size" ] ||
      fail "p saved $picture as $(identify -format '%m %wx%h' "$picture"), not a PNG of the window's $size"
    ! grep -q "$picture_line_pattern" "$scratch/out.txt" || fail "p saved $picture and also reported a failure"
    rm -f "$picture"
  fi
}

# What the program printed at level ***** that none of the expected patterns $@ (grep -E) take.
unexpected_lines() {
  local expected=("$@") args=() e
  for e in "${expected[@]}"; do args+=(-e "$e"); done
  grep '^\*\*\*\*\*' "$scratch/out.txt" | grep -v -E "${args[@]}" || true
}

# Names, types and times of the installed data folder's entries: the program, run by root,
# could write there.
installed_entries() {
  find "$installed_data" -maxdepth 1 -printf '%f %y %T@\n' | sort
}

# 2. A read-only home, empty or holding the user's folder and settings of an earlier start:
#    the launcher says it falls back, the program starts from a temporary folder, reads the
#    settings there were, cannot save the picture, reports once at q that it cannot write the
#    settings, ends with status 0 and leaves nothing behind, in the installed data either.
if [ "$(id -u)" -eq 0 ]; then
  namespace=(unshare -m --propagation private)
else
  namespace=(unshare -r -m --propagation private)
fi
# Run as "${namespace[@]}" sh -c "$bind_read_only" sh FOLDER COMMAND...: unshare and sh
# exec, so the started pid is that of COMMAND.
bind_read_only='mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" "$1" && shift && exec "$@"'
mkdir "$scratch/probe"
if ! "${namespace[@]}" sh -c "$bind_read_only" sh "$scratch/probe" sh -c '! touch "$1/x"' sh "$scratch/probe" >/dev/null 2>&1; then
  echo "skipped: a read-only home needs a private mount namespace (root, or unprivileged user namespaces)"
else
  # variant | the user's settings in the home | why they cannot be written there at q (an
  # empty home has no user's folder to write into)
  while IFS='|' read -r variant settings write_failure; do
    home=$scratch/ro-$variant
    user=$home/.local/share/dieastrulen
    mkdir -p "$home" "$scratch/run-$variant" "$scratch/tmp-$variant"
    chmod 700 "$scratch/run-$variant"
    expected=('^\*\*\*\*\* dieastrulen: cannot (create|link) [^;]*: Read-only file system; settings are read but not kept$'
      "$picture_line_pattern" '^\*\*\*\*\* cannot write settings\.txt: ')
    if [ -n "$settings" ]; then
      mkdir -p "$user"
      printf '%b' "$settings" >"$user/settings.txt"
    else
      expected+=('^\*\*\*\*\* cannot open \./settings\.txt$')
    fi
    data_before=$(installed_entries)
    program_prefix=(env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" XDG_RUNTIME_DIR="$scratch/run-$variant"
      TMPDIR="$scratch/tmp-$variant" "${namespace[@]}" sh -c "$bind_read_only" sh "$home")
    start / || fail "$variant read-only home: the program ended before its window appeared"
    wait_until frame_drawn || fail "$variant read-only home: no frame drawn within $wait_seconds s"
    grep -q -E "${expected[0]}" "$scratch/out.txt" || fail "$variant read-only home: no line of the launcher falling back"
    folders=("$scratch/run-$variant"/dieastrulen.*)
    [ ${#folders[@]} -eq 1 ] && [ -d "${folders[0]}" ] ||
      fail "$variant read-only home: not one temporary folder in XDG_RUNTIME_DIR: ${folders[*]}"
    [ "$(readlink "${folders[0]}/settings.txt")" = "$user/settings.txt" ] ||
      fail "$variant read-only home: the temporary settings.txt does not lead to $user/settings.txt"
    if [ -n "$settings" ]; then
      grep -q 'cannot open \./settings\.txt' "$scratch/out.txt" && fail "$variant read-only home: the user's settings were not read"
    fi
    take_picture "$(pictures_folder "$home")"
    [ "$picture_outcome" = failed ] || fail "$variant read-only home: p saved a picture into the read-only home"
    [[ $picture == *": Read-only file system" ]] || fail "$variant read-only home: p failed for another reason: $picture"
    xdotool key --window "$id" q 2>/dev/null || true
    wait_for_end || fail "$variant read-only home: q did not end the program within $wait_seconds s"
    [ "$status" -eq 0 ] || fail "$variant read-only home: ended with $(status_words "$status")"
    for e in "$picture_line_pattern" "^\*\*\*\*\* cannot write settings\.txt: .*$write_failure"; do
      [ "$(grep -c -E "$e" "$scratch/out.txt")" -eq 1 ] || fail "$variant read-only home: not one line matching $e"
    done
    lines=$(unexpected_lines "${expected[@]}")
    [ -z "$lines" ] || fail "$variant read-only home: error lines: $lines"
    [ "$(installed_entries)" = "$data_before" ] || fail "$variant read-only home: the program wrote into $installed_data"
    left=$(find "$scratch/run-$variant" "$scratch/tmp-$variant" -mindepth 1)
    [ -z "$left" ] || fail "$variant read-only home: the temporary folder was left: $left"
    [ -z "$settings" ] || [ "$(cat "$user/settings.txt")" = "$(printf '%b' "$settings")" ] ||
      fail "$variant read-only home: the user's settings changed"
    echo "ok: a read-only home ($variant): the launcher fell back, p failed as it must ($picture), q reported the settings once, status 0, nothing left"
  done <<'CASES'
empty||No such file or directory
earlier|LANG\tEN\nPLNT\t8\n|Read-only file system
CASES
fi
program_prefix=()

# 3. HOME unset: the launcher takes the password database's home (and gives it to the
#    program), prepares the user's folder there, the picture goes to that home's pictures
#    folder, q writes the settings there. The account's real home is never touched: the
#    password database answers through a stand-in getent with a scratch home, which the test
#    may leave in any state (also when ctest's time-out kills it).
pw_home=$scratch/pw-home
mkdir -p "$pw_home/.config" "$pw_home/Bilder" "$scratch/passwd"
printf 'XDG_PICTURES_DIR="$HOME/Bilder"\n' >"$pw_home/.config/user-dirs.dirs"
real_getent=$(command -v getent)
cat >"$scratch/passwd/getent" <<GETENT
#!/bin/sh
# The password database with the scratch home $pw_home for this account.
if [ "\$1" = passwd ] && [ "\$2" = "$(id -u)" ]; then
  echo "$(id -un):x:$(id -u):$(id -g)::$pw_home:/bin/sh"
else
  exec "$real_getent" "\$@"
fi
GETENT
chmod +x "$scratch/passwd/getent"
user=$pw_home/.local/share/dieastrulen

program_prefix=(env -u HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME PATH="$scratch/passwd:$PATH")
start / || fail "HOME unset: the program ended before its window appeared"
wait_until frame_drawn || fail "HOME unset: no frame drawn within $wait_seconds s"
[ "$(readlink "$user/Resource")" = "$installed_data/Resource" ] ||
  fail "HOME unset: the launcher did not prepare $user"
folder=$(pictures_folder "$pw_home")
take_picture "$folder"
[ "$picture_outcome" = saved ] || fail "HOME unset: p did not save into $folder: $picture"
xdotool key --window "$id" q 2>/dev/null || true
wait_for_end || fail "HOME unset: q did not end the program within $wait_seconds s"
[ "$status" -eq 0 ] || fail "HOME unset: ended with $(status_words "$status")"
[ -f "$user/settings.txt" ] || fail "HOME unset: q wrote no settings into $user"
lines=$(unexpected_lines '^\*\*\*\*\* cannot open \./settings\.txt$')
[ -z "$lines" ] || fail "HOME unset: error lines: $lines"
echo "ok: HOME unset: the program ran in the password database's home ($user), p saved a picture into $folder, q wrote the settings, status 0"
