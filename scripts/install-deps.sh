#!/usr/bin/env bash
# Installs the Debian packages Tarrowby needs, when any is missing:
#   run      building and starting the program
#   package  the same, and making its Debian packages (what debian/control's
#            Build-Depends names, and Debian's packaging tools)
#   test     everything the tests, the benchmarks and the fuzzing need too
# Uses sudo only when not already root. Without root or sudo, it says which
# packages to install and stops.
set -euo pipefail

build=(g++ cmake ninja-build qt6-base-dev qt6-base-private-dev libgl-dev libicu-dev)
packaging=(build-essential debhelper dpkg-dev lintian)
case "${1:-test}" in
    run) packages=("${build[@]}") ;;
    package) packages=("${build[@]}" "${packaging[@]}") ;;
    test)
        packages=("${build[@]}" libgtest-dev libgmock-dev libbenchmark-dev clang
                  libclang-rt-dev desktop-file-utils appstream shared-mime-info "${packaging[@]}"
                  autopkgtest xvfb xauth xdotool xdg-utils libglib2.0-bin libfile-mimeinfo-perl
                  dbus-daemon at-spi2-core python3-pyatspi openbox)
        ;;
    *)
        echo "usage: $0 [run|package|test]" >&2
        exit 2
        ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "Tarrowby needs these Debian packages, which are not installed:" >&2
    echo "    ${missing[*]}" >&2
    echo "Install them as root, for example with" >&2
    echo "    apt-get install ${missing[*]}" >&2
    echo "and run this again." >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
