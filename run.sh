#!/usr/bin/env bash
# Builds dieastrulen and starts it in its runtime folder (the program reads its
# data relative to the working directory). Arguments go on to the program.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release -DDIEASTRULEN_TESTS=OFF -DDIEASTRULEN_BENCH=OFF > /dev/null
cmake --build "$top/build" -j "$(nproc)"
cd "$top/build/run"
exec ./dieastrulen "$@"
