# Shared by `run` and `check`, which start in the project's folder.

# Installs the packages that are missing from the given sections of packages.txt.
install_missing() {
    local wanted missing=() package as_root=()
    wanted=$(awk -v sections=" $* " '
        /^\[/ { wanted = index(sections, " " substr($0, 2, length($0) - 2) " "); next }
        wanted && /^[a-z]/' packages.txt)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    for package in $wanted; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER TESTS [TARGET...]: configures only when the folder is new or lacks the tests that are asked for.
build() {
    local preset=$1 folder=$2 tests=$3
    shift 3
    if [ ! -f "$folder/build.ninja" ] ||
        { [ "$tests" = ON ] && ! grep -qx 'FUNFAIR_TESTS:BOOL=ON' "$folder/CMakeCache.txt"; }; then
        cmake --preset "$preset" -DFUNFAIR_TESTS="$tests" --log-level=WARNING
    fi
    ninja -C "$folder" ${JOBS:+-j "$JOBS"} "$@"
}
