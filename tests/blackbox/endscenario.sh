#!/usr/bin/env bash
# Starts the real program in a private X server, brings it into a state, then ends it by "終了"
# or by closing the window, and expects it gone at once with exit status 0 and a silent stderr.
#
#   endscenario.sh HIREI STATE HOW
#     STATE: idle | automatic-run | manual-pause | huge-delay
#     HOW:   end-button | close
set -u
bin=$1 state=$2 how=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $apid $xpid 2>/dev/null; rm -rf "$work"' EXIT

n=$((RANDOM % 500 + 300))
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
Xvfb :$n -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.05; done
export DISPLAY=:$n QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
mkdir -p "$work" && chmod 700 "$work"

"$bin" 2>"$work/stderr" &
apid=$!
wid=
for _ in $(seq 200); do
    wid=$(xdotool search --onlyvisible --pid $apid 2>/dev/null | tail -n 1)
    [ -n "$wid" ] && break
    sleep 0.05
done
[ -n "$wid" ] || { echo "no window appeared"; exit 1; }
sleep 0.3

click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }
case $state in
    idle) ;;
    automatic-run) click 64 316 ;;                 # Ｐさん・Ｑさん in 自動
    manual-pause) click 832 74; xdotool key --window "$wid" ctrl+a BackSpace
                  xdotool type --window "$wid" 0; click 64 468 ;; # Ｐさん・Ｑさん in 手動
    huge-delay) click 852 74; xdotool key --window "$wid" ctrl+a BackSpace
                xdotool type --window "$wid" 99999999999; click 64 260 ;; # Ｐさん in 自動
    *) echo "unknown state $state"; exit 2 ;;
esac
sleep 0.5
kill -0 $apid 2>/dev/null || { echo "the program ended before it was asked to"; exit 1; }

case $how in
    end-button) click 968 24 ;;
    close) python3 "$here/closewindow.py" "$wid" ;;
    *) echo "unknown way $how"; exit 2 ;;
esac
# Timed from the moment the event has been sent.
start=$(date +%s%N)
for _ in $(seq 400); do
    kill -0 $apid 2>/dev/null || break
    sleep 0.005
done
if kill -0 $apid 2>/dev/null; then
    echo "still running 2 s after being ended"
    exit 1
fi
wait $apid
status=$?
elapsed=$((($(date +%s%N) - start) / 1000000))
echo "$state/$how: exit status $status after ${elapsed} ms"
[ $status -eq 0 ] || { echo "exit status $status"; cat "$work/stderr"; exit 1; }
# Sanitized builds check for leaks on the way out, which takes longer than the program itself.
limit=${HIREI_END_LIMIT_MS:-100}
[ $elapsed -le $limit ] || { echo "took longer than $limit ms to end"; exit 1; }
if [ -s "$work/stderr" ]; then
    echo "stderr was not empty:"; cat "$work/stderr"; exit 1
fi
