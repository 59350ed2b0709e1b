#!/usr/bin/env bash
# The running Sun view takes few minor page faults: its frames reuse memory that is already
# mapped. When the heap gives freed blocks back to the kernel, the GL library's copies of the
# interface's vertex data are faulted in anew every frame, about 12,000 faults a second.
# The program draws with one thread (LP_NUM_THREADS=0), as a frame's CPU is measured.
# Usage: page_faults_test.sh PROGRAM RUNTIME [SANITIZED]
set -u
program=$1
runtime=$2
sanitized=${3:-OFF}
scratch=$(mktemp -d)
. "$(dirname "$0")/program_helpers.sh"

# A sanitizer's allocator keeps its own heap; the heap settings have nothing to hold there.
if [ "$sanitized" = "ON" ]; then
  echo "skipped: a sanitizer build allocates through the sanitizer's own heap"
  rm -rf "$scratch"
  exit 77
fi

limit_per_second=1000
seconds=4

# Minor faults of the program so far (field 10 of /proc/PID/stat; the name in field 2 has no blanks).
minor_faults() {
  awk '{ print $10 }' "/proc/$pid/stat"
}

make_tree "$scratch/run"
printf 'LANG\tDE\nPLNT\t8\n' >"$scratch/run/settings.txt"
program_prefix=(env LP_NUM_THREADS=0)
start "$scratch/run"
wait_until frame_drawn || fail "no frame drawn within $wait_seconds s"
# The first frames load the Sun's animation and build the GL driver's code: let them pass.
wait_for_new_frames 5 || fail "the Sun view does not change within $wait_seconds s"
before=$(minor_faults)
sleep "$seconds"
require_running
after=$(minor_faults)
rate=$(((after - before) / seconds))
echo "minor page faults of the running Sun view: $rate a second (limit $limit_per_second)"
[ "$rate" -lt "$limit_per_second" ] || fail "the Sun view takes $rate minor page faults a second"
echo "ok: the Sun view reuses its memory"
stop
exit 0
