# Shared by the scripts beside this file.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of packages.txt that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that you have the equivalents of scripts/packages.txt." >&2
        return
    fi
    local package missing=() sudo=()
    for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || sudo=(sudo)
    echo "Installing the missing packages${sudo:+ with sudo}: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]. A folder that is already configured keeps its settings.
build() {
    local preset=$1 folder=$root/$2
    shift 2
    if [[ ! -f $folder/build.ninja ]]; then
        echo "The first build compiles the game and paints all its pictures. It takes some minutes."
        cmake -S "$root" --preset "$preset" -B "$folder" -DSALTCROWN_WARNINGS_AS_ERRORS="${CI:-OFF}" --log-level=WARNING
    fi
    cmake --build "$folder" --parallel "$(nproc)" --target "${@:-all}"
}
