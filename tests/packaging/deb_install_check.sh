#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian package made from a build tree on this machine the way a user
# does (apt-get install ./dieastrulen_*.deb), runs the installed launcher, and removes
# the package again: its files go, the user's folder stays. Needs root (or sudo);
# skipped when the package is already installed here, so that a real installation
# is never removed by a test.
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "skipped: installing the package needs root or sudo"; exit 0; }
  SUDO="sudo"
fi
if dpkg-query -W -f='${Status}' dieastrulen 2>/dev/null | grep -q 'install ok installed'; then
  echo "skipped: dieastrulen is installed on this machine already"
  exit 0
fi

(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.txt" 2>&1) || { cat "$scratch/cpack.txt"; fail "cpack failed"; }
deb=$(ls "$scratch"/out/dieastrulen_*.deb)
chmod -R a+rX "$scratch"
# apt may be busy with another job on a shared machine: wait for its lock.
apt_get() { $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"; }

apt_get install "$deb" >"$scratch/apt.txt" 2>&1 || { cat "$scratch/apt.txt"; fail "apt-get install $(basename "$deb")"; }
files=$(dpkg -L dieastrulen | while read -r f; do if [ -f "$f" ]; then echo "$f"; fi; done)
echo "ok: installed $(basename "$deb") ($(wc -l <<<"$files") files)"

home=$scratch/home
mkdir -p "$home"
out=$(cd / && env -u XDG_DATA_HOME HOME="$home" dieastrulen -version)
[ "$out" = "dieastrulen: Version 1.1" ] || fail "dieastrulen -version printed '$out'"
[ "$(readlink "$home/.local/share/dieastrulen/Resource")" = /usr/share/dieastrulen/Resource ] \
  || fail "the launcher did not link the installed Resource folder"
printf 'LANG\tEN\nPLNT\t5\n' >"$home/.local/share/dieastrulen/settings.txt"
echo "ok: dieastrulen -version: $out"

apt_get remove dieastrulen >"$scratch/apt.txt" 2>&1 || { cat "$scratch/apt.txt"; fail "apt-get remove dieastrulen"; }
left=$(while read -r f; do if [ -e "$f" ]; then echo "$f"; fi; done <<<"$files")
[ -z "$left" ] || fail "left after removal: $left"
[ ! -e /usr/share/dieastrulen ] || fail "/usr/share/dieastrulen left after removal"
[ "$(cat "$home/.local/share/dieastrulen/settings.txt")" = "$(printf 'LANG\tEN\nPLNT\t5')" ] \
  || fail "removal touched the user's settings"
echo "ok: removed; its files are gone, the user's folder stays"
