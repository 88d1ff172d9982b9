# Shared by the tests that run real programs on a real host. Their argument is the programs' folder.
set -euo pipefail
bin=$1
unset OHMWORK_HOST DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER TMUX
export LC_ALL=C.UTF-8
scratch=$(mktemp -d)
cd "$scratch"
# Whatever a test left running, when it fails half-way, ends with it: a job, and at once what
# the job started, such as a program that a tracer holds.
clean_up() {
    local running
    running=$(jobs -p)
    [[ -n $running ]] || return 0
    pkill -KILL -P "${running//$'\n'/,}"
    kill $running 2>/dev/null
}
trap 'clean_up || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually COMMAND...
eventually() {
    for _ in {1..600}; do
        "$@" && return
        sleep 0.05
    done
    fail "$*"
}

# expect_exit PID CODE
expect_exit() {
    local code=0
    wait "$1" || code=$?
    ((code == $2)) || fail "exit code $code instead of $2"
}

# A busy wait would take a hundred ticks.
expect_idle() {
    local before
    ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
    before=$(ticks "$1")
    sleep 1
    (($(ticks "$1") - before <= 10)) || fail "a waiting program uses the processor"
}

# expect_same_screen PROGRAM KEYS [ARGUMENT...]: the last Print Screen is the one that these keys give
# on the stream host.
expect_same_screen() {
    eventually test -e screen-001.txt
    "$bin/$1" "${@:3}" <<<"$2<PrtSc>" >/dev/null || true
    diff screen-001.txt screen-002.txt && cmp screen-001.png screen-002.png || fail "$1 got other keys"
    rm screen-00[12].*
}

# A display of our own, for programs in real windows.
start_display() {
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>display 2>/dev/null &
    eventually test -s display
    export DISPLAY=:$(cat display) SDL_AUDIODRIVER=dummy
    # The window libraries keep some memory to the end.
    export ASAN_OPTIONS=detect_leaks=0
}
