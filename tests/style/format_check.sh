#!/usr/bin/env bash
# Fails when clang-format, with the project's .clang-format, would change any C++
# source file, and names each such file. The files are those git tracks; in a tree
# without git (a source archive) every .cpp and .h below the source folders.
set -u
top=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$top" || exit 1
if git -C "$top" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  mapfile -t files < <(git -C "$top" ls-files -- '*.cpp' '*.h')
else
  mapfile -t files < <(find app base bench g3d gl graflib tests tools -name '*.cpp' -o -name '*.h' | sort)
fi
[ ${#files[@]} -gt 0 ] || { echo "***** no C++ files found below $top"; exit 1; }
bad=()
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  clang-format --style=file --dry-run -Werror "$f" > /dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
  echo "***** not formatted as .clang-format says (clang-format -i FILE mends it):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "ok: ${#files[@]} files formatted"
