#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks the Debian package into a throw-away root and starts the unpacked program headless.
# A test-only Qt plugin waits for its first frame, reports it and closes the window; the program
# must then end by itself with exit status 0 and nothing on stderr.
# Usage: firstframe.sh PACKAGE_DIR PLUGIN_DIR
set -u
. "$(dirname "$0")/package.sh" "$1"
plugins=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

dpkg -x "$deb" "$work/root"
env QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=firstframe \
    XDG_RUNTIME_DIR="$work/runtime" timeout 60 "$work/root/usr/bin/hirei" \
    >"$work/stdout" 2>"$work/stderr"
status=$?
cat "$work/stdout"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
case $status in
    0) ;;
    124) fail "still running 60 s after start: no first frame, or the close did not end it" ;;
    *) fail "exit status $status" ;;
esac
# The main window, by its size and the lesson its title names.
pattern='^first frame: 1024x687, ([0-9]+) colours, title "４\.比例と反比例.*"$'
if [[ $(cat "$work/stdout") =~ $pattern ]]; then
    # The initial screen: the landscape, the track, the grid and the controls, not a blank window.
    ((BASH_REMATCH[1] >= 16)) || fail "the first frame shows only ${BASH_REMATCH[1]} colours"
else
    fail "no first frame of the 1024x687 window was reported"
fi
[[ -s $work/stderr ]] && fail "stderr was not empty: $(cat "$work/stderr")"

((failures == 0)) || exit 1
echo "the unpacked hirei showed its first frame and closed"
