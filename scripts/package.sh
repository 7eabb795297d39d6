#!/usr/bin/env bash
# Installs what building and packaging need, when it is missing, and makes
# the Debian package build-package/tarrowby_VERSION_ARCH.deb, which
#   sudo apt install ./build-package/tarrowby_*.deb
# installs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARROWBY_TESTS=OFF
cmake --build build-package
(cd build-package && cpack -G DEB)
ls build-package/tarrowby_*.deb
