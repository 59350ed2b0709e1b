#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian packages made from a build tree on this machine the way a user
# does (apt-get install ./dieastrulen_*.deb ./dieastrulen-data_*.deb), runs the installed
# launcher (-version, then short windowed starts in a private Xvfb display that quit
# with q: in the user's home, in a read-only home and with HOME unset), and removes the
# packages again: their files go, the user's folder stays.
# Works for the build's own architecture, so the i386 build's package is installed and
# started the same way (beside the same data package; the program packages of two
# architectures are never installed together).
# With a second build tree, the data package made from it must be byte for byte the one
# made from the first: both builds bake the same data and make reproducible packages.
# Needs root (or sudo). Whatever this run installed is removed again however it ends.
# It marks what it installs with a stamp, the file
# /var/lib/dieastrulen-check/installed-by-check, which names the packages one a line:
# it is written before the packages are installed and deleted once they are removed,
# so it outlives them only when a run was killed or its removal failed. A package of
# this name found installed and named by the stamp is such a run's leftover and is
# removed first; one that the stamp does not name belongs to someone else, and the
# check fails without touching it.
# Usage: deb_install_check.sh BUILD [OTHER-BUILD]
set -euo pipefail
build=$(cd "$1" && pwd)
other=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
packages=(dieastrulen dieastrulen-data)
stamp=/var/lib/dieastrulen-check/installed-by-check
scratch=$(mktemp -d)

fail() {
  echo "FAIL: $*"
  exit 1
}

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "skipped: installing the package needs root or sudo"; exit 0; }
  SUDO="sudo"
fi
# apt may be busy with another job on a shared machine: wait for its lock.
apt_get() { $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"; }

# The packages of this name on the machine in any state but removed, one a line, as apt
# names them (dieastrulen:i386 beside an amd64 system).
installed_packages() {
  dpkg-query -W -f='${db:Status-Status} ${binary:Package}\n' "${packages[@]}" 2>/dev/null |
    awk '$1 != "not-installed" && $1 != "config-files" {print $2}' || true
}

# Removes the packages of this name that are installed, then the stamp; false, with
# apt's output, when apt fails.
remove_stamped() {
  local present
  present=$(installed_packages)
  if [ -n "$present" ]; then
    # shellcheck disable=SC2086 # one package a word
    apt_get remove $present >"$scratch/remove.txt" 2>&1 || { cat "$scratch/remove.txt"; return 1; }
  fi
  $SUDO rm -f "$stamp"
}

# On every exit: what this run installed goes, even when a step in between failed.
# Only a failed removal leaves the packages, and with them the stamp.
installing=0
cleanup() {
  local status=$?
  if [ $installing -eq 1 ] && [ -f "$stamp" ]; then
    local present
    present=$(installed_packages | tr '\n' ' ')
    [ -z "$present" ] || echo "removing what this run installed: $present"
    remove_stamped || { echo "FAIL: apt-get remove $present"; status=1; }
  fi
  rm -rf "$scratch"
  exit $status
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

present=$(installed_packages | tr '\n' ' ')
# The present packages that the stamp does not name (by name, without architecture).
foreign=""
for p in $present; do
  grep -q -x -F "${p%%:*}" "$stamp" 2>/dev/null || foreign+="$p "
done
if [ -n "$foreign" ]; then
  fail "${foreign}installed on this machine, not by this check (not named by $stamp); left as it is"
elif [ -n "$present" ]; then
  echo "removing a former run's leftover, named by $stamp: $present"
  remove_stamped || fail "apt-get remove $present, a former run's leftover"
fi

make_packages() {
  (cd "$1" && cpack -G DEB -B "$2" >"$scratch/cpack.txt" 2>&1) || { cat "$scratch/cpack.txt"; fail "cpack in $1 failed"; }
}
make_packages "$build" "$scratch/out"
data_deb=$(ls "$scratch"/out/dieastrulen-data_*_all.deb)
deb=$(ls "$scratch"/out/dieastrulen_*.deb)
arch=$(dpkg-deb --field "$deb" Architecture)
version=$(dpkg-deb --field "$deb" Version)
if [ -n "$other" ]; then
  make_packages "$other" "$scratch/other"
  cmp "$data_deb" "$scratch/other/$(basename "$data_deb")" ||
    fail "$(basename "$data_deb") of $build differs from the one of $other"
  echo "ok: $(basename "$data_deb") is byte for byte the same from $build and $other"
fi
chmod -R a+rX "$scratch"

installing=1
$SUDO mkdir -p "$(dirname "$stamp")"
printf '%s\n' "${packages[@]}" | $SUDO tee "$stamp" >/dev/null
apt_get install "$deb" "$data_deb" >"$scratch/apt.txt" 2>&1 ||
  { cat "$scratch/apt.txt"; fail "apt-get install $(basename "$deb") $(basename "$data_deb")"; }
files=$( (dpkg -L "dieastrulen:$arch"; dpkg -L dieastrulen-data) | while read -r f; do if [ -f "$f" ]; then echo "$f"; fi; done)
echo "ok: installed $(basename "$deb") and $(basename "$data_deb") ($(wc -l <<<"$files") files)"
case $(file -b /usr/lib/dieastrulen/dieastrulen) in
*"ELF 64-bit"*x86-64*) [ "$arch" = amd64 ] ;;
*"ELF 32-bit"*80386*) [ "$arch" = i386 ] ;;
*) true ;;
esac || fail "the installed program is not an $arch program: $(file -b /usr/lib/dieastrulen/dieastrulen)"

home=$scratch/home
mkdir -p "$home"
# A first start speaks the locale's language: German where it names none of the program's.
export LANG=C
unset LC_ALL LC_MESSAGES
out=$(cd / && env -u XDG_DATA_HOME HOME="$home" dieastrulen -version)
[ "$out" = "dieastrulen: Version $version" ] || fail "dieastrulen -version printed '$out'"
[ "$(readlink "$home/.local/share/dieastrulen/Resource")" = /usr/share/dieastrulen/Resource ] \
  || fail "the launcher did not link the installed Resource folder"
echo "ok: dieastrulen -version: $out"

# A short start in a window: the installed program draws the Earth and quits with q,
# writing the user's settings; then the starts from a read-only home and without HOME.
HOME=$home xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$here/installed_window_check.sh" ||
  fail "the installed $arch program did not start and quit in its window"
[ "$(cat "$home/.local/share/dieastrulen/settings.txt" 2>/dev/null)" = "$(printf 'LANG\tDE\nPLNT\t2')" ] ||
  fail "quitting the installed program did not write the settings"
printf 'LANG\tEN\nPLNT\t5\n' >"$home/.local/share/dieastrulen/settings.txt"

remove_stamped || fail "apt-get remove dieastrulen:$arch dieastrulen-data"
left=$(while read -r f; do if [ -e "$f" ]; then echo "$f"; fi; done <<<"$files")
[ -z "$left" ] || fail "left after removal: $left"
[ ! -e /usr/share/dieastrulen ] || fail "/usr/share/dieastrulen left after removal"
[ "$(cat "$home/.local/share/dieastrulen/settings.txt")" = "$(printf 'LANG\tEN\nPLNT\t5')" ] \
  || fail "removal touched the user's settings"
echo "ok: removed; its files are gone, the user's folder stays"
