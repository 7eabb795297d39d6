#!/usr/bin/env bash
# Kills saves at random moments and says what each kill left: a child
# process saves a federation again and again (replacing the file through a
# nameless temporary, through a named one, and in place over a hard-linked
# file), on the disk and in memory (/dev/shm), and is killed; the next Open
# of the file is then done as the program does it. Every case must leave a
# version of the federation whole, or a kept copy that Open offers to finish
# the save with, and nothing else.
#
#   scripts/kill_saves.sh [KILLS [MEGABYTES [FOLDER]]]
#
# KILLS per case (default 300), a federation of MEGABYTES (default 12),
# saved in FOLDER on the disk (default build/, beside the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-300}
megabytes=${2:-12}
folder=${3:-$PWD/build}
cmake --build build --target fault_tests
TARROWBY_KILLS=$kills TARROWBY_KILL_MEGABYTES=$megabytes TARROWBY_KILL_DISK=$folder \
    build/tests/fault_tests --gtest_filter='Cases/KilledSaves.*'
