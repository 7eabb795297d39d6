#!/usr/bin/env bash
# Makes the README's pictures of the main window, the wrestler editor and a
# match report with the program itself, offscreen, into docs/; and, where
# Debian's chromium is installed, the picture of a new federation's first
# report as a browser shows it opened alone (chromium is not installed
# here: `apt-get install chromium` first for that picture).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARROWBY_TESTS=OFF
cmake --build build --target tarrowby_screenshots
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen build/src/tarrowby_screenshots "$work"
cp "$work"/main_window.png "$work"/wrestler_editor.png "$work"/match_report.png docs/
if command -v chromium > /dev/null; then
    # A fresh profile, nothing fetched, and no sandbox only for root (who
    # cannot have one).
    sandbox=()
    if [ "$(id -u)" = 0 ]; then
        sandbox=(--no-sandbox)
    fi
    chromium --headless --disable-gpu --no-first-run --disable-background-networking \
        --disable-component-update --disable-sync --user-data-dir="$work/profile" \
        "${sandbox[@]}" --hide-scrollbars --window-size=640,440 \
        --screenshot="$work/first_report.png" "file://$work/first_report.html" 2> /dev/null
    cp "$work"/first_report.png docs/
else
    echo "chromium is not installed: docs/first_report.png is left as it was"
fi
echo "Pictures written to docs/"
