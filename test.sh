#!/usr/bin/env bash
# Builds and runs the whole test suite twice: a normal build, then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer. GL tests draw on Mesa's software
# renderer in a private Xvfb display started here. After the normal build its Debian
# package is installed on this machine, run and removed again (as root, or through sudo).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)

export LIBGL_ALWAYS_SOFTWARE=1
# Leaks inside the GL driver and its X libraries are not ours; nothing else is suppressed.
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_suite() {
  local dir=$1; shift
  echo "== build $dir"
  cmake -S "$top" -B "$dir" "$@" > /dev/null
  cmake --build "$dir" -j "$jobs"
  echo "== test $dir"
  # -noreset: an X server that resets whenever its last client leaves refuses
  # the connections of the next test program for a moment.
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600
}

run_suite "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== Debian package of $top/build: install, run, remove"
bash "$top/tests/packaging/deb_install_check.sh" "$top/build"
run_suite "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DDIEASTRULEN_SANITIZE=ON -DDIEASTRULEN_BENCH=OFF
echo "== all tests passed"
