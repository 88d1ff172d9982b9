# The two builds open windows that tell them apart. The argument is the programs' folder.
source "$(dirname "$0")/../platform/host_checks.sh"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>display 2>/dev/null &
clean_up() { kill $(jobs -p); }
eventually test -s display
export DISPLAY=:$(cat display) SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0

for program in varnel:Varnel varnelsingle:VarnelSingle; do
    OHMWORK_HOST=window "$bin/${program%:*}" >/dev/null &
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid $! | head -n 1)
    title=$(xdotool getwindowname "$window")
    [[ $title == "${program#*:}" ]] || fail "${program%:*} has the title $title"
    kill -HUP $!
    expect_exit $! 255
done
