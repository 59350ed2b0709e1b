#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The program helpers' waits against a stand-in program (a sleep) whose end can be timed:
# an end the test waits for is never a failure, even when it comes between a check that
# still saw the program and the look at whether it runs, or between two such looks; an
# end the test does not wait for fails the test at once with the status, as before. Each
# case runs in its own shell.
set -u
case=${1:-}

if [ -n "$case" ]; then
  scratch=$(mktemp -d)
  . "$(dirname "$0")/program_helpers.sh"
  stand_in_seconds=0.3
  [ "$case" = end-between-looks ] && stand_in_seconds=1
  sleep "$stand_in_seconds" &
  pid=$!
  started_at=$SECONDS
  # A check that sees the program still running, then takes longer than the program has
  # left, as a check on a loaded machine may.
  slow_ended() {
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.6
    return 1
  }
  never() {
    return 1
  }
  # Every look at whether the program runs takes long, as on a loaded machine, so that the
  # program (a sleep of 1 s) ends between two looks of the wait that follow a check.
  slow_looks() {
    kill() {
      [ "$1" = -0 ] && sleep 0.4
      builtin kill "$@"
    }
  }
  case $case in
    end-waited-for) wait_until slow_ended && echo "ended as waited for" ;;
    end-between-looks) slow_looks && wait_until ended && echo "ended as waited for" ;;
    end-not-waited-for) wait_until never ;;
  esac
  exit 0
fi

out=$(DISPLAY=${DISPLAY:-:none} timeout 60 bash "$0" end-waited-for 2>&1)
[ "$out" = "ended as waited for" ] || {
  echo "FAIL: an end the wait was for: '$out'"
  exit 1
}
echo "ok: an end that comes while the wait checks for it ends the wait"
out=$(DISPLAY=${DISPLAY:-:none} timeout 60 bash "$0" end-between-looks 2>&1)
[ "$out" = "ended as waited for" ] || {
  echo "FAIL: an end between two looks at the program: '$out'"
  exit 1
}
echo "ok: an end that comes between two looks at the program ends the wait"
out=$(DISPLAY=${DISPLAY:-:none} timeout 60 bash "$0" end-not-waited-for 2>&1)
[[ "$out" == "FAIL: the program ended with status 0 after "* ]] || {
  echo "FAIL: an end the wait was not for: '$out'"
  exit 1
}
echo "ok: an end the wait is not for fails at once: $out"
