# Shared by the tests that run real programs on a real host. Their argument is the programs' folder.
set -euo pipefail
bin=$1
unset OHMWORK_HOST DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER TMUX
export LC_ALL=C.UTF-8
scratch=$(mktemp -d)
cd "$scratch"

# Whatever a test starts carries this mark, by which it is found wherever it has gone: a terminal's
# server leaves the test's own processes, and a program can outlive the terminal that it ran in.
export OHMWORK_TEST_RUN=$scratch
hosts=() # the terminals' servers and the display, which end after the programs in them
patience=600 # how many times, 0.05 s apart, a test looks again for what it waits for

# find_started: $found_programs and $found_hosts are what the test started and has not ended, and
# $found_parents the processes that started one of them.
find_started() {
    local found path pid stat
    # Looked for by a process without the mark, which then finds only the others.
    found=$(env -u OHMWORK_TEST_RUN grep -lsxzF "OHMWORK_TEST_RUN=$scratch" /proc/[0-9]*/environ) ||
        true
    found_programs=() found_hosts=() found_parents=()
    # A job that runs no program of its own, such as ( echo >pipe ) &, has no mark.
    for pid in $(jobs -p); do
        [[ " $found " == *"/proc/$pid/environ"* ]] || ! running "$pid" || found+=" /proc/$pid/environ"
    done
    for path in $found; do
        pid=${path//[^0-9]/}
        ((pid != $$ && pid != BASHPID)) || continue
        if [[ " ${hosts[*]} " == *" $pid "* ]]; then
            found_hosts+=("$pid")
        else
            found_programs+=("$pid")
            read -r stat 2>/dev/null <"/proc/$pid/stat" || continue
            stat=${stat##*) }
            stat=${stat#* }
            found_parents+=("${stat%% *}")
        fi
    done
}

# program_of PID: the program that this process runs, as a failure names it.
program_of() {
    local words=()
    mapfile -d '' -t words 2>/dev/null <"/proc/$1/cmdline" || true
    echo "${words[0]:-?}"
}

# name_left PID: names the process in $left_running, once.
name_left() {
    [[ " ${left_running[*]} " == *" $1)"* ]] || left_running+=("$(program_of "$1") (pid $1)")
}

# end_started: ends by its id what the test started and has not ended, the programs first and then
# their terminal or display, and sees it end. $left_running names what had to be killed.
end_started() {
    local pid round=0
    left_running=()
    while find_started; ((${#found_programs[@]} + ${#found_hosts[@]})); do
        ((++round <= 400)) || {
            echo "FAILED: ${found_programs[*]} ${found_hosts[*]} would not end" >&2
            return 1
        }
        # Named while they all run, and killed from the last started up, so that none is hung up
        # on by the end of the shell that started it.
        for pid in "${found_programs[@]}"; do name_left "$pid"; done
        for pid in "${found_programs[@]}"; do
            [[ " ${found_parents[*]} " == *" $pid "* ]] || kill -KILL "$pid" 2>/dev/null || true
        done
        # Asked to end, a display takes its lock and socket away with it; one that is still there
        # after five seconds is killed.
        if ((${#found_programs[@]} == 0)); then
            for pid in "${found_hosts[@]}"; do
                if ((round < 100)); then
                    kill -TERM "$pid" 2>/dev/null || true
                else
                    name_left "$pid"
                    kill -KILL "$pid" 2>/dev/null || true
                fi
            done
        fi
        sleep 0.05
    done
}

# ended_in_time: the programs that the test started end soon, and their terminal or display then
# ends when it is asked to. What does not is killed, and named in $left_running.
ended_in_time() {
    local round
    for ((round = 0; round < patience; ++round)); do
        find_started
        ((${#found_programs[@]})) || break
        sleep 0.05
    done
    end_started && ((${#left_running[@]} == 0))
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# expect_ended: the test has ended what it started.
expect_ended() { ended_in_time || fail "left running: ${left_running[*]}"; }

# A test that passes has ended what it started; one that fails half-way has it ended at once.
finish() {
    local code=$?
    if ((code == 0)); then
        ended_in_time || {
            echo "FAILED: left running: ${left_running[*]}" >&2
            code=1
        }
    else
        end_started || true
        ((${#left_running[@]} == 0)) || echo "Ended what was left: ${left_running[*]}" >&2
    fi
    cd / && rm -rf "$scratch"
    exit "$code"
}
trap finish EXIT
# So does one that is stopped from outside.
trap 'exit 130' INT
trap 'exit 143' TERM

# eventually COMMAND...
eventually() {
    local round
    for ((round = 0; round < patience; ++round)); do
        "$@" && return
        sleep 0.05
    done
    fail "$*"
}

# running PID: the process has not ended.
running() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
    stat=${stat##*) }
    [[ ${stat:0:1} != Z ]]
}

# expect_exit PID CODE: the job ends, soon, with this exit code.
expect_exit() {
    local code=0 program round
    program=$(program_of "$1")
    for ((round = 0; round < patience; ++round)); do
        running "$1" || break
        sleep 0.05
    done
    ! running "$1" || fail "$program did not end"
    wait "$1" || code=$?
    ((code == $2)) || fail "$program: exit code $code instead of $2"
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

# A display of our own, for programs in real windows, taken away when the test ends.
start_display() {
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>display 2>/dev/null &
    hosts+=($!)
    eventually test -s display
    export DISPLAY=:$(cat display) SDL_AUDIODRIVER=dummy
    # The window libraries keep some memory to the end.
    export ASAN_OPTIONS=detect_leaks=0
}
