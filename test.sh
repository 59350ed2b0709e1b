#!/usr/bin/env bash
# Builds and runs the whole test suite three times: a normal build, a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the i386 program (the second
# deliverable, JPEG library shared); then runs each fuzz target briefly on its seeds.
# GL tests draw on Mesa's software renderer in a private Xvfb display started here. After the normal build its Debian package is
# installed on this machine, run and removed again (as root, or through sudo).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)

export LIBGL_ALWAYS_SOFTWARE=1
# Leaks inside the GL driver and its X libraries are not ours; nothing else is suppressed.
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# run_suite DIR CMAKE-ARGS... [-- CTEST-ARGS...]
run_suite() {
  local dir=$1; shift
  local cmake_args=() ctest_args=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do cmake_args+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  ctest_args=("$@")
  local start=$SECONDS
  echo "== build $dir"
  cmake -S "$top" -B "$dir" "${cmake_args[@]}" > /dev/null
  cmake --build "$dir" -j "$jobs"
  local built=$SECONDS
  echo "== test $dir"
  # -noreset: an X server that resets whenever its last client leaves refuses
  # the connections of the next test program for a moment.
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600 ${ctest_args[@]+"${ctest_args[@]}"}
  echo "== $dir: build $((built - start)) s, tests $((SECONDS - built)) s"
}

echo "== formatting"
bash "$top/tests/style/format_check.sh" "$top"
run_suite "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== Debian package of $top/build: install, run, remove"
bash "$top/tests/packaging/deb_install_check.sh" "$top/build"
run_suite "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DDIEASTRULEN_SANITIZE=ON -DDIEASTRULEN_BENCH=OFF

# The i386 program. Where the kernel refuses 32-bit programs, setup.sh has registered
# qemu-user's i386 emulator, and every i386 program of the build (the data baker, the
# tests, the program itself) runs through it. Every test runs there too, adapted:
# - llvmpipe's generated drawing code has drawn a few pixels off in colour under qemu in
#   the two close-up render tests; they run on Mesa's softpipe, which interprets and
#   draws as natively (on softpipe the whole-frame tests would take far too long);
# - the emulated program draws a frame in seconds: the long loops (hundreds of body
#   switches and reloads) run a tenth of their rounds, and the end-to-end runs and a
#   second bake of every data file get longer limits.
# A test that still cannot run there is printed below as skipped, with its reason.
i386_env=(LP_NUM_THREADS=1) # llvmpipe's drawing threads would only compete with the parallel tests
i386_ctest=()
emulated=0
softpipe_tests='^GL_RenderTest\.'
if grep -qx enabled /proc/sys/fs/binfmt_misc/qemu-i386 2> /dev/null; then
  emulated=1
  echo "== i386 programs run emulated (qemu-i386)"
  i386_env+=(DIEASTRULEN_LONG_RUN_DIVISOR=10 PROGRAM_WAIT_SECONDS=600)
  # "NAME|reason" for each test left out under the emulator.
  emulated_skipped=()
  for skipped in ${emulated_skipped[@]+"${emulated_skipped[@]}"}; do
    echo "== skipped under the emulator: ${skipped%%|*}: ${skipped#*|}"
  done
  excluded=$softpipe_tests
  if [ ${#emulated_skipped[@]} -gt 0 ]; then
    excluded="$excluded|^($(printf '%s\n' "${emulated_skipped[@]}" | cut -d'|' -f1 | paste -sd'|'))\$"
  fi
  i386_ctest=(--timeout 3600 -E "$excluded")
else
  echo "== i386 programs run natively"
fi
(
  export "${i386_env[@]}"
  run_suite "$top/build-i386" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/i386.cmake" -DDIEASTRULEN_BENCH=OFF -- ${i386_ctest[@]+"${i386_ctest[@]}"}
  if [ $emulated -eq 1 ]; then
    echo "== test $top/build-i386: the close-up render tests on softpipe"
    GALLIUM_DRIVER=softpipe xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
      ctest --test-dir "$top/build-i386" --output-on-failure --timeout 3600 -R "$softpipe_tests"
  fi
)
echo "== Debian package of $top/build-i386: install beside the data package, run, remove"
bash "$top/tests/packaging/deb_install_check.sh" "$top/build-i386" "$top/build"
# The fuzz targets, briefly each on its seed corpus: a crash, leak or sanitizer report fails the run.
fuzz_start=$SECONDS
bash "$top/tests/fuzz/run_fuzzers.sh" "$top/build-fuzz" 45
echo "== fuzz targets: $((SECONDS - fuzz_start)) s"
echo "== all tests passed"
