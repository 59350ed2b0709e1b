#!/usr/bin/env bash
# The real program's first start (no settings.txt) speaks the desktop's language, as the
# locale names it; q then keeps that language in the settings. A settings file's language
# wins over the locale's.
set -u
program=$1
runtime=$2
scratch=$(mktemp -d)
. "$(dirname "$0")/program_helpers.sh"

# Starts the program in a fresh tree with the locale variables given as NAME=VALUE words
# (the others unset), quits it with q and expects the settings' first line $1.
expect_first_language() {
  local expected=$1 dir
  shift
  dir=$(mktemp -d -p "$scratch")
  make_tree "$dir"
  [ -z "${preset:-}" ] || printf '%b' "$preset" >"$dir/settings.txt"
  unset LANG LC_ALL LC_MESSAGES
  local setting
  for setting in "$@"; do export "${setting?}"; done
  start "$dir" || fail "program ended at start ($*)"
  wait_until frame_drawn || fail "no frame drawn within $wait_seconds s ($*)"
  xdotool keydown --window "$id" q
  wait_for_end || fail "q did not end the program ($*)"
  release_key q
  local first
  first=$(head -n 1 "$dir/settings.txt" 2>/dev/null)
  [ "$first" = "$(printf 'LANG\t%s' "$expected")" ] || fail "${*:-no locale variable}: settings begin with '$first', not LANG $expected"
  echo "ok: ${*:-no locale variable}: LANG $expected"
}

expect_first_language FR LANG=fr_FR.UTF-8
expect_first_language ES LANG=es_ES.UTF-8
expect_first_language EN LANG=en_GB.UTF-8
expect_first_language DE LANG=de_AT.UTF-8
expect_first_language DE LANG=C
expect_first_language DE
expect_first_language ES LC_ALL=es_ES.UTF-8 LANG=fr_FR.UTF-8
preset='LANG\tEN\nPLNT\t2\n' expect_first_language EN LANG=fr_FR.UTF-8
exit 0
