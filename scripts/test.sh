#!/usr/bin/env bash
# Installs what is missing, builds Tarrowby and runs every test: once in a
# normal build, once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, the core tests under ThreadSanitizer, then a
# short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARROWBY_TESTS=ON -DTARROWBY_WERROR=ON \
    -DTARROWBY_TEST_PER_CASE=OFF
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARROWBY_TESTS=ON -DTARROWBY_SANITIZE=ON -DTARROWBY_WERROR=ON \
    -DTARROWBY_TEST_PER_CASE=OFF
cmake --build build-asan -j "$jobs"
(cd build-asan && ctest --output-on-failure -j "$jobs")

# The core tests once more under ThreadSanitizer: long lists of names are
# sorted on several threads. Only the core, which is all that uses threads:
# a cheap build beside the others.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARROWBY_GUI=OFF \
    -DTARROWBY_BENCHMARKS=OFF -DTARROWBY_WERROR=ON \
    -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread
cmake --build build-tsan -j "$jobs" --target core_tests
TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/core_tests

# A short fuzzing run of each target from the committed seeds and the inputs
# that once failed (clang's libFuzzer, with AddressSanitizer and UBSan). New
# inputs it finds go to build-fuzz/corpus, never into the repository.
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARROWBY_GUI=OFF -DTARROWBY_LIBFUZZER=ON -DTARROWBY_BENCHMARKS=OFF -DTARROWBY_WERROR=ON
cmake --build build-fuzz -j "$jobs" --target federation_file_fuzz move_list_fuzz
for target in federation_file_fuzz move_list_fuzz; do
    mkdir -p "build-fuzz/corpus/$target"
    "build-fuzz/fuzz/$target" -max_total_time=30 -print_final_stats=1 \
        -dict="fuzz/$target.dict" -artifact_prefix="build-fuzz/$target-" \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target" "fuzz/regressions/$target"
done
