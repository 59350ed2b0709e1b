#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs lintian on Debian packages and fails on any error or warning it reports. The
# findings that the design asks for are overridden, each with its reason, in the
# override files the packages carry (packaging/lintian-overrides*); lintian applies
# those by itself.
# A run of lintian that fails in itself fails the check as well: lintian ends with
# status 2 when it found a tag named by --fail-on (here errors and warnings) and with
# status 1 on a run-time error, such as a package it cannot unpack, which it skips
# with a message on standard error. It also ends with 2 for a file it cannot read, so
# status 2 counts as findings only when lintian printed them.
# Usage: lintian_check.sh PACKAGE.deb...
set -u
command -v lintian >/dev/null || { echo "FAIL: lintian is not installed (setup.sh installs it)"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for deb in "$@"; do
  name=$(basename "$deb")
  lintian --fail-on error,warning "$deb" >"$scratch/out.txt" 2>"$scratch/err.txt"
  lintian_status=$?
  out=$(cat "$scratch/out.txt")
  found=$(grep -E '^[EW]: ' <<<"$out" || true)
  # lintian warns on standard error when it runs as root; that is not about the package.
  err=$(grep -v -x 'running with root privileges is not recommended!' "$scratch/err.txt" || true)
  if [ $lintian_status -eq 0 ] && [ -z "$found" ]; then
    echo "ok: lintian $name${out:+ ($(wc -l <<<"$out") notes below warning level)}"
  elif [ $lintian_status -eq 2 ] && [ -n "$found" ]; then
    echo "FAIL: lintian $name:"
    echo "$found"
    status=1
  else
    echo "FAIL: lintian $name did not run through (status $lintian_status):"
    echo "${err:-$out}"
    status=1
  fi
done
exit $status
