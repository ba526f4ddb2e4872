# Shared by ./play and ./check, which run it from the top of the checkout.

# `git config wayfarer.jobs 3` keeps several worktrees from crowding one machine.
jobs=${WAYFARER_JOBS:-$(git config wayfarer.jobs 2>/dev/null || nproc)}

# install_packages play|check
install_packages() {
    local list packages missing=()
    list=$(cat tools/packages.txt)
    [[ $1 == check ]] || list=${list%%'# Only ./check'*}
    mapfile -t packages < <(grep -Ev '^(#|$)' <<<"$list")

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        if [[ ! -d build ]]; then
            echo "This is not Debian. Please install your system's equivalents of: ${packages[*]}" >&2
        fi
        return
    fi

    local installed package
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
    for package in "${packages[@]}"; do
        [[ $installed$'\n' == *"installed $package"$'\n'* && $installed$'\n' != *"-installed $package"$'\n'* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing missing packages${sudo[*]:+ with sudo}: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 quiet=()
    [[ -t 1 ]] || quiet=(--quiet)
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "build/$preset" -j "$jobs" -k 8 "${quiet[@]}" "$@"
}
