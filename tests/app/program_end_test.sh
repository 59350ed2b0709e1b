#!/usr/bin/env bash
# The program helpers against a program that dies mid-run: the real program is started, draws
# its first frame and is then ended by a signal, as a crash would end it. Each kind of step a
# test takes next (a screenshot, a key, a wait for new frames, a look at the window's size)
# must fail within seconds, in one line naming the signal, and nothing may wait for ever.
# Every step runs in its own shell, started here with a time limit.
set -u
program=$1
runtime=$2
step=${3:-}

if [ -n "$step" ]; then
  scratch=$(mktemp -d)
  # No core file: the signal stands for a crash, and a core of the GL program takes long to write.
  ulimit -c 0
  . "$(dirname "$0")/program_helpers.sh"
  # A sanitizer would catch the signal and end the program with its own status.
  export ASAN_OPTIONS="$ASAN_OPTIONS:handle_segv=0"
  make_tree "$scratch/run"
  start "$scratch/run"
  wait_until frame_drawn || fail "no frame drawn within $wait_seconds s"
  echo "signalled at $(date +%s)"
  kill -SEGV "$pid"
  # The step comes after the crash is complete: the process is gone, its window with it.
  wait_until ended
  case $step in
    screenshot) import -window "$id" png:- >/dev/null ;;
    key) xdotool key --window "$id" s ;;
    frames) wait_for_new_frames 2 ;;
    geometry) xwininfo -id "$id" >/dev/null ;;
  esac
  echo "FAIL: the step '$step' went on after the program had ended"
  exit 0
fi

failures=0
for step in screenshot key frames geometry; do
  # The start and the first frame take their time (minutes when emulated); the step after the
  # signal must end the run within a few seconds.
  out=$(timeout 600 bash "$0" "$program" "$runtime" "$step" 2>&1)
  status=$?
  signalled=$(sed -n 's/^signalled at //p' <<<"$out")
  took=$(($(date +%s) - ${signalled:-0}))
  line=$(grep -m 1 '^FAIL: ' <<<"$out")
  if [ "$status" -eq 1 ] && [ "$took" -le 10 ] &&
    [[ "$line" =~ ^FAIL:\ the\ program\ ended\ with\ signal\ 11\ \(SEGV\)\ after\ [0-9]+\ s$ ]]; then
    echo "ok: $step after a crash: '$line', $took s after the signal"
  else
    echo "FAIL: $step after a crash: status $status, $took s after the signal, first line '$line', output:"
    echo "$out"
    failures=$((failures + 1))
  fi
done
exit "$failures"
