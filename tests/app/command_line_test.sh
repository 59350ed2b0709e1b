#!/usr/bin/env bash
# Runs the program with no X display for each command line that must not open a
# window: standard output must be exactly the expected line, standard error empty
# (a window attempt without a display makes GLUT complain there), and the status the
# one of that end: 0 for the version, 2 for the usage line. Then a command line that
# does ask for the window: without a display the interface cannot start, status 1.
set -u
program=$1
failures=0

# check STATUS STDOUT ARGS...
check() {
  local expected_status=$1 expected=$2; shift 2
  local out err status
  out=$(mktemp); err=$(mktemp)
  env -u DISPLAY -u WAYLAND_DISPLAY ${DIEASTRULEN_EMULATOR:-} "$program" "$@" >"$out" 2>"$err"
  status=$?
  if [ "$status" -ne "$expected_status" ] || [ "$(cat "$out")" != "$expected" ] || [ -s "$err" ] \
     || [ "$(tail -c 1 "$out" | od -An -c | tr -d ' ')" != '\n' ]; then
    echo "FAIL: args [$*]: status $status (expected $expected_status), stdout [$(cat "$out")], stderr [$(cat "$err")]"
    failures=$((failures + 1))
  else
    echo "ok: args [$*]: status $status"
  fi
  rm -f "$out" "$err"
}

version="dieastrulen: Version 1.1"
usage="usage: dieastrulen <-version> <-fullscreen>"

check 0 "$version" -version
check 0 "$version" -version anything
check 0 "$version" -fullscreen -version
check 2 "$usage" -fullscreen -fullscreen
check 2 "$usage" one two
check 2 "$usage" one two three

# The window cannot open: GLUT says why on standard error and the program ends with
# the fault status, having written nothing itself.
for args in "" "-fullscreen"; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY ${DIEASTRULEN_EMULATOR:-} "$program" $args 2>/dev/null)
  status=$?
  if [ "$status" -ne 1 ] || [ -n "$out" ]; then
    echo "FAIL: args [$args] without a display: status $status (expected 1), stdout [$out]"
    failures=$((failures + 1))
  else
    echo "ok: args [$args] without a display: status 1"
  fi
done

exit "$failures"
