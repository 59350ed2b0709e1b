#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Makes the Debian packages from the build tree into a scratch folder and checks what
# they hold: dieastrulen (the program, the build's architecture, dependencies found
# from the program's libraries and the data package at exactly its version) and
# dieastrulen-data (architecture all, the data named by the baked-file list and the
# source's resource files, nothing else of the runtime folder: a stray file and an
# author's edit placed there for the run stay out); files only below /usr with the usual
# owners and modes; copyright and changelog in each; lintian finds nothing.
# Usage: package_test.sh BUILD SOURCE VERSION
set -u
build=$1
source_dir=$2
version=$3
run=$build/run
scratch=$(mktemp -d)
stray=$run/Resource/stray-file-of-the-package-test.r3d~
edited=$run/Resource/farben.r3d

fail() {
  echo "FAIL: $*"
  exit 1
}

restore() {
  rm -f "$stray"
  [ -f "$scratch/farben.r3d" ] && cp -p "$scratch/farben.r3d" "$edited"
  rm -rf "$scratch"
}
trap restore EXIT

# The package's architecture follows the program that was built, not the machine.
case $(file -b "$run/dieastrulen") in
*"ELF 64-bit"*x86-64*) arch=amd64 ;;
*"ELF 32-bit"*80386*) arch=i386 ;;
*) arch=$(dpkg --print-architecture) ;;
esac

# Things in the runtime folder that are not the program's data: an editor's backup and
# an edit of a resource file's copy (the test runs alone; both are undone at its end).
cp -p "$edited" "$scratch/farben.r3d"
printf 'stray\n' >"$stray"
printf '# an edit in the runtime folder\n' >>"$edited"

(cd "$build" && cpack -G DEB -B "$scratch/out") >"$scratch/cpack.txt" 2>&1 || { cat "$scratch/cpack.txt"; fail "cpack failed"; }
deb=$scratch/out/dieastrulen_${version}_$arch.deb
data_deb=$scratch/out/dieastrulen-data_${version}_all.deb
[ -f "$deb" ] && [ -f "$data_deb" ] || { ls "$scratch/out"; fail "no dieastrulen_${version}_$arch.deb and dieastrulen-data_${version}_all.deb"; }
echo "ok: $(basename "$deb"), $(basename "$data_deb")"

# ---- control fields ------------------------------------------------------------------------
field() { dpkg-deb --field "$1" "$2"; }
for d in "$deb" "$data_deb"; do
  name=$(basename "$d")
  [ "$(field "$d" Version)" = "$version" ] || fail "$name: Version is '$(field "$d" Version)'"
  case $(field "$d" Section) in science | education) ;; *) fail "$name: Section is '$(field "$d" Section)'" ;; esac
  [ "$(field "$d" Priority)" = optional ] || fail "$name: Priority is '$(field "$d" Priority)'"
  [ -n "$(field "$d" Description | sed -n 2p)" ] || fail "$name: no long description"
  [ -n "$(field "$d" Maintainer)" ] || fail "$name: no Maintainer"
done
[ "$(field "$deb" Package)" = dieastrulen ] || fail "Package is '$(field "$deb" Package)'"
[ "$(field "$deb" Architecture)" = "$arch" ] || fail "Architecture is '$(field "$deb" Architecture)'"
[ "$(field "$data_deb" Package)" = dieastrulen-data ] || fail "data Package is '$(field "$data_deb" Package)'"
[ "$(field "$data_deb" Architecture)" = all ] || fail "data Architecture is '$(field "$data_deb" Architecture)'"
# The program of another architecture (i386 on amd64) can depend on it only so.
[ "$(field "$data_deb" Multi-Arch)" = foreign ] || fail "data Multi-Arch is '$(field "$data_deb" Multi-Arch)'"
depends=$(field "$deb" Depends)
# Dependencies one a line, alternatives split, and their names alone.
depends_lines=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/ *$//')
depends_names=$(sed 's/(.*//; s/ //g' <<<"$depends_lines")
grep -q -x "dieastrulen-data (= $version)" <<<"$depends_lines" || fail "Depends lacks dieastrulen-data (= $version): $depends"
for lib in libc6 libstdc++6 libopengl0 libglu1-mesa libglut3.12 libpng16-16; do
  grep -q -x "$lib" <<<"$depends_names" || fail "Depends lacks $lib: $depends"
done
# The x86-64 program has the JPEG library inside; a shared one must be a dependency.
if objdump -p "$run/dieastrulen" | grep -q 'NEEDED *libjpeg'; then
  grep -q -x libjpeg62-turbo <<<"$depends_names" || fail "the program needs libjpeg but Depends lacks it: $depends"
