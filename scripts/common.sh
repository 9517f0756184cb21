# Shared by run.sh and test.sh, which set $root to the project's folder.

# install_missing_packages [EXTRA PACKAGE...]
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so the libraries in packages.txt are taken to be installed." >&2
        return
    fi

    local package missing=() as_root=()
    for package in $(grep -v '^#' "$root/packages.txt") "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || (cd "$root" && cmake --preset "$preset") >&2
    cmake --build "$root/build/$preset" --parallel "$(nproc)" --target "${@:-all}" >&2
}
