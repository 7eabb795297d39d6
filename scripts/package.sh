#!/usr/bin/env bash
# Installs what building and packaging need, when it is missing, and makes
# the Debian package build-package/tarrowby_VERSION-1_ARCH.deb, which
#   sudo apt install ./build-package/tarrowby_*.deb
# installs. It is built with the flags Debian builds its packages with
# (dpkg-buildflags, all hardening on: stack protector, fortified functions,
# full RELRO, immediate binding, position-independent code), and stamped
# with the last commit's time, so the same sources give the same bytes.
# lintian checks it at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH="$(git log -1 --format=%ct 2>/dev/null ||
        dpkg-parsechangelog -l data/changelog.Debian -STimestamp)"
fi
export SOURCE_DATE_EPOCH
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARROWBY_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build build-package
(cd build-package && cpack -G DEB)
deb="$(ls build-package/tarrowby_*.deb)"
lintian --pedantic "$deb"
echo "$deb"
