#!/usr/bin/env bash
# Draws the program's icon again, from the same code as the About box's
# logo, into data/icons/: a PNG at each size the icon theme has and
# scalable.svg. Run it after the logo changes and commit what it wrote; a
# build only installs them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target tarrowby_icons
build/src/tarrowby_icons data/icons 16 22 24 32 48 64 128 256
echo "Icons written to data/icons/"
