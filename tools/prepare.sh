# Shared by the scripts that build: installs what is missing, then configures and builds.
# The caller has set $root to the top of the source tree.

build_packages=(g++ cmake ninja-build pkgconf libsdl2-dev libx11-dev libncurses-dev libpng-dev
                console-setup-linux libgtest-dev libgmock-dev libbenchmark-dev)
test_packages=(tmux xvfb xdotool strace)

# need PACKAGE...
need() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [[ -e $root/build/build.ninja ]] ||
            echo "Ohmwork needs your system's equivalents of these Debian packages: $*" >&2
        return 0
    fi
    local installed package missing=() as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
    "${apt[@]}" update </dev/null >&2 || true
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" </dev/null >&2
}

# build PRESET [TARGET]: leaves the standard input and output to the program that follows.
build() (
    local folder=build
    [[ $1 == default ]] || folder=build-$1
    cd "$root"
    mkdir -p "$folder"
    exec </dev/null >&2 9>"$folder/lock"
    flock 9
    [[ -e $folder/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --target "${2:-all}" -- -n | grep -q 'no work to do' ||
        cmake --build --preset "$1" --target "${2:-all}"
)
