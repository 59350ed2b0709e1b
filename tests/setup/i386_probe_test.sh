#!/usr/bin/env bash
# setup.sh's i386 probe where the temporary folders are mounted noexec: it must find a folder
# where programs start and give the same answer as with the usual ones, say so when there is
# none, leave no probe file behind and register no emulator. The noexec mounts live in a
# private mount namespace (unshare), so they go with the test's processes, whatever ends them;
# where mounting is not allowed the test is skipped (status 77) with the reason.
# Usage: i386_probe_test.sh SETUP_SH
set -euo pipefail
setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
top=$(dirname "$setup")
binfmt=/proc/sys/fs/binfmt_misc

# The test mounts fresh tmpfs over /tmp, /var/tmp and /dev/shm: a project inside one of
# them would vanish under the mount.
case $top/ in
  /tmp/* | /var/tmp/* | /dev/shm/*)
    echo "skipped: the project lies in $top, under a folder the test mounts over"
    exit 77
    ;;
esac
if ! unshare --mount --propagation private true 2> /dev/null; then
  echo "skipped: this user may not make a private mount namespace (unshare --mount), so no noexec folder can be mounted"
  exit 77
fi

handlers_before=$(ls -A "$binfmt" 2> /dev/null || true)
expected_status=0
expected=$(bash "$setup" --check-i386) || expected_status=$?
echo "usual folders: $expected (status $expected_status)"
# The answer without the folder it came from.
answer() { sed 's/ *(probe run in [^)]*)//; s/; probe run in [^)]*)/)/'; }
expected=$(answer <<< "$expected")

# One case per line: "CASE status output". /tmp and TMPDIR noexec (the probe uses the project
# folder); then also the project folder noexec (a copy of the script in /tmp: the probe must use
# /var/tmp or /dev/shm); then those too (no folder at all).
cases=$(unshare --mount --propagation private bash -c '
  set -u
  setup=$1
  check() {
    local name=$1 script=$2 status=0 out
    out=$(TMPDIR=/tmp/tmpdir bash "$script" --check-i386 2>&1) || status=$?
    echo "$name $status $out"
  }
  mount -t tmpfs -o noexec tmpfs /tmp || exit 3
  mkdir /tmp/tmpdir /tmp/project
  mount -t tmpfs -o noexec tmpfs /tmp/tmpdir || exit 3
  cp /bin/true /tmp/tmpdir/true && /tmp/tmpdir/true 2> /dev/null && { echo "noexec not in force"; exit 3; }
  rm -f /tmp/tmpdir/true
  cp "$setup" /tmp/project/setup.sh
  check noexec-tmp "$setup"
  check noexec-project /tmp/project/setup.sh
  mount -t tmpfs -o noexec tmpfs /var/tmp && mount -t tmpfs -o noexec tmpfs /dev/shm || exit 3
  check noexec-everywhere /tmp/project/setup.sh
  echo "left $(ls -A /tmp/tmpdir /tmp/project | tr -s "\n" " ")"
' probe "$setup" 2>&1) || {
  echo "skipped: mounting a noexec tmpfs failed: $cases"
  exit 77
}
echo "$cases"

fail=0
expect() {
  if [ "$1" != "$2" ]; then
    echo "FAIL: $3"
    echo "  got:  $1"
    echo "  want: $2"
    fail=1
  fi
}
line() { grep "^$1 " <<< "$cases" || true; }
expect "$(line noexec-tmp | answer)" "noexec-tmp $expected_status $expected" \
  "with TMPDIR and /tmp noexec, the probe answers differently"
# Natively the folder stands as "(probe run in DIR)", emulated as "(qemu-i386; probe run in DIR)".
expect "$(line noexec-tmp | grep -o 'probe run in [^)]*)')" "probe run in $top)" \
  "the probe does not run in the project folder"
expect "$(line noexec-project | answer)" "noexec-project $expected_status $expected" \
  "with the project folder noexec too, the probe answers differently"
expect "$(line noexec-project | grep -c -e '/var/tmp)' -e '/dev/shm)')" 1 \
  "with the project folder noexec, the probe does not move to /var/tmp or /dev/shm"
expect "$(line noexec-everywhere | grep -c '^noexec-everywhere 1 \*\*\*\*\* setup: no folder lets programs start')" 1 \
  "with no folder to start programs in, setup must say so and end with status 1"
expect "$(line left)" "left /tmp/project: setup.sh /tmp/tmpdir: " "probe files left behind"
expect "$(ls -A "$top" | grep -c '^\.dieastrulen' || true)" 0 "probe files left in the project folder"
expect "$(ls -A "$binfmt" 2> /dev/null || true)" "$handlers_before" "the binfmt handlers changed"
exit $fail
