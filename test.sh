#!/usr/bin/env bash
# Builds and runs the whole test suite three times: a normal build, a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the i386 program (the second
# deliverable, JPEG library shared); then runs each fuzz target briefly on its seeds.
# GL tests draw on Mesa's software renderer in a private Xvfb display started here. After the normal build its Debian package is
# installed on this machine, run and removed again (as root, or through sudo).
# `bash test.sh --emulate-i386` runs the i386 programs through qemu-i386 even where the
# kernel runs them natively.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)
emulate_i386=0
case "${1:-}" in
  "") ;;
  --emulate-i386) emulate_i386=1 ;;
  *)
    echo "usage: bash test.sh [--emulate-i386]"
    exit 2
    ;;
esac

export LIBGL_ALWAYS_SOFTWARE=1
# Leaks inside the GL driver and its X libraries are not ours; nothing else is suppressed.
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
# intercept_tls_get_addr=0: the sanitizer runtimes of Debian 12 (GCC 12, clang 14) guess
# the bounds of a library's dynamic thread-local block from glibc's layout of old, and
# after some runs of the GL driver the guess is garbage; the leak check at exit then scans
# that range and dies ("Tracer caught signal 11" in ScanRangeForPointers) after the tests
# passed. Unguessed, those blocks are the heap blocks glibc made them, reached from the
# thread's vector of blocks, so the leak check still follows every pointer in them.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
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
# tests, the program itself) runs through it. `bash test.sh --emulate-i386` runs them
# through qemu-i386 on a machine whose kernel runs them natively, to reproduce that stage.
# Under the emulator:
# - the emulated processor is a Nehalem (SSE4.2, no AVX). qemu 7.2 takes no index at all
#   for an AVX2 gather whose index register is ymm4 (VSIB index 4 read as "none"), and
#   llvmpipe's generated drawing code uses such gathers for textures: the program read
#   wrong texels and, in the Saturn view at start, crashed. Without AVX llvmpipe generates
#   SSE4 code. The 64-bit features of the model are removed, which the 32-bit emulator
#   cannot offer and would otherwise warn about on standard error at every start.
# - the program draws a frame in seconds: the long loops (hundreds of body switches and
#   reloads) run a tenth of their rounds, and waits on the program get longer limits.
i386_env=(LP_NUM_THREADS=1) # llvmpipe's drawing threads would only compete with the parallel tests
i386_cmake=()
i386_ctest=()
emulated=0
if [ $emulate_i386 -eq 1 ]; then
  command -v qemu-i386 > /dev/null || {
    echo "***** test: --emulate-i386 needs qemu-i386 (Debian's qemu-user)"
    exit 1
  }
  emulated=1
  echo "== i386 programs run emulated (qemu-i386, as asked)"
  i386_cmake=(-DCMAKE_CROSSCOMPILING_EMULATOR=qemu-i386)
  i386_env+=(DIEASTRULEN_EMULATOR=qemu-i386)
elif grep -qx enabled /proc/sys/fs/binfmt_misc/qemu-i386 2> /dev/null; then
  emulated=1
  echo "== i386 programs run emulated (qemu-i386)"
else
  echo "== i386 programs run natively"
fi
if [ $emulated -eq 1 ]; then
  i386_env+=(QEMU_CPU=Nehalem,-syscall,-lm DIEASTRULEN_LONG_RUN_DIVISOR=10 PROGRAM_WAIT_SECONDS=600)
  # The slowest test emulated (a second bake of every data file) takes about 4 minutes.
  i386_ctest=(--timeout 900)
fi
(
  export "${i386_env[@]}"
  run_suite "$top/build-i386" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE="$top/cmake/i386.cmake" \
    -DDIEASTRULEN_BENCH=OFF ${i386_cmake[@]+"${i386_cmake[@]}"} -- ${i386_ctest[@]+"${i386_ctest[@]}"}
)
echo "== Debian package of $top/build-i386: install beside the data package, run, remove"
bash "$top/tests/packaging/deb_install_check.sh" "$top/build-i386" "$top/build"
# The fuzz targets, briefly each on its seed corpus: a crash, leak or sanitizer report fails the run.
fuzz_start=$SECONDS
bash "$top/tests/fuzz/run_fuzzers.sh" "$top/build-fuzz" 45
echo "== fuzz targets: $((SECONDS - fuzz_start)) s"
echo "== all tests passed"
