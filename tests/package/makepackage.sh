#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package of a built tree afresh, as the README tells: cpack -G DEB.
# Usage: makepackage.sh CPACK BUILD_DIR PACKAGE_DIR
set -euo pipefail
cpack=$1 build=$2 out=$3
rm -rf "$out"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out"
ls "$out"/hirei_*.deb
