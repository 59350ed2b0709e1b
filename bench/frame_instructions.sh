#!/usr/bin/env bash
# Instructions per frame of the scene benchmark's views, in model time and in date time
# (the clock running at real time), and per body switch, counted
# by valgrind's callgrind. Unlike CPU time they do not move with the machine's load, so
# two builds compare exactly; llvmpipe draws in the program's own thread here as in the
# benchmark (LP_NUM_THREADS=0). Needs valgrind and an X display:
#   xvfb-run -a -s "-screen 0 1280x1024x24" bash bench/frame_instructions.sh build [VIEW...]
# VIEW is a row of the benchmark's frame table, 0 (Earth) to 9 (Sun red/cyan); all by default.
# Takes about half a minute per figure.
set -euo pipefail

build=${1:?usage: frame_instructions.sh BUILD_DIR [VIEW...]}
shift
views=("$@")
[ ${#views[@]} -eq 0 ] && views=(0 1 2 3 4 5 6 7 8 9)
bench=$(cd "$build" && pwd)/bench/scene_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints "name<TAB>instructions" of one run: the statistics dumped after warm-up.
count() {
  rm -f "$work"/cg.out*
  LP_NUM_THREADS=0 valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$bench" --instructions-of "$1" "$2" \
    > "$work/log" 2> "$work/err" || { echo "***** scene_bench --instructions-of $1 $2 failed" >&2; cat "$work/log" >&2; exit 1; }
  local name total
  name=$(sed -n 's/^view: //p' "$work/log")
  total=$(awk '/^(summary|totals):/ { print $2; exit }' "$work/cg.out.1")
  printf '%s\t%s\n' "$name" "$total"
}

IFS=$'\t' read -r _ floor < <(count -1 on)
printf '%-26s %12s %8s %12s %8s %12s %8s %12s %8s\n' "view" "gui on, Mi" "x floor" "gui off, Mi" "x floor" \
  "date on, Mi" "x model" "date off, Mi" "x model"
awk -v f="$floor" 'BEGIN { printf "%-26s %12.2f %8.2f\n", "empty frame (floor)", f / 10e6, 1 }'
for v in "${views[@]}"; do
  IFS=$'\t' read -r name on < <(count "$v" on)
  IFS=$'\t' read -r _ off < <(count "$v" off)
  IFS=$'\t' read -r _ don < <(count "$v" date-on)
  IFS=$'\t' read -r _ doff < <(count "$v" date-off)
  awk -v n="$name" -v on="$on" -v off="$off" -v don="$don" -v doff="$doff" -v f="$floor" \
    'BEGIN { printf "%-26s %12.2f %8.2f %12.2f %8.2f %12.2f %8.3f %12.2f %8.3f\n", n, on / 10e6, on / f, off / 10e6, off / f, don / 10e6, don / on, doff / 10e6, doff / off }'
done
IFS=$'\t' read -r _ switches < <(count -2 on)
awk -v s="$switches" 'BEGIN { printf "%-26s %14.2f Mi (Jupiter and Earth in turn)\n", "body switch", s / 8e6 }'
