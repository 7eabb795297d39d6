#!/usr/bin/env bash
# Builds Tarrowby and runs its benchmarks: loading, saving (the first, second
# and third Save after an Open, also in a fresh program, and the memory ten
# Saves leave) and formatting federations of 1k to 32767 records, a
# 32767-move match on move lists of 10, 200 and 5000 lines, opening the
# windows that list the whole roster and the wrestler editor by a
# double-click, and in a freshly started program File > Open with the
# memory it keeps, start-up to the main window's first paint, and Save from
# Ctrl+S to the repaint. Each prints the program's time, the floor measured
# in the same run, and their ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARROWBY_TESTS=ON
cmake --build build --target tarrowby_bench tarrowby_gui_bench tarrowby_open_bench
build/bench/tarrowby_bench "$@"
QT_QPA_PLATFORM=offscreen build/bench/tarrowby_gui_bench "$@"
build/bench/tarrowby_open_bench "$@"
