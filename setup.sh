#!/usr/bin/env bash
# Installs from Debian's packages everything that building, testing and running dieastrulen needs: the
# x86-64 program and the i386 program (Debian multiarch, architecture i386). On a kernel that refuses
# 32-bit programs it also registers qemu-user's i386 emulator, so that i386 programs start as if native
# (only there: a probe tells first). `bash setup.sh --check-i386` only reports whether i386 programs run,
# natively or emulated, and ends with status 1 when they do not.
# Idempotent: packages already present are skipped, so a second run takes a moment only.
set -euo pipefail

packages=(
  cmake g++ make pkg-config file
  freeglut3-dev libglu1-mesa-dev libgl-dev libgl1-mesa-dri libx11-dev
  libjpeg62-turbo-dev libjpeg-turbo-progs
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick
  clang libclang-rt-14-dev clang-format
  libfreetype-dev fonts-dejavu-core openuniverse-common
  libpng-dev desktop-file-utils appstream man-db dpkg-dev
  liberfa-dev python3-ephem
  lintian
  # The i386 build: the 32-bit compiler runtime and the i386 libraries it links and its tests load.
  g++-multilib
  freeglut3-dev:i386 libglu1-mesa-dev:i386 libgl-dev:i386 libgl1-mesa-dri:i386
  libjpeg62-turbo-dev:i386 libgtest-dev:i386 libfreetype-dev:i386
  libpng-dev:i386 libx11-dev:i386 liberfa-dev:i386
)
emulator_packages=(qemu-user binfmt-support)

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive

binfmt_dir=/proc/sys/fs/binfmt_misc
top=$(cd "$(dirname "$0")" && pwd)

# The first folder where a program may be started: a copy of a native program (/bin/true) must
# run there. /tmp and the others are often mounted noexec, and an i386 program that cannot start
# there says nothing about the kernel.
exec_folder=""
find_exec_folder() {
  local dir copy
  for dir in "$top" "${TMPDIR:-}" /tmp /var/tmp /dev/shm; do
    [ -n "$dir" ] && [ -d "$dir" ] && [ -w "$dir" ] || continue
    copy=$(mktemp -p "$dir" .dieastrulen-probe.XXXXXX 2> /dev/null) || continue
    if cp /bin/true "$copy" 2> /dev/null && chmod +x "$copy" && "$copy" 2> /dev/null; then
      rm -f "$copy"
      exec_folder=$dir
      return 0
    fi
    rm -f "$copy"
  done
  return 1
}

# A complete static i386 program of 93 bytes (ELF header, one program header, then
# "xor ebx,ebx; mov eax,1; int 0x80", that is exit(0)). It needs no i386 library, so it tells
# before anything is installed whether this kernel starts 32-bit programs (natively, or
# through an emulator registered earlier). It is written into the folder find_exec_folder found.
i386_program_runs() {
  local probe
  probe=$(mktemp -p "$exec_folder" .dieastrulen-i386-probe.XXXXXX)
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

# Emulated when qemu's handler for i386 programs is registered and on: the kernel then hands
# them to it even where it could run them itself.
i386_emulated() {
  grep -qx enabled "$binfmt_dir/status" 2> /dev/null && grep -qx enabled "$binfmt_dir/qemu-i386" 2> /dev/null
}

report_i386() {
  if i386_emulated; then
    echo "setup: i386 programs run emulated (qemu-i386; probe run in $exec_folder)"
  else
    echo "setup: i386 programs run natively (probe run in $exec_folder)"
  fi
}

if ! find_exec_folder; then
  echo "***** setup: no folder lets programs start (tried $top, ${TMPDIR:-\$TMPDIR unset}, /tmp, /var/tmp," \
    "/dev/shm: each mounted noexec or not writable), so whether this kernel runs i386 programs cannot be told"
  exit 1
fi

need_emulator=0
if i386_program_runs; then
  report_i386
else
  echo "setup: this kernel refuses 32-bit programs (probe run in $exec_folder): the i386 emulator is needed"
  need_emulator=1
  packages+=("${emulator_packages[@]}")
fi

# --check-i386: only tell whether i386 programs run, and how; nothing is installed or registered.
if [ "${1:-}" = "--check-i386" ]; then
  exit $need_emulator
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
  report_i386
fi
