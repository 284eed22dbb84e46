#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program in a private X server and types a speed into the speed box, key by key,
# while a run walks; then "終了" ends the program with exit status 0 and a silent stderr.
#
#   typedspeed.sh HIREI LAYOUTPOINTS CASE
#     LAYOUTPOINTS: the program that prints the layout's positions used here
#     CASE: key-by-key  a run at "40" gets "05": it must not jump to its end while the box shows
#                       "" or "0" on the way, and must go on at 5 once "05" stands
#           mend-huge   a run held by "99999999999" gets "01", with no Enter and no click: half a
#                       second after the last key the waiting step ends and the run goes on
set -u
bin=$1 points=$2 case=$3
fail() {
    echo "typed speed, $case: $*"
    exit 1
}
. "$(dirname "$0")/session.sh"

readonly kArrivalTop=$((pArrivalStep + 1))
pArrived() { [ "$(pDiscTop)" = $kArrivalTop ]; }
pWalking() {
    local top
    top=$(pDiscTop)
    [ "$top" -gt $kArrivalTop ] && [ "$top" -lt $kRestTop ]
}

case $case in
    key-by-key)
        # At 40 ms a step the run takes 16 s; pressing the run button completes the typed "40".
        typeSpeed 40
        clickOn Command1 # Ｐさん in 自動
        waitFor 5 pWalking || fail "P does not walk: disc top $(pDiscTop)"
        # The teacher empties the box and types 0 and 5, a moment apart; one xdotool keeps the keys
        # 0.2 s apart however loaded the machine, well inside the half second that completes a text.
        clickSpeedBox
        xdotool key --window "$wid" ctrl+a BackSpace sleep 0.2 type --delay 200 --window "$wid" 05
        pWalking || fail "the run jumped while the speed was being typed: disc top $(pDiscTop)"
        # Half a second after the last key "05" counts: the rest takes about 2 s, not 15.
        waitFor 10 pArrived || fail "the run did not speed up: disc top $(pDiscTop)"
        ;;
    mend-huge)
        typeSpeed 99999999999
        clickOn Command1
        sleep 0.5
        pAt $kRestTop || fail "P did not stay at its first step: disc top $(pDiscTop)"
        typeSpeed 01
        waitFor 10 pArrived || fail "the long step was not ended by the new speed: disc top $(pDiscTop)"
        ;;
    *)
        echo "unknown case $case"
        exit 2
        ;;
esac

clickOn end
endedWithin 300 || fail "still running 3 s after 終了"
expectCleanExit
echo "typed speed, $case: as the teacher meant it"
