#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The release's version and date, written once in the CMake project, are the same
# wherever a user meets them: the program's -version line, the man pages, the software
# centre description, the changelog, and the about box's title line, which is part of
# the hand-edited resource files and so is checked here rather than generated.
# (The packages' Version field is checked by package_test.sh.)
# Usage: release_test.sh BUILD SOURCE VERSION DATE
set -u
build=$1
source_dir=$2
version=$3
date=$4
status=0

expect() {
  local what=$1 wanted=$2 got=$3
  if [ "$got" = "$wanted" ]; then
    echo "ok: $what: $got"
  else
    echo "FAIL: $what: '$got', expected '$wanted'"
    status=1
  fi
}

expect "dieastrulen -version" "dieastrulen: Version $version" "$(cd "$build/run" && ./dieastrulen -version)"
for page in dieastrulen dieastrulen-check; do
  expect "$page.1 title line" "\"$date\" \"dieastrulen $version\"" \
    "$(sed -n 's/^\.TH [^ ]* 1 \(".*" ".*"\) "User Commands"$/\1/p' "$build/packaging/$page.1")"
done
expect "man page's version line" "1" "$(grep -c -F "\"dieastrulen: Version $version\"" "$build/packaging/dieastrulen.1")"
expect "metainfo release" "<release version=\"$version\" date=\"$date\"/>" \
  "$(grep -o '<release [^>]*>' "$build/packaging/dieastrulen.metainfo.xml")"
expect "changelog entry" "dieastrulen ($version) $(date -u -R -d "$date")" \
  "$(sed -n '1s/ unstable.*//p' "$build/packaging/changelog") $(sed -n 's/^ -- .*>  //p' "$build/packaging/changelog")"
# The about box's first line, in each language it has.
about=$(grep -P '^TEXT\t[A-Z]+\tDie Astrulen ' "$source_dir/data/Resource/programminfo.r3d" | cut -f3 | sort -u)
expect "about box title" "Die Astrulen $version" "$about"
exit $status
