# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the black-box scenarios, which CTest runs inside a private X server
# (tests/xserver/inxserver.sh): starts the shipped program, waits for its window and gives the
# scenarios what they share. Expects bin, points and a function fail.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
apid=
trap 'kill $apid 2>/dev/null; rm -rf "$work"' EXIT
[ -n "${DISPLAY:-}" ] || fail "no X server: run the scenario through inxserver.sh"
export QT_QPA_PLATFORM=xcb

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
clickSpeedBox() { click $((Combo1[0] + Combo1[2] / 4)) $((Combo1[1] + Combo1[3] / 2)); }
typeSpeed() {
    clickSpeedBox
    xdotool key --window "$wid" ctrl+a BackSpace
    xdotool type --window "$wid" "$1"
}
colourAt() { python3 "$here/probe.py" "$wid" colour "$1" "$2"; }
# Top row of P's disc (yellow, down the middle of its lane); the rim lies one pixel above it.
pDiscTop() {
    python3 "$here/probe.py" "$wid" first ffff00 $((pMarker[0] + pMarker[2] / 2)) 150 640
}
readonly kRestTop=$((pMarker[1] + 1))
pAt() { [ "$(pDiscTop)" = "$1" ]; }

# waitFor SECONDS COMMAND...: true once COMMAND is, within that many seconds however loaded the
# machine.
waitFor() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

# Waits up to $1 hundredths of a second for the program to end; true once it has.
endedWithin() {
    for _ in $(seq "$1"); do
        kill -0 $apid 2>/dev/null || return 0
        sleep 0.01
    done
    ! kill -0 $apid 2>/dev/null
}

# Fails unless the ended program's exit status was 0 and it wrote nothing on stderr.
expectCleanExit() {
    wait $apid
    local status=$?
    [ $status -eq 0 ] || { cat "$work/stderr"; fail "exit status $status"; }
    if [ -s "$work/stderr" ]; then
        echo "stderr was not empty:"
        cat "$work/stderr"
        exit 1
    fi
}
