#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Makes the source archive dieastrulen-<version>.tar.gz of the files that git tracks in
# the commit checked out (HEAD), below one folder dieastrulen-<version>/. The version is
# the CMake project's. Everything the README's commands need is tracked, so the archive
# builds and tests without git.
# Usage: bash packaging/make_source_archive.sh [OUTPUT-FOLDER]   (default: the current folder)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-.}" && cd "${1:-.}" && pwd)
version=$(sed -n 's/^project(dieastrulen VERSION \([0-9.]*\) .*/\1/p' "$top/CMakeLists.txt")
[ -n "$version" ] || { echo "***** no version in the project line of $top/CMakeLists.txt"; exit 1; }
if [ -n "$(git -C "$top" status --porcelain --untracked-files=no)" ]; then
  echo "note: the archive holds the last commit, not the uncommitted changes"
fi
name=dieastrulen-$version
git -C "$top" archive --format=tar --prefix="$name/" HEAD | gzip -9 -n >"$out/$name.tar.gz"
echo "$out/$name.tar.gz"
