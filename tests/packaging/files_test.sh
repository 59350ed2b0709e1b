#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The menu entry, the software centre description and the man page pass the
# checkers that desktops, software centres and man use.
# Usage: files_test.sh DESKTOP METAINFO MANPAGE...
set -u
desktop=$1
metainfo=$2
shift 2
status=0

# Passes when the checker succeeds and says nothing but success lines and hints
# (desktop-file-validate hints that Education and Science are both main categories).
check() {
  local what=$1; shift
  local out
  if out=$("$@" 2>&1) && [ -z "$(grep -v -e '^✔' -e '^$' -e ': hint: ' <<<"$out")" ]; then
    echo "ok: $what"
  else
    echo "FAIL: $what"
    echo "$out"
    status=1
  fi
}

check "desktop-file-validate $(basename "$desktop")" desktop-file-validate "$desktop"
check "appstreamcli validate $(basename "$metainfo")" appstreamcli validate --no-net --pedantic "$metainfo"
# man prints its warnings on standard error; the page itself goes to /dev/null.
for manpage in "$@"; do
  check "man --warnings $(basename "$manpage")" sh -c 'man --warnings -l "$1" 2>&1 >/dev/null' man "$manpage"
done
exit $status
