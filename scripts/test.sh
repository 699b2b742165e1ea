#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine, builds Pairlark and runs every test:
# the normal build, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded run of the settings reader fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== normal build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== the game's accessibility tree over AT-SPI"
bash tests/atspi/run.sh build

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPAIRLARK_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== settings reader fuzzer"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DPAIRLARK_FUZZ_ONLY=ON
cmake --build build-fuzz -j "$jobs"
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp tests/fixtures/*.ini "$corpus/"
build-fuzz/tests/fuzz/fuzz_settings -max_total_time="${FUZZ_SECONDS:-60}" -max_len=8192 \
  -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
echo "fuzzer: no crash, leak or failed check"
