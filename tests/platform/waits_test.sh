# Waits for a pipe: a signal that ends nothing lets them go on; Ctrl-Break, a hang-up or the end
# of the session breaks them off, and a program never writes into a pipe that it reads itself.
source "$(dirname "$0")/host_checks.sh"
cp "$(dirname "$0")"/../../examples/quorvel/{adder,faulty,fulladd}.txt .

# waiting_in PID: the program sleeps until a pipe is ready, as the system shows it.
waiting_in() { grep -qxE '(anon_)?pipe_(read|write)|do_sys_poll' "/proc/$1/wchan" 2>/dev/null; }
# saving PID: it waits to write report.out, which it holds open only while it saves.
saving() { [[ $(readlink "/proc/$1/fd/"*) == *report.out* ]] && waiting_in "$1"; }
# reading PID: it waits to read a pipe that it has opened once more, besides the one handed to it.
reading() {
    [[ -n $(readlink "/proc/$1/fd/"* | grep '^pipe:' | sort | uniq -d) ]] && waiting_in "$1"
}

# A reader that never reads: the report of adder.txt, 2 MB, fills the pipe and waits. The test
# holds the pipe, and the program does not.
mkfifo report.out
exec {reader}<>report.out
# quorvel_under PID: the Quorvel that this timeout or terminal has started.
quorvel_under() { program=$(pgrep -x -P "$1" quorvel); }
for signal in TERM HUP INT; do
    printf O | timeout -s KILL 10 env OHMWORK_HOST=stream "$bin/quorvel" adder.txt report.out \
        >transcript 2>errors {reader}>&- &
    eventually quorvel_under $!
    eventually saving "$program"
    kill -$signal "$program"
    [[ $signal == INT ]] && code=1 || code=255 # Ctrl-Break ends a run from the command line with 1
    expect_exit $! $code
    grep -qF "Could not write file 'report.out'" errors || fail "a broken-off save was not reported"
    [[ -p report.out ]] || fail "the pipe did not stay a pipe"
    [[ -z $(find . -name '.ohmwork-*') ]] || fail "a draft was left"
done
exec {reader}>&-

# A pipe that the program reads is no place to save the corrected line, small or over the 64 KiB
# that a pipe holds.
cp faulty.txt big.txt
for _ in {1..1000}; do printf '#%077d\n' 0; done >>big.txt
keys="<Down><Down>"$'\n'"n/dev/fd/3"$'\n'$(printf '<Right>%.0s' {1..13})$'6\n'
for circuit in faulty.txt big.txt; do
    code=0
    timeout -s KILL 20 env OHMWORK_HOST=stream "$bin/quorvel" 3< <(cat $circuit) \
        <<<"${keys}n" >transcript 2>errors || code=$?
    ((code != 137)) || fail "Quorvel waited for ever to save $circuit into its own pipe"
    grep -qF 'The Correction Was Not Saved' transcript || fail "$circuit: the failed save was not said"
done

terminal() { tmux -u -f /dev/null -S "$scratch/socket" "$@"; }
shows() { terminal capture-pane -p | grep -qF -- "$1"; }
# in_terminal COMMAND: runs it in a terminal of 80 by 25, and its exit code goes to the file ended.
in_terminal() {
    rm -f ended
    terminal new -d -x 80 -y 25 bash -c "$1; echo \$? >ended; read"
    hosts+=("$(terminal display -p '#{pid}')")
    eventually quorvel_under "$(terminal display -p '#{pane_pid}')"
}
# end_terminal CODE: the program has ended with this code, and a key ends its terminal.
end_terminal() {
    eventually test -s ended
    [[ $(cat ended) == "$1" ]] || fail "exit code $(cat ended) instead of $1"
    terminal send-keys Enter
    expect_ended
}

# A resized terminal while a slow pipe is read.
OHMWORK_HOST=stream "$bin/quorvel" fulladd.txt file.out </dev/null >/dev/null
in_terminal "'$bin/quorvel' <(sleep 2; cat fulladd.txt) pipe.out"
eventually reading "$program"
terminal resize-window -x 100 -y 30
end_terminal 0
cmp -s <(grep -av Filename file.out) <(grep -av Filename pipe.out) || fail "the table differs"

# In a terminal Ctrl-C is a key, and breaks off a read or a write that waits, after any number of
# other keys.
in_terminal "'$bin/quorvel' <(exec sleep 60) never.out"
eventually reading "$program"
terminal send-keys "$(printf 'a%.0s' {1..100})"
terminal send-keys C-c
end_terminal 1
in_terminal "'$bin/quorvel' adder.txt report.out"
exec {reader}<>report.out
eventually shows 'Overwrite existing file'
terminal send-keys O
eventually saving "$program"
terminal send-keys C-c
end_terminal 1
exec {reader}>&-
