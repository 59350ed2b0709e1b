#!/usr/bin/env bash
# Makes the Debian package from the build tree into a scratch folder and checks what
# it holds: name and architecture from the built program, the control fields with
# dependencies found from the program's libraries, files only below /usr with the
# usual owners and modes, and the copyright file with the data's licences.
set -u
build=$1
source_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

# The package's architecture follows the program that was built, not the machine.
case $(file -b "$build/run/dieastrulen") in
*"ELF 64-bit"*x86-64*) arch=amd64 ;;
*"ELF 32-bit"*80386*) arch=i386 ;;
*) arch=$(dpkg --print-architecture) ;;
esac

(cd "$build" && cpack -G DEB -B "$scratch/out") >"$scratch/cpack.txt" 2>&1 || { cat "$scratch/cpack.txt"; fail "cpack failed"; }
deb=$scratch/out/dieastrulen_1.1_$arch.deb
[ -f "$deb" ] || { ls "$scratch/out"; fail "no dieastrulen_1.1_$arch.deb"; }
echo "ok: $(basename "$deb")"

info=$(dpkg-deb --info "$deb")
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = dieastrulen ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = 1.1 ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
depends=$(field Depends)
# Package names alone, one a line, alternatives included.
depends_names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g')
for lib in libc6 libstdc++6 libopengl0 libglu1-mesa libglut3.12; do
  grep -q -x "$lib" <<<"$depends_names" || fail "Depends lacks $lib: $depends"
done
# The x86-64 program has the JPEG library inside; a shared one must be a dependency.
if objdump -p "$build/run/dieastrulen" | grep -q 'NEEDED *libjpeg'; then
  grep -q -x libjpeg62-turbo <<<"$depends_names" || fail "the program needs libjpeg but Depends lacks it: $depends"
fi
[ -n "$(field Description | sed -n 2p)" ] || fail "no long description"
[ -n "$(field Maintainer)" ] && [ -n "$(field Section)" ] || fail "Maintainer or Section missing"
echo "ok: control: $arch, Depends: $depends"

contents=$(dpkg-deb --contents "$deb")
outside=$(awk '{print $6}' <<<"$contents" | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
owners=$(awk '{print $2}' <<<"$contents" | sort -u)
[ "$owners" = root/root ] || fail "owners other than root/root: $owners"
mode_of() { awk -v p="./usr/$1" '$6 == p {print $1}' <<<"$contents"; }
for f in bin/dieastrulen bin/dieastrulen-check lib/dieastrulen/dieastrulen; do
  [ "$(mode_of "$f")" = -rwxr-xr-x ] || fail "/usr/$f has mode '$(mode_of "$f")'"
done
for f in share/applications/dieastrulen.desktop share/metainfo/dieastrulen.metainfo.xml \
         share/man/man1/dieastrulen.1.gz share/doc/dieastrulen/copyright share/dieastrulen/CREDITS.txt \
         share/dieastrulen/Resource/resource0.r3d share/dieastrulen/astrulen/erde.jpg \
         share/icons/hicolor/256x256/apps/dieastrulen.png; do
  [ "$(mode_of "$f")" = -rw-r--r-- ] || fail "/usr/$f missing or mode '$(mode_of "$f")'"
done
bad_dirs=$(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" {print $6}' <<<"$contents")
[ -z "$bad_dirs" ] || fail "folders not drwxr-xr-x: $bad_dirs"
echo "ok: $(wc -l <<<"$contents") entries, all below /usr, root-owned, usual modes"

dpkg-deb -x "$deb" "$scratch/root"
cmp -s "$scratch/root/usr/share/doc/dieastrulen/copyright" "$source_dir/packaging/copyright" || fail "copyright differs from packaging/copyright"
file -b "$scratch/root/usr/lib/dieastrulen/dieastrulen" | grep -q 'stripped' && ! file -b "$scratch/root/usr/lib/dieastrulen/dieastrulen" | grep -q 'not stripped' \
  || fail "the packaged program is not stripped"
echo "ok: copyright and stripped program"
exit 0
