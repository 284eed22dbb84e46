#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test in a private X server of its own: the shipped program's black-box scenarios, and
# what the offscreen platform cannot show, such as a popup list, which it cannot raise.
#
#   inxserver.sh PROGRAM [ARGUMENT ...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xpid=
trap 'kill $xpid 2>/dev/null; rm -rf "$work"' EXIT

# The server names its display only once it listens, so the program never connects too early.
mkfifo "$work/display"
"$here/../../scripts/privatexserver.sh" 3 1280x800x24 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
read -r n <"$work/display" && [ -n "$n" ] || { echo "the X server did not start"; exit 1; }
chmod 700 "$work"
DISPLAY=:$n QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work "$@"
