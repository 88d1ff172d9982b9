# Pipes, directories, links and devices where the programs expect their files.
source "$(dirname "$0")/host_checks.sh"
export OHMWORK_HOST=stream

# ends PROGRAM CODE [ARGUMENT...] <KEYS: the program ends by itself, soon, with this exit code.
ends() {
    local code=0
    timeout -s KILL 20 "$bin/$1" "${@:3}" >transcript 2>errors || code=$?
    ((code != 137)) || fail "$1 waited for ever"
    ((code == $2)) || fail "$1 ended with $code instead of $2: $(tail -n 3 transcript errors)"
}

# said TEXT: the last run showed this.
said() { grep -qF -- "$1" transcript errors || fail "no '$1' in: $(tail -n 5 transcript errors)"; }

still_a_pipe() { [[ -p $1 ]] || fail "$1 is no longer a pipe"; }

# A pipe that the program is handed open has its writer already, and is read to its end: a
# shell's <(...), or the standard input as /dev/stdin.
cp "$(dirname "$0")/../../examples/quorvel/adder.txt" .
ends quorvel 0 adder.txt file.out </dev/null
ends quorvel 0 <(cat adder.txt) subst.out </dev/null
cat adder.txt | ends quorvel 0 /dev/stdin stdin.out
for report in subst.out stdin.out; do
    cmp -s <(grep -av Filename file.out) <(grep -av Filename "$report") || fail "$report differs"
done
rm ./*.out

# A pipe that nobody writes, a directory or a device, is a file that cannot be opened.
mkfifo pipe f.dat FIF.ZPR
mkdir folder
for name in pipe folder /dev/null; do
    ends quorvel 1 "$name" </dev/null
    said "Could not find file '$name'"
done
ends trivane 255 <<<' f.dat'
said 'ERROR: Could not open file'
ends zephran 255 <<<' lyfif'
said 'File not found.'
still_a_pipe f.dat
still_a_pipe FIF.ZPR
# Nor is one opened that a program waits to write to, which would then write to nobody.
mkfifo written
(echo kept >written) &
writer=$!
for _ in {1..20}; do # until the writer waits in its open, where the system shows it
    grep -qx wait_for_partner "/proc/$writer/wchan" 2>/dev/null && break
    sleep 0.05
done
ends quorvel 1 written </dev/null
said "Could not find file 'written'"
[[ $(timeout 5 cat written) == kept ]] || fail "the pipe's writer was let go"
expect_exit "$writer" 0
mkdir store && cd store && mkfifo POLSZTOR.DAT
ends kelbrin 255 <<<'5'
said 'POLSZTOR.DAT could not be read.'
still_a_pipe POLSZTOR.DAT
[[ $(ls -d POLSZTOR.*) == POLSZTOR.DAT ]] || fail "the store was moved or written over"
cd ..

# A pipe that nobody reads is a failed write, as the save or the print says.
echo 1 >empty.net
mkfifo empty.in printer
printf 'empty\n\n\n\n\n\nnn' | ends ombrel 101
said 'Error #. 101'
still_a_pipe empty.in
LPT1=printer ends ordane 255 <<<'3<F4><PrtSc>'
still_a_pipe printer
cmp -s screen-001.png <(LPT1=/dev/null "$bin/ordane" <<<'3<F4><PrtSc>' >/dev/null; cat screen-002.png) &&
    fail "the failed print went unreported"
rm empty.in screen-00[12].*

# A reader that leaves half-way is a failed write too, and the program carries on.
mkfifo table
head -c 1 0<>table >/dev/null 2>&1 &
reader=$!
reads_table() { [[ $(readlink "/proc/$reader/fd/0") == "$PWD/table" ]]; }
eventually reads_table
ends quorvel 0 <<<'sytable
 oadder.txt
 <Esc>e'
said "Could not write file 'table'"
expect_exit "$reader" 0
still_a_pipe table

# A link stays a link, and the file behind it gets what is saved; a device is written in place.
ln -s converted.txt empty.in
printf 'empty\n\n\n\n\n\nnn' | ends ombrel 0
[[ -L empty.in ]] && grep -q '^TITLE: empty.in' converted.txt || fail "the link was replaced"
ln -s /dev/null device.in
printf 'empty\ndevice.in\n\n\n\n\nnn' | ends ombrel 0
said 'File in SWITCAP input format created.'
[[ $(readlink device.in) == /dev/null && -c /dev/null ]] || fail "the device was replaced"
[[ -z $(find . -name '.ohmwork-*') ]] || fail "a draft was left beside the device"

# Whether a save writes in place is decided on what it opened: a pipe that gives way to a file
# while the program opens it is replaced by the whole new file, not written over in place.
printf 'empty\nrace.in\n\n\n\n\nnn' >keys
mkdir plain && (cd plain && cp ../empty.net . && ends ombrel 0 <../keys)
mkfifo race.in
# The leak check cannot run under a tracer.
ASAN_OPTIONS=detect_leaks=0 strace -o trace -P race.in -e trace=openat \
    -e inject=openat:delay_enter=3000000 "$bin/ombrel" <keys >transcript 2>&1 &
converter=$!
opens_race() { grep -qsF 'openat(AT_FDCWD, "race.in"' trace; }
eventually opens_race
rm race.in && printf '%2961s' '' >race.in
expect_exit "$converter" 0
cmp race.in plain/race.in || fail "the file that took the pipe's place was written over in place"
