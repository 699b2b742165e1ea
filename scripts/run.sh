#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine, builds Pairlark (the game and its
# pictures only; the tests are the test command's) and starts it from the
# directory that holds its pictures (they are opened from the current one).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target pairlark pictures
cd build
exec ./pairlark "$@"
