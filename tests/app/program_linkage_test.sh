#!/usr/bin/env bash
# Checks the built program as a deliverable: its machine, the libraries it needs and where the
# dynamic loader finds them, and how the JPEG library is linked.
#   program_linkage_test.sh PROGRAM i386|x86-64 static|shared
# x86-64 delivery: the JPEG library inside the program. i386 delivery: libjpeg.so.62 from the i386
# library folder. Both load Debian 12's freeglut, libglut.so.3.12, and the shared PNG library,
# libpng16.so.16, for the pictures they save.
set -u
program=$1
machine=$2
jpeg=$3
failures=0

case $machine in
  i386)
    file_pattern='ELF 32-bit LSB .*Intel 80386'
    loader=/lib/ld-linux.so.2
    libdir='(/usr)?/lib/i386-linux-gnu'
    ;;
  x86-64)
    file_pattern='ELF 64-bit LSB .*x86-64'
    loader=/lib64/ld-linux-x86-64.so.2
    libdir='(/usr)?/lib/x86_64-linux-gnu'
    ;;
  *)
    echo "FAIL: unknown machine '$machine'"
    exit 1
    ;;
esac

check() {
  local what=$1 status=$2
  if [ "$status" -eq 0 ]; then
    echo "ok: $what"
  else
    echo "FAIL: $what"
    failures=$((failures + 1))
  fi
}

kind=$(file -b "$program")
echo "file: $kind"
grep -Eq "$file_pattern" <<< "$kind"
check "file says $machine ($file_pattern)" $?

needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
echo "needed: $(tr '\n' ' ' <<< "$needed")"
# The loader of the program's own machine resolves what it needs, as at start-up.
listing=$("$loader" --list "$program" 2>&1)
echo "$loader --list:"
echo "$listing"

grep -Eq "^[[:space:]]*libglut\.so\.3\.12 => $libdir/libglut\.so\.3\.12 " <<< "$listing"
check "libglut.so.3.12 from $libdir" $?

grep -qx 'libpng16.so.16' <<< "$needed"
check "libpng16.so.16 among the needed libraries" $?
grep -Eq "^[[:space:]]*libpng16\.so\.16 => $libdir/libpng16\.so\.16 " <<< "$listing"
check "libpng16.so.16 from $libdir" $?

if [ "$jpeg" = shared ]; then
  grep -qx 'libjpeg.so.62' <<< "$needed"
  check "libjpeg.so.62 among the needed libraries" $?
  grep -Eq "^[[:space:]]*libjpeg\.so\.62 => $libdir/libjpeg\.so\.62 " <<< "$listing"
  check "libjpeg.so.62 from $libdir" $?
else
  ! grep -q 'libjpeg' <<< "$needed"
  check "no libjpeg among the needed libraries" $?
  # Defined (T) code symbols of the decoder and encoder the codec drives.
  defined=$(nm --defined-only "$program" | awk '$2 == "T" && $3 ~ /^jpeg_/ { print $3 }')
  for symbol in jpeg_CreateDecompress jpeg_read_header jpeg_read_scanlines jpeg_CreateCompress \
                jpeg_write_scanlines jpeg_std_error; do
    grep -qx "$symbol" <<< "$defined"
    check "$symbol defined in the program" $?
  done
fi

exit "$failures"
