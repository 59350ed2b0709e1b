#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer,
# leak detection) and runs each one for a while on its seed corpus. Any crash, leak,
# sanitizer report or unexpected exit of a target fails the script; the target's log
# ends with the report, and the input that caused it is kept beside the build.
#
#   tests/fuzz/run_fuzzers.sh BUILD-DIR SECONDS-PER-TARGET [TARGET...]
#
# Without targets all four run. New inputs go to a scratch corpus, so the seed
# folders stay as they are. The resource loader's target draws, and needs an X
# display: without DISPLAY it runs under its own xvfb-run.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?build directory}
seconds=${2:?seconds per target}
shift 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_tga fuzz_token_file fuzz_jpeg fuzz_resource_loader)

export LIBGL_ALWAYS_SOFTWARE=1
export LSAN_OPTIONS=${LSAN_OPTIONS:-"suppressions=$top/tests/lsan.supp:print_suppressions=0"}
# The leak check dies on the runtime's guess of dynamic thread-local blocks (see test.sh).
export ASAN_OPTIONS=${ASAN_OPTIONS:-"intercept_tls_get_addr=0"}

# Seed folders and extra options of each target.
options_of() {
  case $1 in
    fuzz_tga) echo "$top/tests/data/graflib" ;;
    fuzz_token_file) echo "$top/tests/data/g3d" ;;
    # libjpeg writes its warnings to standard error; sanitizer reports still show
    fuzz_jpeg) echo "-close_fd_mask=2 -dict=$top/tests/fuzz/jpeg.dict $top/tests/fuzz/seeds/jpeg" ;;
    fuzz_resource_loader)
      echo "-rss_limit_mb=4096 -dict=$top/tests/fuzz/loader.dict $top/tests/fuzz/seeds/loader $top/data/Resource" ;;
    *) echo "run_fuzzers: unknown target $1" >&2; return 1 ;;
  esac
}

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DDIEASTRULEN_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

failed=0
for target in "${targets[@]}"; do
  read -r -a options <<< "$(options_of "$target")"
  corpus=$(mktemp -d)
  artifacts="$build/fuzz-artifacts/$target"
  mkdir -p "$artifacts"
  log="$build/fuzz-$target.log"
  run=("$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=120 -print_final_stats=1
       -artifact_prefix="$artifacts/" "$corpus" "${options[@]}")
  if [ "$target" = fuzz_resource_loader ] && [ -z "${DISPLAY:-}" ]; then
    run=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "${run[@]}")
  fi
  echo "== $target: ${seconds} s on its seeds"
  status=0
  "${run[@]}" > "$log" 2>&1 || status=$?
  rm -rf "$corpus"
  if [ $status -ne 0 ]; then
    echo "***** $target failed (status $status); the end of $log:"
    tail -n 60 "$log"
    failed=1
  else
    grep -E '^stat::number_of_executed_units|^#[0-9]+[[:space:]]+DONE' "$log" || tail -n 3 "$log"
  fi
done
exit $failed
