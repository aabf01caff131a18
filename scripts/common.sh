# Shared by the commands in this folder: changes to the project's root and offers the set-up steps.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf '==> %s\n' "$*" >&2; }
fail() { printf 'error: %s\n' "$*" >&2; exit 1; }

install_packages() {
    local package missing=() sudo=()
    command -v dpkg-query >/dev/null ||
        { say "This is not Debian: install the equivalents of scripts/packages.txt yourself"; return; }
    for package in $(grep -v '^#' scripts/packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    # Some builds of nodejs bring their own npm; Debian's comes as a package of its own.
    command -v npm >/dev/null || missing+=(npm)
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null ||
            fail "Installing needs root, and there is no sudo. As root, run: apt-get install --no-install-recommends ${missing[*]}"
        sudo=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# The node packages that the tests use, from their lock file, whenever node_modules is missing or older.
install_node_packages() {
    local folder=tests/lms-runtime
    local installed=$folder/node_modules/.package-lock.json
    [[ -f $installed && $installed -nt $folder/package-lock.json ]] && return 0
    say "Installing the node packages of $folder"
    (cd "$folder" && npm ci --no-audit --no-fund --prefer-offline) >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [[ ! -f build/$preset/build.ninja ]]; then
        say "Configuring build/$preset"
        cmake --preset "$preset" --log-level=WARNING >&2
    fi
    say "Building ${*:-everything} in build/$preset"
    cmake --build --preset "$preset" --target "${@:-all}" >&2
}
