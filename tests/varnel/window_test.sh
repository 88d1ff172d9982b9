# The two builds open windows that tell them apart. The argument is the programs' folder.
source "$(dirname "$0")/../platform/host_checks.sh"
start_display

for program in varnel:Varnel varnelsingle:VarnelSingle; do
    OHMWORK_HOST=window "$bin/${program%:*}" >/dev/null &
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid $! | head -n 1)
    title=$(xdotool getwindowname "$window")
    [[ $title == "${program#*:}" ]] || fail "${program%:*} has the title $title"
    xdotool windowfocus --sync "$window" key ctrl+backslash
    expect_exit $! 255
done
