#!/usr/bin/env bash
# Runs the program with no X display for each command line that must not open a
# window: standard output must be exactly the expected line, standard error empty
# (a window attempt without a display makes GLUT complain there), status 0.
set -u
program=$1
failures=0

check() {
  local expected=$1; shift
  local out err status
  out=$(mktemp); err=$(mktemp)
  env -u DISPLAY -u WAYLAND_DISPLAY ${DIEASTRULEN_EMULATOR:-} "$program" "$@" >"$out" 2>"$err"
  status=$?
  if [ "$status" -ne 0 ] || [ "$(cat "$out")" != "$expected" ] || [ -s "$err" ] \
     || [ "$(tail -c 1 "$out" | od -An -c | tr -d ' ')" != '\n' ]; then
    echo "FAIL: args [$*]: status $status, stdout [$(cat "$out")], stderr [$(cat "$err")]"
    failures=$((failures + 1))
  else
    echo "ok: args [$*]"
  fi
  rm -f "$out" "$err"
}

version="dieastrulen: Version 1.1"
usage="usage: dieastrulen <-version> <-fullscreen>"

check "$version" -version
check "$version" -version anything
check "$version" -fullscreen -version
check "$usage" -fullscreen -fullscreen
check "$usage" one two
check "$usage" one two three

exit "$failures"
