source "$(dirname "$0")/host_checks.sh"
terminal() { tmux -u -f /dev/null -S "$scratch/socket" "$@"; }
shows() { terminal capture-pane -p | grep -qF -- "$1"; }
# start_terminal SCRIPT: runs the script in a terminal of 80 by 24, whose server ends with it.
start_terminal() {
    terminal new -d -x 80 -y 24 bash "$1"
    hosts+=("$(terminal display -p '#{pid}')")
}

cat >script <<SCRIPT
stty -g >before
(echo \$BASHPID >pid; exec "$bin/ombrel")
echo "exit code \$?"
stty -g >after
read
"$bin/trivane"
"$bin/pellmar"
echo \$? >pellmar_ended
read
SCRIPT
start_terminal script

eventually shows 'Input file (.net):'
expect_idle "$(cat pid)"
# A stray byte, a key that the PC lacks and a § type nothing, and hold up nothing.
terminal send-keys -H ff 61 c3 62
terminal send-keys F11 § é Left C-Left C-s C-q C-z F1 End BSpace Home IC X F12
expect_same_screen ombrel 'abé<Left><Left><^S><^Q><^Z><F1><End><Backspace><Home><Ins>X'
eventually shows 'Xa‼◄'

terminal send-keys 'C-\'
eventually test -s after
eventually shows 'exit code 255'
shows 'Interrupted by user' || fail "the last screen was not left on the terminal"
cmp before after || fail "the terminal's settings were not restored"
[[ $(terminal display -p '#{alternate_on}#{cursor_flag}') == 01 ]] || fail "the screen was not restored"

printf 'p 0 0 -1 0\np 1 0 1 0\ny 0 1 1 0\n' >line
terminal send-keys Enter
eventually shows '| TRIVANE |'
terminal send-keys Space line Enter Space d r x Escape
eventually shows '⣀⣀⣀⣀'
eventually shows 'Auto Blank Draw'

# Pellmar's menu reaches from the first row to the 25th.
terminal send-keys C-c
eventually shows 'Press any key to begin.'
terminal send-keys Space
eventually shows 'H-Help'
shows 'Network Analysis' || fail "a row of text was given up before an empty one"

# The programs are quit with their own keys before their terminal goes: one that the terminal hangs
# up on as it ends can be held there for good by the sanitizers' leak check.
terminal send-keys 9
eventually shows 'Are you sure'
terminal send-keys y
eventually test -s pellmar_ended
[[ $(cat pellmar_ended) == 0 ]] || fail "Pellmar did not end with 0"
terminal send-keys Enter
expect_ended

# A started program's output goes when the terminal is taken back from it, as a PC's screen is
# cleared, so the end leaves the last screen and not that output.
printf '#!/bin/sh\necho "started on $1" | tee started\n' >report
chmod +x report
printf '#!/bin/sh\necho >shell_ran\n' >comspec
chmod +x comspec
cat >script <<SCRIPT
COMSPEC=./comspec "$bin/praxen" circuit
echo "exit code \$?" >ended
read
SCRIPT
start_terminal script
eventually shows 'RLCNXG'
# Before the shell has the terminal, the status line says for a second how to come back.
terminal send-keys Escape d
eventually shows 'Type EXIT to return'
eventually test -e shell_ran
eventually shows 'RLCNXG'
terminal send-keys Escape e report
eventually shows 'Program to execute: report'
terminal send-keys Enter
eventually eval "! shows 'Program to execute'"
eventually shows 'RLCNXG'
terminal send-keys Escape q y
eventually test -s ended
grep -qx 'exit code 0' ended || fail "Praxen did not end with 0"
grep -qx 'started on circuit' started || fail "Praxen did not start the program"
! shows 'started on circuit' || fail "a started program's output outlived the program that started it"
# The script's last line ends at a key, and the terminal with it.
terminal send-keys Enter
