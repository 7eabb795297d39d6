#!/usr/bin/env bash
# Makes the README's pictures of the main window, the wrestler editor and a
# match report with the program itself, offscreen, into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARROWBY_TESTS=OFF
cmake --build build --target tarrowby_screenshots
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen build/src/tarrowby_screenshots "$work"
cp "$work"/main_window.png "$work"/wrestler_editor.png "$work"/match_report.png docs/
echo "Pictures written to docs/"
