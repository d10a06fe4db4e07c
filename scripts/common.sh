# Shared by the project's scripts: sourced, not run.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins fonts-liberation)
test_packages=(libgtest-dev e2fsprogs mount util-linux xvfb openbox xdotool wmctrl x11-utils)

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Dustrake needs your system's equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    # One dead package source fails the update, so only the install's status counts.
    local install="apt-get update -qq; apt-get install -y -qq --no-install-recommends ${missing[*]}"
    if ((EUID == 0)) || command -v sudo >/dev/null; then
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive sh -c "$install" && return
    fi
    echo "Could not install the missing packages. Run this as root: $install" >&2
    return 1
}

# build FOLDER TARGET [CMAKE OPTION...]: configures a build folder and makes one target in it.
build() {
    # DUSTRAKE_WERROR is given every time, or the folder would keep it from an earlier run.
    cmake -S "$project" -B "$project/$1" -G Ninja --log-level=WARNING \
        -DDUSTRAKE_WERROR="${DUSTRAKE_WERROR:-OFF}" "${@:3}"
    cmake --build "$project/$1" --target "$2"
}
