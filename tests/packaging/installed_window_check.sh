#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Starts the installed launcher dieastrulen (found on PATH) under the current X display
# from the root folder, waits for its first drawn frame and quits it with q. Fails when
# no window or no frame comes, when the program reports an error other than the first
# start's missing settings file, or when it does not end after q.
set -u
scratch=$(mktemp -d)
program=$(command -v dieastrulen)
. "$(dirname "$0")/../app/program_helpers.sh"

start / || fail "the installed program ended before its window appeared"
wait_until frame_drawn || fail "no frame drawn within $wait_seconds s"
require_running
# The window is gone while the key is still being sent: xdotool may complain.
xdotool key --window "$id" q 2>/dev/null || true
wait_until ended || fail "q did not end the program within $wait_seconds s"
wait "$pid"
pid=""
errors=$(grep '^\*\*\*\*\*' "$scratch/out.txt" | grep -v -x '\*\*\*\*\* cannot open \./settings\.txt' || true)
[ -z "$errors" ] || fail "error lines: $errors"
echo "ok: the installed program drew its window and quit with q"
