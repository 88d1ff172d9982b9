# A host test ends what it started, even what left it or outlived its terminal, and fails when it
# had to, naming the program.
checks=$(realpath "$(dirname "$0")/host_checks.sh")
source "$(dirname "$0")/host_checks.sh"

# expect_cleaned MESSAGE <SCRIPT: the test fails, says this and names Ombrel in it, and leaves nothing
# running.
expect_cleaned() {
    local code=0
    {
        echo "source '$checks'"
        cat
    } >test.sh
    TMPDIR=$scratch bash test.sh "$bin" >/dev/null 2>errors || code=$?
    ((code == 1)) || fail "a test ended with $code: $(cat errors)"
    [[ $(grep -F -- "$1" errors) == *"$bin/ombrel (pid"* ]] || fail "no '$1' Ombrel in: $(cat errors)"
    [[ -z $(env -u OHMWORK_TEST_RUN grep -lszF "OHMWORK_TEST_RUN=$scratch/" /proc/[0-9]*/environ) ]] ||
        fail "a test left something running after: $(cat errors)"
}

# Failing half-way, with a program in a terminal whose server has left the test, started by a shell.
expect_cleaned "Ended what was left:" <<'TEST'
tmux -f /dev/null -S "$scratch/socket" new -d -x 80 -y 24 sh -c '"$0"; echo ended' "$bin/ombrel"
hosts+=("$(tmux -S "$scratch/socket" display -p '#{pid}')")
eventually eval 'tmux -S "$scratch/socket" capture-pane -p | grep -q "Input file"'
mkfifo pipe
(echo $BASHPID >"$TMPDIR/job" && echo >pipe) &
eventually test -s "$TMPDIR/job"
fail "on purpose"
TEST
! running "$(cat job)" || fail "a job that runs no program was left running"

# Passing, with a program not ended.
expect_cleaned "left running:" <<'TEST'
patience=100
mkfifo keys
exec 3<>keys
"$bin/ombrel" <keys >transcript &
eventually grep -q 'input format' transcript
TEST
