#!/usr/bin/env bash
# Frames a second of the real program's loop, full screen, for one or more builds in one
# interleaved series: each round runs every view in model time and in date time, and an
# empty GLUT program of the same size, once for each build in turn. Each run is a fresh
# frame_rate_bench process pinned to the given cores, llvmpipe with LP_NUM_THREADS threads.
# Prints each build's median per view and kind of time, and the last build's beside the first's.
# Needs an X display of the size to measure:
#   xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" bash bench/frame_rate.sh BUILD [BUILD...]
# FRAME_RATE_SECONDS (3), FRAME_RATE_ROUNDS (3), FRAME_RATE_CORES (0,1), LP_NUM_THREADS (2);
# FRAME_RATE_VIEWS (all: "0 1 2 3 4 5 6 7 8 9 empty") and FRAME_RATE_KINDS ("model date") choose rows.
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: frame_rate.sh BUILD [BUILD...]" >&2; exit 2; }
seconds=${FRAME_RATE_SECONDS:-3}
rounds=${FRAME_RATE_ROUNDS:-3}
cores=${FRAME_RATE_CORES:-0,1}
threads=${LP_NUM_THREADS:-2}
builds=()
for b in "$@"; do builds+=("$(cd "$b" && pwd)"); done
all=(0 1 2 3 4 5 6 7 8 9 empty)
read -r -a views <<< "${FRAME_RATE_VIEWS:-${all[*]}}"
read -r -a kinds <<< "${FRAME_RATE_KINDS:-model date}"
allNames=("Earth" "Saturn edge-on" "Saturn tilted" "Uranus" "Sun" "Earth red/cyan" "Saturn edge-on red/cyan"
  "Saturn tilted red/cyan" "Uranus red/cyan" "Sun red/cyan" "empty GLUT program")
names=()
for v in "${views[@]}"; do names+=("${allNames[$([ "$v" = empty ] && echo 10 || echo "$v")]}"); done
results=$(mktemp)
trap 'rm -f "$results"' EXIT

echo "frames a second, median of $rounds runs of $seconds s after 1 s warm-up; cores $cores, LP_NUM_THREADS=$threads"
for ((round = 1; round <= rounds; ++round)); do
  for i in "${!views[@]}"; do
    for kind in "${kinds[@]}"; do
      for b in "${!builds[@]}"; do
        line=$(LP_NUM_THREADS=$threads timeout $((seconds + 60)) taskset -c "$cores" \
          "${builds[$b]}/bench/frame_rate_bench" "${views[$i]}" "$kind" "$seconds" 2> /dev/null | grep '^frames ') ||
          { echo "***** frame_rate_bench ${views[$i]} $kind failed in ${builds[$b]}" >&2; exit 1; }
        fps=$(awk '{ print $6 }' <<< "$line")
        printf '%s\t%s\t%s\t%s\n' "$i" "$kind" "$b" "$fps" >> "$results"
        echo "round $round: ${names[$i]}, $kind time, build $((b + 1)): $fps" >&2
      done
    done
  done
done

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
last=$((${#builds[@]} - 1))
for b in "${!builds[@]}"; do echo "build $((b + 1)): ${builds[$b]}"; done
printf '%-26s %-6s' "view" "time"
for b in "${!builds[@]}"; do printf ' %9s' "build $((b + 1))"; done
[ "$last" -gt 0 ] && printf ' %9s' "ratio"
printf '\n'
for i in "${!views[@]}"; do
  for kind in "${kinds[@]}"; do
    printf '%-26s %-6s' "${names[$i]}" "$kind"
    first=""
    for b in "${!builds[@]}"; do
      m=$(awk -F'\t' -v i="$i" -v k="$kind" -v b="$b" '$1 == i && $2 == k && $3 == b { print $4 }' "$results" | median)
      [ -z "$first" ] && first=$m
      printf ' %9.2f' "$m"
    done
    [ "$last" -gt 0 ] && awk -v a="$first" -v z="$m" 'BEGIN { printf " %9.3f", z / a }'
    printf '\n'
  done
done
