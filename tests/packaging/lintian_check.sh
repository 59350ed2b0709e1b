#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs lintian on Debian packages and fails on any error or warning it reports. The
# findings that the design asks for are overridden, each with its reason, in the
# override files the packages carry (packaging/lintian-overrides*); lintian applies
# those by itself.
# Usage: lintian_check.sh PACKAGE.deb...
set -u
command -v lintian >/dev/null || { echo "FAIL: lintian is not installed (setup.sh installs it)"; exit 1; }
status=0
for deb in "$@"; do
  # lintian warns on standard error when it runs as root; that is not about the package.
  out=$(lintian --fail-on none "$deb" 2>/dev/null)
  found=$(grep -E '^[EW]: ' <<<"$out" || true)
  if [ -n "$found" ]; then
    echo "FAIL: lintian $(basename "$deb"):"
    echo "$found"
    status=1
  else
    echo "ok: lintian $(basename "$deb")${out:+ ($(wc -l <<<"$out") notes below warning level)}"
  fi
done
exit $status
