#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program in a private X server, brings it into a state and checks on screen that
# the state holds, then ends it by "終了" or by closing the window, and expects it gone at once
# with exit status 0 and a silent stderr.
#
#   endscenario.sh HIREI LAYOUTPOINTS STATE HOW
#     LAYOUTPOINTS: the program that prints the layout's positions used here
#     STATE: idle | automatic-run | manual-pause | huge-delay
#     HOW:   end-button | close
set -u
bin=$1 points=$2 state=$3 how=$4
fail() {
    echo "$state/$how: $*"
    exit 1
}
. "$(dirname "$0")/session.sh"

# Whether the time cursor (green, 3 px wide) stands at the graph's origin, the first step of a run.
cursorAtTheStart() {
    local x=$((gamen[0] + graphOriginX)) y=$((gamen[1] + 250))
    [ "$(colourAt $x $y)" = 00c000 ] && [ "$(colourAt $((x + 3)) $y)" != 00c000 ]
}
readonly kFiveMinutesTop=$((fiveMinutesStep + 1))

case $state in
    idle) ;;
    automatic-run) clickOn Command2 ;; # Ｐさん・Ｑさん in 自動
    manual-pause)
        typeSpeed 0
        clickOn Command5 # Ｐさん・Ｑさん in 手動
        ;;
    huge-delay)
        clickOn Check3 # the time cursor
        typeSpeed 99999999999
        clickOn Command1 # Ｐさん in 自動
        ;;
    *)
        echo "unknown state $state"
        exit 2
        ;;
esac
kill -0 $apid 2>/dev/null || fail "the program ended before it was asked to"

# Proof that the state holds: it comes within a few seconds, however loaded the machine, and
# still holds a moment later.
pWalked() {
    local top
    top=$(pDiscTop)
    [ "$top" -gt 0 ] && [ "$top" -lt "$1" ]
}
case $state in
    idle)
        waitFor 5 pAt $kRestTop || fail "P is not at rest: disc top $(pDiscTop)"
        ;;
    automatic-run)
        waitFor 5 pWalked $kRestTop || fail "P does not walk: disc top $(pDiscTop)"
        walked=$(pDiscTop)
        waitFor 5 pWalked "$walked" || fail "P stopped walking at disc top $walked"
        ;;
    manual-pause)
        waitFor 5 pAt $kFiveMinutesTop || fail "the run did not stop at 5.0: disc top $(pDiscTop)"
        sleep 0.3
        pAt $kFiveMinutesTop || fail "the run did not stay at 5.0: disc top $(pDiscTop)"
        ;;
    huge-delay)
        # The first step drew the cursor at the start, and the wait after it goes on.
        waitFor 5 cursorAtTheStart || fail "the first step drew no time cursor at the start"
        sleep 0.3
        cursorAtTheStart || fail "the time cursor moved on: the wait has ended"
        pAt $kRestTop || fail "P moved during the wait: disc top $(pDiscTop)"
        ;;
esac

askToClose() { python3 "$here/closewindow.py" "$wid"; }
# Timed from the moment the event that ends it has been sent.
sent() { start=$(date +%s%N); }
case $how in
    end-button) clickOn end && sent ;;
    close)
        askToClose && sent
        # Without a window manager the first request is sometimes lost: ask once more.
        if ! endedWithin 50; then
            askToClose && sent
        fi
        ;;
    *)
        echo "unknown way $how"
        exit 2
        ;;
esac
# At once: a run that missed the ending would go on for seconds (a run) or weeks (a huge delay).
# The bound leaves room for a loaded machine and for the leak check of sanitized builds.
endedWithin 300 || fail "still running 3 s after being ended"
elapsed=$((($(date +%s%N) - start) / 1000000))
echo "$state/$how: ended after ${elapsed} ms"
expectCleanExit
