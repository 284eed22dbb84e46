#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The one way the project's tests and benchmarks start an X server of their own.
#
#   privatexserver.sh FD WIDTHxHEIGHTxDEPTH [XVFB_ARGUMENT ...]
#
# Replaces itself with Xvfb, so the caller's process is the server's. Once the server listens it
# writes its display number and a newline to the open file descriptor FD.
# -displayfd: the server claims a free display itself by binding its sockets, so no two servers
#   of anybody's share a number and nothing has to guess one.
# -noreset: an X server resets when its last client leaves, closing every connection that arrives
#   meanwhile; a short-lived client (a probe, xdotool, a screenshot) connecting before the program
#   would make the program's own connection land in such a reset.
set -eu
fd=$1 screen=$2
shift 2
exec Xvfb -displayfd "$fd" -screen 0 "$screen" -nolisten tcp -noreset "$@"
