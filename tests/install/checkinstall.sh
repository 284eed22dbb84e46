#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built tree into a throw-away prefix and checks what a desktop needs to offer
# the program: the executable, a valid desktop entry that names it, and its icon at every size.
# Usage: checkinstall.sh BUILD_DIR
set -u

build=${1:?usage: checkinstall.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! cmake --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1; then
    cat "$prefix/install.log"
    echo "FAIL: cmake --install did not succeed"
    exit 1
fi

[[ -f $prefix/bin/hirei && -x $prefix/bin/hirei ]] || fail "bin/hirei is missing or not executable"

desktop=$prefix/share/applications/hirei.desktop
if [[ -f $desktop ]]; then
    report=$(desktop-file-validate "$desktop" 2>&1)
    status=$?
    [[ $status -eq 0 && -z $report ]] || fail "desktop-file-validate (exit $status): $report"
    # The entry must start the installed program and show the installed icon.
    grep -qx 'Exec=hirei' "$desktop" || fail "the desktop entry does not run hirei"
    grep -qx 'Icon=hirei' "$desktop" || fail "the desktop entry does not show the hirei icon"
else
    fail "share/applications/hirei.desktop is missing"
fi

icons=$prefix/share/icons/hicolor
svg=$icons/scalable/apps/hirei.svg
if [[ -f $svg ]]; then
    grep -q '<svg' "$svg" || fail "scalable/apps/hirei.svg holds no <svg> element"
else
    fail "scalable/apps/hirei.svg is missing"
fi

# Reads a big-endian 32-bit number at a byte offset of a file.
be32() {
    local b
    read -r -a b < <(od -An -tu1 -j "$2" -N4 "$1")
    echo $(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))
}

for n in 16 32 48 64 128 256; do
    png=$icons/${n}x${n}/apps/hirei.png
    if [[ ! -f $png ]]; then
        fail "${n}x${n}/apps/hirei.png is missing"
        continue
    fi
    # The signature, then the IHDR chunk whose first fields are the width and the height.
    signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
    chunk=$(od -An -c -j12 -N4 "$png" 2>/dev/null | tr -d ' \n')
    if [[ $signature != 89504e470d0a1a0a || $chunk != IHDR ]]; then
        fail "${n}x${n}/apps/hirei.png is not a PNG file"
        continue
    fi
    width=$(be32 "$png" 16)
    height=$(be32 "$png" 20)
    [[ $width -eq $n && $height -eq $n ]] || fail "${n}x${n}/apps/hirei.png is ${width}x${height}"
done

if ((failures > 0)); then
    echo "$failures problem(s) in the installed tree"
    exit 1
fi
echo "installed tree is complete"
