source "$(dirname "$0")/host_checks.sh"
start_display

# open_window PROGRAM [ARGUMENT...]: $window is its window.
open_window() {
    OHMWORK_HOST=window "$bin/$1" "${@:2}" >last_screen &
    window=$(timeout 60 xdotool search --sync --onlyvisible --name "^${1^}\$")
    xdotool windowfocus --sync "$window"
    sleep 0.5
}

# Any key but a character, such as F1, keeps the offered text from being replaced.
open_window varnel offered
expect_idle $!
xdotool key F1 a shift+b Right ctrl+d End slash F12
expect_same_screen varnel '<F1>aB<Right><^D><End>/' offered
xdotool key ctrl+backslash
expect_exit $! 255
grep -q 'Interrupted by user' last_screen || fail "the last screen was not left on the terminal"

open_window trivane
kill -HUP $!
expect_exit $! 255

# A window taken away while it repaints after a resize: the repaint's errors say that it has gone.
open_window zephran 2>errors
xdotool key space
sleep 0.5
xdotool windowsize "$window" 700 500 windowclose "$window"
expect_exit $! 255
[[ ! -s errors ]] || fail "$(cat errors)"

# A window taken away while a started program has the terminal: the program ends when that one
# does. Three times, since a window shown again after it had gone did not hang every time.
printf '#!/bin/sh\n>started\nwhile [ ! -e closed ]; do sleep 0.05; done\n' >comspec
chmod +x comspec
for _ in 1 2 3; do
    rm -f started closed
    COMSPEC=./comspec open_window praxen circuit
    xdotool key Escape d
    eventually test -e started
    xdotool windowclose "$window"
    touch closed
    expect_exit $! 255
done
