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

reloads=200
limit_kb=$((10 * 1024))
held_file=$scratch/held_kb

held_kb() {
  cat "$held_file"
}

rss_kb() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"
}

# The probe is loaded ahead of a sanitizer runtime, which would otherwise refuse to start.
program_prefix=(env LD_PRELOAD="$probe" HEAP_PROBE_FILE="$held_file"
  ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0")

make_tree "$scratch/run"
start "$scratch/run" || fail "program ended at start"
wait_until test -s "$held_file" || fail "the heap probe wrote no figure"
sleep 2
xdotool key --window "$id" r
sleep 2
kill -0 "$pid" 2>/dev/null || fail "program ended after the first reload"
first=$(held_kb)
first_rss=$(rss_kb)

xdotool key --window "$id" --repeat $((reloads - 1)) --delay 40 r
# The keys arrive faster than a slow (sanitizer) build reloads; wait until the
# figure settles (frames in between take and give back a little each).
last=0
now=$(held_kb)
for _ in $(seq 1 60); do
  step=$((now - last))
  [ "${step#-}" -lt 256 ] && break
  sleep 1
  last=$now
  now=$(held_kb)
done
kill -0 "$pid" 2>/dev/null || fail "program ended during the reloads"
growth=$((now - first))
echo "heap held after the first reload: $first kB, after $reloads reloads: $now kB (growth $growth kB);" \
  "resident: $first_rss kB, then $(rss_kb) kB"
[ "$growth" -lt "$limit_kb" ] || fail "memory grew by $growth kB over $reloads reloads"
grep -q '^\*\*\*\*\* .*[Ff]ont\|^\*\*\*\*\* Object not found\|NOT found' "$scratch/out.txt" \
  && fail "a reload reported a fault"
echo "ok: $reloads reloads, memory within $limit_kb kB"
stop
exit 0
