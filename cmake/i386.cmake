# SPDX-License-Identifier: GPL-2.0-or-later
# Toolchain file for the i386 program, built on an x86-64 Debian machine against the i386 libraries
# of Debian's multiarch (setup.sh installs them):
#   cmake -S . -B build-i386 -DCMAKE_TOOLCHAIN_FILE=cmake/i386.cmake
#
# It sets no target system: CMake then builds as for the machine it runs on, only with 32-bit code,
# so the build runs its own programs (the data baker, the test discovery) as usual. On a kernel
# without 32-bit support they start through qemu-user, which setup.sh registers.
#
# The program requires SSE2 (every x86 processor since about 2001): floating-point arithmetic in
# SSE registers rounds every result to its type, as on x86-64, where the x87 unit would keep excess
# precision in registers and make float comparisons depend on register allocation.
set(_dieastrulen_i386_flags "-m32 -msse2 -mfpmath=sse")
set(CMAKE_C_FLAGS_INIT "${_dieastrulen_i386_flags}")
set(CMAKE_CXX_FLAGS_INIT "${_dieastrulen_i386_flags}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-m32")

# Libraries, their CMake packages and pkg-config files come from the i386 multiarch folders.
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/i386-linux-gnu/pkgconfig:/usr/share/pkgconfig")

# Tells the build which deliverable this is (the JPEG library's default linkage, the tests' checks).
set(DIEASTRULEN_MACHINE i386)
