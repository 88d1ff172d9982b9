# Waits for a pipe: a signal that ends nothing lets them go on; Ctrl-Break, a hang-up or the end
# of the session breaks them off, and a program never writes into a pipe that it reads itself.
source "$(dirname "$0")/host_checks.sh"
close_window=$2 # which closes a window as a window manager does
cp "$(dirname "$0")"/../../examples/quorvel/{adder,faulty,fulladd}.txt .
cp "$(dirname "$0")"/../../examples/zephran/MUX.ZPR .

# waiting_in PID: the program sleeps until a pipe is ready, as the system shows it.
waiting_in() { grep -qxE '(anon_)?pipe_(read|write)|do_sys_poll' "/proc/$1/wchan" 2>/dev/null; }
# saving PID [FILE]: it waits to write report.out, or the file, which it holds open only while it
# saves or prints.
saving() { [[ $(readlink "/proc/$1/fd/"*) == *${2:-report.out}* ]] && waiting_in "$1"; }
# reading PID: it waits to read a pipe that it has opened once more, besides the one handed to it.
reading() {
    [[ -n $(readlink "/proc/$1/fd/"* | grep '^pipe:' | sort | uniq -d) ]] && waiting_in "$1"
}

# A reader that never reads: the report of adder.txt, 2 MB, fills the pipe and waits. The test
# holds the pipe, and the program does not.
mkfifo report.out
exec {reader}<>report.out
# started_by PID NAME: $program is the program of this name that the process has started.
started_by() { program=$(pgrep -x -P "$1" "$2"); }
quorvel_under() { started_by "$1" quorvel; }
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
# in_terminal COMMAND [PROGRAM]: runs it in a terminal of 80 by 25, and its exit code goes to the
# file ended. $program is the Quorvel, or the other program, that it starts.
in_terminal() {
    rm -f ended
    terminal new -d -x 80 -y 25 bash -c "$1; echo \$? >ended; read"
    hosts+=("$(terminal display -p '#{pid}')")
    eventually started_by "$(terminal display -p '#{pane_pid}')" "${2:-quorvel}"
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


# A printer that takes nothing until the test lets it: a pipe that is full, and held open by a
# reader that never reads.
mkfifo printer
# reads_printer PID: the process has the printer as its standard input.
reads_printer() { [[ $(readlink "/proc/$1/fd/0") -ef printer ]]; }
hold_printer() {
    sleep 600 <>printer &
    holder=$!
    eventually reads_printer "$holder"
    dd if=/dev/zero of=printer oflag=nonblock bs=512 2>/dev/null || true
}
release_printer() {
    kill "$holder"
    expect_exit "$holder" 143
}
# drain_printer: reads what the pipe holds, and what is printed, until the printer is closed.
drain_printer() {
    cat <printer >/dev/null &
    local reader=$!
    eventually reads_printer "$reader"
    release_printer
    expect_exit "$reader" 0
}
zephran=(env OHMWORK_HOST=terminal LPT1=printer "$bin/zephran")
# print_in_terminal: past the title, Zephran loads a drawing and waits to print it.
print_in_terminal() {
    eventually shows 'Press a key'
    terminal send-keys Space
    eventually shows 'Gates, Connect'
    terminal send-keys -l lymux
    terminal send-keys Enter p 1
    eventually saving "$program" printer
}
# Typed while Zephran waits to print, and the same keys on the stream host.
typed_keys=(t x y z Escape)
same_keys=" lymux"$'\n''p1txyz<Esc>'

# Keys typed in a terminal while a wait goes on reach the program afterwards, in order.
hold_printer
in_terminal "${zephran[*]@Q}" zephran
print_in_terminal
terminal send-keys "${typed_keys[@]}"
drain_printer
terminal send-keys F12
expect_same_screen zephran "$same_keys"
terminal send-keys q y
end_terminal 0

# Keys typed ahead during a wait keep their place before those typed during the next one: here a
# second print, which also waits, after the first is broken off.
hold_printer
in_terminal "${zephran[*]@Q}" zephran
print_in_terminal
terminal send-keys Enter p 1 Enter t A B C-c C D C-c Escape F12
expect_same_screen zephran " lymux"$'\n''p1p1tAB<^C>CD<Esc>'
terminal send-keys q y
release_printer
end_terminal 0

# A terminal that goes during a wait, with no hang-up to say so, is the user's leaving.
hold_printer
rm -f ended
terminal new -d -x 80 -y 25 setsid -w sh -c '"$@"; echo $? >ended' sh "${zephran[@]}"
hosts+=("$(terminal display -p '#{pid}')")
eventually started_by "$(terminal display -p '#{pane_pid}')" sh
eventually started_by "$program" zephran
print_in_terminal
terminal kill-server
eventually test -s ended
[[ $(cat ended) == 255 ]] || fail "exit code $(cat ended) instead of 255 when the terminal went"
release_printer

# In a window, the same keys break a wait off, closing the window is the user's leaving, and what
# is typed meanwhile reaches the program afterwards.
start_display
open_in_window() {
    LPT1=printer OHMWORK_HOST=window "$bin/zephran" >last_screen &
    program=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zephran$')
    xdotool windowfocus --sync "$window"
    sleep 0.5
    xdotool key space
    sleep 0.5
    xdotool type lymux
    xdotool key Return
}
print_in_window() {
    open_in_window
    xdotool key p 1
    eventually saving "$program" printer
}
hold_printer
for key in ctrl+c ctrl+backslash; do
    print_in_window
    xdotool key "$key" F12
    eventually grep -qF 'Not printed: The printer is not ready.' screen-001.txt
    rm screen-001.*
    xdotool key Return q y
    expect_exit "$program" 0
done
# Typed ahead with the keys that begin the wait, and taken by the window with them, Ctrl-C breaks
# it off as a terminal's does.
open_in_window
kill -STOP "$program"
xdotool key p 1 ctrl+c
kill -CONT "$program"
xdotool key F12
eventually grep -qF 'Not printed: The printer is not ready.' screen-001.txt
rm screen-001.*
xdotool key Return q y
expect_exit "$program" 0
print_in_window
xdotool windowclose "$window"
expect_exit "$program" 255
# Closed as a window manager closes it, for a click on its close button.
print_in_window
"$close_window" "$window"
expect_exit "$program" 255
[[ -p printer ]] || fail "the printer did not stay a pipe"
release_printer
hold_printer
print_in_window
xdotool key "${typed_keys[@]}"
drain_printer
xdotool key F12
expect_same_screen zephran "$same_keys"
xdotool key q y
expect_exit "$program" 0
