# Sourced by ./play, ./check and ./bench.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs whatever packages.txt names and the machine lacks.
install_packages() {
    local packages missing=() package
    mapfile -t packages < <(grep -vE '^(#|$)' "$root/packages.txt")

    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        if [[ ! -f $root/build/release/build.ninja ]]; then
            echo "This is not Debian 12, so nothing is installed for you. The build needs your system's"
            echo "equivalents of these packages:"
            echo "${packages[*]}" | fold -s -w 100
        fi
        return
    fi

    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    for package in "${packages[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# configure PRESET
configure() {
    [[ -f $root/build/$1/build.ninja ]] || (cd "$root" && cmake --preset "$1" --log-level=WARNING)
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    configure "$preset"
    (cd "$root" && cmake --build --preset "$preset" ${1:+--target "$@"})
}