fi
# A JPEG library linked in is shipped: its licences go into the copyright file.
if nm "$run/dieastrulen" | grep -q ' T jpeg_CreateDecompress$'; then
  grep -q -x 'License: IJG and BSD-3-clause and Zlib' "$source_dir/packaging/copyright" ||
    fail "the program carries libjpeg inside, but packaging/copyright has no paragraph of libjpeg-turbo's licences"
fi
echo "ok: control: $arch and all, Depends: $depends"

# ---- contents ------------------------------------------------------------------------------
contents=$(dpkg-deb --contents "$deb")
data_contents=$(dpkg-deb --contents "$data_deb")
for c in "$contents" "$data_contents"; do
  outside=$(awk '{print $6}' <<<"$c" | grep -v -e '^\./$' -e '^\./usr/' || true)
  [ -z "$outside" ] || fail "files outside /usr: $outside"
  owners=$(awk '{print $2}' <<<"$c" | sort -u)
  [ "$owners" = root/root ] || fail "owners other than root/root: $owners"
  bad_dirs=$(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" {print $6}' <<<"$c")
  [ -z "$bad_dirs" ] || fail "folders not drwxr-xr-x: $bad_dirs"
done
mode_of() { awk -v p="./usr/$2" '$6 == p {print $1}' <<<"$1"; }
for f in bin/dieastrulen bin/dieastrulen-check lib/dieastrulen/dieastrulen; do
  [ "$(mode_of "$contents" "$f")" = -rwxr-xr-x ] || fail "/usr/$f has mode '$(mode_of "$contents" "$f")'"
done
for f in share/applications/dieastrulen.desktop share/metainfo/dieastrulen.metainfo.xml \
         share/man/man1/dieastrulen.1.gz share/man/man1/dieastrulen-check.1.gz share/doc/dieastrulen/copyright \
         share/doc/dieastrulen/changelog.gz share/lintian/overrides/dieastrulen share/icons/hicolor/256x256/apps/dieastrulen.png; do
  [ "$(mode_of "$contents" "$f")" = -rw-r--r-- ] || fail "/usr/$f missing or mode '$(mode_of "$contents" "$f")'"
done
grep -q ' \./usr/share/dieastrulen/' <<<"$contents" && fail "the program's package holds data of /usr/share/dieastrulen"

# The data package holds exactly the baked files, the source's resource files and
# CREDITS.txt below share/dieastrulen, and its own doc and lintian files.
data_files=$(awk '$1 !~ /^d/ {print $6}' <<<"$data_contents" | sort)
expected=$( (grep -v -e '^#' -e '^$' "$source_dir/data/baked-files.txt"
             cd "$source_dir/data" && ls Resource/*.r3d && echo CREDITS.txt) | sed 's|^|./usr/share/dieastrulen/|'
           printf '%s\n' ./usr/share/doc/dieastrulen-data/copyright ./usr/share/doc/dieastrulen-data/changelog.gz \
             ./usr/share/lintian/overrides/dieastrulen-data)
expected=$(sort <<<"$expected")
[ "$data_files" = "$expected" ] || fail "the data package's files differ from the lists: $(diff <(echo "$expected") <(echo "$data_files"))"
for f in share/dieastrulen/CREDITS.txt share/dieastrulen/Resource/resource0.r3d share/dieastrulen/astrulen/erde.jpg; do
  [ "$(mode_of "$data_contents" "$f")" = -rw-r--r-- ] || fail "/usr/$f missing or mode '$(mode_of "$data_contents" "$f")'"
done
echo "ok: $(wc -l <<<"$contents") and $(wc -l <<<"$data_contents") entries, all below /usr, root-owned, usual modes;" \
  "the data are the listed files, without the runtime folder's stray file"

dpkg-deb -x "$deb" "$scratch/root"
dpkg-deb -x "$data_deb" "$scratch/root"
cmp -s "$scratch/root/usr/share/dieastrulen/Resource/farben.r3d" "$source_dir/data/Resource/farben.r3d" \
  || fail "the packaged farben.r3d is not the source's: the runtime folder's edit went in"
for p in dieastrulen dieastrulen-data; do
  cmp -s "$scratch/root/usr/share/doc/$p/copyright" "$source_dir/packaging/copyright" || fail "$p: copyright differs from packaging/copyright"
  head -n 1 < <(gzip -dc "$scratch/root/usr/share/doc/$p/changelog.gz") | grep -q "^dieastrulen ($version) " \
    || fail "$p: the changelog's first entry is not version $version"
done
program_file=$(file -b "$scratch/root/usr/lib/dieastrulen/dieastrulen")
grep -q 'stripped' <<<"$program_file" && ! grep -q 'not stripped' <<<"$program_file" || fail "the packaged program is not stripped"
echo "ok: the source's resource files, copyright and changelog in each package, stripped program"

bash "$(dirname "$0")/lintian_check.sh" "$deb" "$data_deb" || fail "lintian"
exit 0
