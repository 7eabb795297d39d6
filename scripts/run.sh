#!/usr/bin/env bash
# Installs what building and running need, when it is missing, builds
# Tarrowby (without its tests) with everything it installs, so that
# `sudo cmake --install build` can follow, and starts it. Arguments go to
# the program: scripts/run.sh league.tbf opens that federation.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARROWBY_TESTS=OFF
cmake --build build
exec build/src/tarrowby "$@"
