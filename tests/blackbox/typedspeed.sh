#!/usr/bin/env bash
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
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xpid= apid=
trap 'kill $apid $xpid 2>/dev/null; rm -rf "$work"' EXIT
fail() {
    echo "typed speed, $case: $*"
    exit 1
}

mkfifo "$work/display"
"$here/../../scripts/privatexserver.sh" 3 1280x800x24 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
read -r n <"$work/display" && [ -n "$n" ] || fail "the X server did not start"
export DISPLAY=:$n QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
chmod 700 "$work"

"$bin" 2>"$work/stderr" &
apid=$!
wid=
for _ in $(seq 200); do
    wid=$(xdotool search --onlyvisible --pid $apid 2>/dev/null | tail -n 1)
    [ -n "$wid" ] && break
    kill -0 $apid 2>/dev/null || { cat "$work/stderr"; fail "the program ended before showing its window"; }
    sleep 0.05
done
[ -n "$wid" ] || fail "no window appeared"
sleep 0.3

eval "$("$points")" || fail "no layout positions"
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }
clickOn() {
    local -n box=$1
    click $((box[0] + box[2] / 2)) $((box[1] + box[3] / 2))
}
# The speed box's text field is the left part of Combo1.
clickSpeedBox() { click $((Combo1[0] + Combo1[2] / 4)) $((Combo1[1] + Combo1[3] / 2)); }
pDiscTop() {
    python3 "$here/probe.py" "$wid" first ffff00 $((pMarker[0] + pMarker[2] / 2)) 150 640
}
waitFor() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}
readonly kRestTop=$((pMarker[1] + 1)) kArrivalTop=$((pArrivalStep + 1))
pArrived() { [ "$(pDiscTop)" = $kArrivalTop ]; }
pWalking() {
    local top
    top=$(pDiscTop)
    [ "$top" -gt $kArrivalTop ] && [ "$top" -lt $kRestTop ]
}

typeSpeed() {
    clickSpeedBox
    xdotool key --window "$wid" ctrl+a BackSpace
    xdotool type --window "$wid" "$1"
}
pAtRest() { [ "$(pDiscTop)" = $kRestTop ]; }

case $case in
    key-by-key)
        # At 40 ms a step the run takes 16 s; pressing the run button completes the typed "40".
        typeSpeed 40
        clickOn Command1 # Ｐさん in 自動
        waitFor 5 pWalking || fail "P does not walk: disc top $(pDiscTop)"
        # The teacher empties the box and types 0 and 5, a moment apart.
        clickSpeedBox
        xdotool key --window "$wid" ctrl+a BackSpace
        sleep 0.2
        xdotool type --window "$wid" 0
        sleep 0.2
        xdotool type --window "$wid" 5
        pWalking || fail "the run jumped while the speed was being typed: disc top $(pDiscTop)"
        # Half a second after the last key "05" counts: the rest takes about 2 s, not 15.
        waitFor 10 pArrived || fail "the run did not speed up: disc top $(pDiscTop)"
        ;;
    mend-huge)
        typeSpeed 99999999999
        clickOn Command1
        sleep 0.5
        pAtRest || fail "P did not stay at its first step: disc top $(pDiscTop)"
        typeSpeed 01
        waitFor 10 pArrived || fail "the long step was not ended by the new speed: disc top $(pDiscTop)"
        ;;
    *)
        echo "unknown case $case"
        exit 2
        ;;
esac

clickOn end
for _ in $(seq 300); do
    kill -0 $apid 2>/dev/null || break
    sleep 0.01
done
kill -0 $apid 2>/dev/null && fail "still running 3 s after 終了"
wait $apid
status=$?
[ $status -eq 0 ] || { cat "$work/stderr"; fail "exit status $status"; }
if [ -s "$work/stderr" ]; then
    echo "stderr was not empty:"
    cat "$work/stderr"
    exit 1
fi
echo "typed speed, $case: as the teacher meant it"
