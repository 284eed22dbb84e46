# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the package checks: finds the one package that makepackage.sh made in DIR.
# Usage: . package.sh DIR   (sets $deb)
debs=("$1"/hirei_*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
    echo "FAIL: expected one hirei_*.deb in $1, found: ${debs[*]}"
    exit 1
fi
deb=${debs[0]}
