#!/usr/bin/env bash
# Installs the Debian packages Tarrowby needs to build, run and test, when any
# is missing. Uses sudo only when not already root.
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev libgl-dev libicu-dev libgtest-dev libgmock-dev libbenchmark-dev
          clang libclang-rt-dev)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
