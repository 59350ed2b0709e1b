#!/usr/bin/env bash
# Presses 'r' 200 times in the real program: every reload reads the resource file
# again and uploads its fonts and picture sheets anew, so the memory the program
# holds must come back to where it stood after the first reload.
set -u
program=$1
runtime=$2
scratch=$(mktemp -d)
. "$(dirname "$0")/program_helpers.sh"

reloads=200
limit_kb=$((10 * 1024))

rss_kb() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"
}

make_tree "$scratch/run"
start "$scratch/run" || fail "program ended at start"
sleep 2
xdotool key --window "$id" r
sleep 2
kill -0 "$pid" 2>/dev/null || fail "program ended after the first reload"
first=$(rss_kb)

xdotool key --window "$id" --repeat $((reloads - 1)) --delay 40 r
# The keys arrive faster than a slow (sanitizer) build reloads; wait until the
# memory figure stops moving.
last=0
now=$(rss_kb)
for _ in $(seq 1 60); do
  [ "$now" = "$last" ] && break
  sleep 1
  last=$now
  now=$(rss_kb)
done
kill -0 "$pid" 2>/dev/null || fail "program ended during the reloads"
growth=$((now - first))
echo "resident memory after the first reload: $first kB, after $reloads reloads: $now kB (growth $growth kB)"
[ "$growth" -lt "$limit_kb" ] || fail "memory grew by $growth kB over $reloads reloads"
grep -q '^\*\*\*\*\* .*[Ff]ont\|^\*\*\*\*\* Object not found\|NOT found' "$scratch/out.txt" \
  && fail "a reload reported a fault"
echo "ok: $reloads reloads, memory within $limit_kb kB"
stop
exit 0
