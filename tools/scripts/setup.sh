# Shared by ./play and ./check, which source it from the project's root.

step() { printf '\n== %s\n' "$*" >&2; }

# Installs whatever is missing of the given sections of packages.txt.
install_packages() {
    local section package missing=()
    for section in "$@"; do
        for package in $(sed -n "/^\[$section\]/,/^\$/{/^[a-z]/p}" packages.txt); do
            dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
        done
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if ! command -v apt-get >/dev/null; then
        echo "Tin Talon sets itself up on Debian 12. Elsewhere, install the equivalents of packages.txt and run" >&2
        echo "  cmake --preset release && cmake --build build/release" >&2
        return 1
    fi
    step "Installing ${missing[*]}"
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET WITH_TESTS [TARGET...]
build() {
    local preset=$1 with_tests=$2
    shift 2
    step "Building build/$preset"
    if [ ! -f "build/$preset/build.ninja" ] || [ "$with_tests" = ON ]; then
        cmake --preset "$preset" -DTIN_TALON_TESTS="$with_tests" --log-level=WARNING >/dev/null
    fi
    cmake --build "build/$preset" ${1:+--target "$@"}
}
