#!/usr/bin/env bash
# Presses 'r' 200 times in the real program: every reload reads the resource file
# again and uploads its fonts and picture sheets anew, so the heap the program
# holds must come back to where it stood after the first reload. The heap probe
# (argument 3), preloaded into the program, writes that figure to a file; the
# resident size is printed beside it for information only, since it also counts
# freed pages that the kernel has not yet taken back.
set -u
program=$1
runtime=$2
probe=$3
scratch=$(mktemp -d)
. "$(dirname "$0")/program_helpers.sh"

# DIEASTRULEN_LONG_RUN_DIVISOR (set where the program runs emulated) divides the reloads.
reloads=$((200 / ${DIEASTRULEN_LONG_RUN_DIVISOR:-1}))
[ "$reloads" -ge 10 ] || reloads=10
# A reload that kept 5 kB would hold 5 kB x reloads more at the end; the figure moves by
# about 60 kB over 200 reloads here (some of it the allocator's own), so the limit lies at
# 2.5 kB a reload, 500 kB over 200.
limit_kb=$((reloads * 5 / 2))
held_file=$scratch/held_kb

held_kb() {
  cat "$held_file"
}

rss_kb() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"
}

# Waits until the held figure has settled: three looks a second apart within 16 kB (frames
# take and give back a little each; a reload moves it by megabytes). The keys arrive faster
# than a slow (sanitizer or emulated) build reloads.
wait_for_calm() {
  local last now step calm=0 deadline=$((SECONDS + wait_seconds))
  last=$(held_kb)
  while [ "$calm" -lt 3 ]; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 1
    now=$(held_kb)
    step=$((now - last))
    if [ "${step#-}" -lt 16 ]; then calm=$((calm + 1)); else calm=0; fi
    last=$now
  done
}

# The probe is loaded ahead of a sanitizer runtime, which would otherwise refuse to start.
program_prefix=(env LD_PRELOAD="$probe" HEAP_PROBE_FILE="$held_file"
  ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0")

make_tree "$scratch/run"
start "$scratch/run" || fail "program ended at start"
wait_until test -s "$held_file" || fail "the heap probe wrote no figure"
wait_until frame_drawn || fail "no frame drawn within $wait_seconds s"
xdotool key --window "$id" r
wait_for_calm || fail "the held memory did not settle within $wait_seconds s after the first reload"
require_running
first=$(held_kb)
first_rss=$(rss_kb)

xdotool key --window "$id" --repeat $((reloads - 1)) --delay 40 r
wait_for_calm || fail "the held memory did not settle within $wait_seconds s after the reloads"
now=$(held_kb)
require_running
growth=$((now - first))
echo "heap held after the first reload: $first kB, after $reloads reloads: $now kB (growth $growth kB);" \
  "resident: $first_rss kB, then $(rss_kb) kB"
[ "$growth" -lt "$limit_kb" ] || fail "memory grew by $growth kB over $reloads reloads"
# The one report of a start without settings.txt; any other line of faults is a reload's.
faults=$(grep '^\*\*\*\*\*' "$scratch/out.txt" | grep -v -x '\*\*\*\*\* cannot open \./settings\.txt')
[ -z "$faults" ] || fail "a reload reported a fault: $faults"
echo "ok: $reloads reloads, memory within $limit_kb kB"
stop
exit 0
