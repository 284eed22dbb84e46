#!/usr/bin/env bash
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
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xpid= apid=
trap 'kill $apid $xpid 2>/dev/null; rm -rf "$work"' EXIT
fail() {
    echo "$state/$how: $*"
    exit 1
}

# The server names its display only once it listens, so the program never connects too early.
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
# The centre of a control's box on the form, from its name.
clickOn() {
    local -n box=$1
    click $((box[0] + box[2] / 2)) $((box[1] + box[3] / 2))
}
# The speed box's text field is the left part of Combo1; the arrow is at its right end.
typeSpeed() {
    click $((Combo1[0] + Combo1[2] / 4)) $((Combo1[1] + Combo1[3] / 2))
    xdotool key --window "$wid" ctrl+a BackSpace
    xdotool type --window "$wid" "$1"
}
colourAt() { python3 "$here/probe.py" "$wid" colour "$1" "$2"; }
# Top row of P's disc (yellow, down the middle of its lane); the rim lies one pixel above it.
pDiscTop() {
    python3 "$here/probe.py" "$wid" first ffff00 $((pMarker[0] + pMarker[2] / 2)) 150 640
}
# Whether the time cursor (green, 3 px wide) stands at the graph's origin, the first step of a run.
cursorAtTheStart() {
    local x=$((gamen[0] + graphOriginX)) y=$((gamen[1] + 250))
    [ "$(colourAt $x $y)" = 00c000 ] && [ "$(colourAt $((x + 3)) $y)" != 00c000 ]
}
readonly kRestTop=$((pMarker[1] + 1)) kFiveMinutesTop=$((fiveMinutesStep + 1))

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
waitFor() {
    local deadline=$((SECONDS + 5))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}
pAt() { [ "$(pDiscTop)" = "$1" ]; }
pWalked() {
    local top
    top=$(pDiscTop)
    [ "$top" -gt 0 ] && [ "$top" -lt "$1" ]
}
case $state in
    idle)
        waitFor pAt $kRestTop || fail "P is not at rest: disc top $(pDiscTop)"
        ;;
    automatic-run)
        waitFor pWalked $kRestTop || fail "P does not walk: disc top $(pDiscTop)"
        walked=$(pDiscTop)
        waitFor pWalked "$walked" || fail "P stopped walking at disc top $walked"
        ;;
    manual-pause)
        waitFor pAt $kFiveMinutesTop || fail "the run did not stop at 5.0: disc top $(pDiscTop)"
        sleep 0.3
        pAt $kFiveMinutesTop || fail "the run did not stay at 5.0: disc top $(pDiscTop)"
        ;;
    huge-delay)
        # The first step drew the cursor at the start, and the wait after it goes on.
        waitFor cursorAtTheStart || fail "the first step drew no time cursor at the start"
        sleep 0.3
        cursorAtTheStart || fail "the time cursor moved on: the wait has ended"
        pAt $kRestTop || fail "P moved during the wait: disc top $(pDiscTop)"
        ;;
esac

askToClose() { python3 "$here/closewindow.py" "$wid"; }
# Waits up to $1 hundredths of a second for the program to end; true once it has.
endedWithin() {
    for _ in $(seq "$1"); do
        kill -0 $apid 2>/dev/null || return 0
        sleep 0.01
    done
    ! kill -0 $apid 2>/dev/null
}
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
wait $apid
status=$?
elapsed=$((($(date +%s%N) - start) / 1000000))
echo "$state/$how: exit status $status after ${elapsed} ms"
[ $status -eq 0 ] || { cat "$work/stderr"; fail "exit status $status"; }
if [ -s "$work/stderr" ]; then
    echo "stderr was not empty:"
    cat "$work/stderr"
    exit 1
fi
