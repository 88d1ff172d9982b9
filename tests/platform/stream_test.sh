source "$(dirname "$0")/host_checks.sh"
mkfifo keys
exec 3<>keys

# expect_ending SIGNAL LAST_LINE
expect_ending() {
    "$bin/ombrel" <keys >transcript &
    eventually grep -q 'input format' transcript
    kill -"$1" $!
    expect_exit $! 255
    [[ $(grep . transcript | tail -n 1) == "$2" ]] || fail "after SIG$1: $(cat transcript)"
    rm transcript
}
expect_ending INT 'Interrupted by user'
expect_ending TERM 'Input file (.net):'

echo 1 >empty.net
left=$(printf 'empty\n\n\n\n\n\nnnnot read' | { "$bin/ombrel" >/dev/null && cat; })
[[ $left == 'not read' ]] || fail "the input was read ahead"

timeout -s KILL 30 bash -c 'exec "$0" <&-' "$bin/ombrel" >/dev/null &
expect_exit $! 255

printf 'empty\n\n\n\n\n\nnn' | "$bin/ombrel" >/dev/full 2>/dev/null && fail "lost output passed for success"
OHMWORK_HOST=window "$bin/trivane" </dev/null 2>errors && fail "a window without a display"
grep -q 'no display' errors
