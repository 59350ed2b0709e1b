#!/usr/bin/env bash
# Installs from Debian's packages everything that building, testing and running dieastrulen needs: the
# x86-64 program and the i386 program (Debian multiarch, architecture i386). On a kernel that refuses
# 32-bit programs it also registers qemu-user's i386 emulator, so that i386 programs start as if native.
# Idempotent: packages already present are skipped, so a second run takes a moment only.
set -euo pipefail

packages=(
  cmake g++ make pkg-config file
  freeglut3-dev libglu1-mesa-dev libgl-dev libgl1-mesa-dri libx11-dev
  libjpeg62-turbo-dev libjpeg-turbo-progs
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick
  clang libclang-rt-14-dev
  libfreetype-dev fonts-dejavu-core openuniverse-common
  libpng-dev desktop-file-utils appstream man-db dpkg-dev
  lintian
  # The i386 build: the 32-bit compiler runtime and the i386 libraries it links and its tests load.
  g++-multilib
  freeglut3-dev:i386 libglu1-mesa-dev:i386 libgl-dev:i386 libgl1-mesa-dri:i386
  libjpeg62-turbo-dev:i386 libgtest-dev:i386 libfreetype-dev:i386
  libpng-dev:i386 libx11-dev:i386
)
emulator_packages=(qemu-user binfmt-support)

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive

binfmt_dir=/proc/sys/fs/binfmt_misc

# A complete static i386 program of 93 bytes (ELF header, one program header, then
# "xor ebx,ebx; mov eax,1; int 0x80", that is exit(0)). It needs no i386 library, so it tells
# before anything is installed whether this kernel starts 32-bit programs (natively, or
# through an emulator registered earlier).
i386_program_runs() {
  local probe
  probe=$(mktemp)
  printf '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00' > "$probe"
  # type EXEC, machine 386, version 1, entry 0x08048054, program headers at 52, header sizes
  printf '\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00' >> "$probe"
  printf '\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00\x00\x00\x00\x00' >> "$probe"
  # one LOAD segment: the whole file at 0x08048000, 93 bytes, read and execute
  printf '\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08' >> "$probe"
  printf '\x5d\x00\x00\x00\x5d\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00' >> "$probe"
  printf '\x31\xdb\xb8\x01\x00\x00\x00\xcd\x80' >> "$probe"
  chmod +x "$probe"
  local status=0
  "$probe" 2> /dev/null || status=$?
  rm -f "$probe"
  return $status
}

need_emulator=0
if ! i386_program_runs; then
  need_emulator=1
  packages+=("${emulator_packages[@]}")
fi

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  echo "setup: enabling the i386 architecture"
  $SUDO dpkg --add-architecture i386
fi

# One query for all installed packages, as name:architecture (a query per package takes seconds here).
native=$(dpkg --print-architecture)
installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}:${Architecture}\n' | awk '$1 == "installed" { print $2 }')
is_installed() {
  case $1 in
    *:*) grep -qxF "$1" <<< "$installed" ;;
    *) grep -qxF -e "$1:$native" -e "$1:all" <<< "$installed" ;;
  esac
}
missing=()
for p in "${packages[@]}"; do
  is_installed "$p" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  # One install for everything: the amd64 and i386 copies of a library must have the same version,
  # so apt may upgrade amd64 packages on the way.
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "setup: all packages present"
fi

if [ $need_emulator -eq 1 ]; then
  # Debian's own qemu registrations leave out i386 on an amd64 machine (they expect the kernel to
  # run it), so the emulator is registered here for i386 executables and shared objects. The
  # registration lives in the kernel: after a restart it is gone while binfmt-support's record stays.
  if [ ! -e "$binfmt_dir/register" ]; then
    $SUDO mount -t binfmt_misc binfmt_misc "$binfmt_dir"
  fi
  if [ ! -e /var/lib/binfmts/qemu-i386 ]; then
    $SUDO update-binfmts --package dieastrulen --install qemu-i386 /usr/bin/qemu-i386 \
      --magic '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00' \
      --mask '\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
  fi
  if [ ! -e "$binfmt_dir/qemu-i386" ]; then
    $SUDO update-binfmts --enable qemu-i386
  fi
  if ! i386_program_runs; then
    echo "***** setup: this kernel refuses 32-bit programs and the i386 emulator could not be registered"
    exit 1
  fi
  echo "setup: i386 programs run through qemu-i386"
fi
