#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's own checks of the package: any error fails; warnings and notes are shown in the log.
# Usage: lintian.sh PACKAGE_DIR
set -u
. "$(dirname "$0")/package.sh" "$1"
lintian --fail-on error --display-info "$deb"
status=$?
[[ $status -eq 0 ]] || { echo "FAIL: lintian found errors (exit $status)"; exit 1; }
echo "lintian: no errors in $(basename "$deb")"
