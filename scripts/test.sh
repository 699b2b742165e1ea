#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine, checks the layering and the layout of
# the sources, builds Pairlark with warnings as errors and runs every test:
# the normal build, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, the tests of the code with threads under
# ThreadSanitizer, the widget suites of both builds again on a real
# X server, bounded runs of the settings reader's and the picture loader's
# fuzzers, and the Debian package: built, checked by lintian, installed,
# started from a read-only home folder, removed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

echo "== layers"
bash scripts/check-layers.sh
echo "== format"
bash scripts/check-format.sh

# PAIRLARK_JOBS caps the parallel jobs on a shared machine; all cores by default.
jobs=${PAIRLARK_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen

# Runs the widget suites (label gui) of a build on an X server of their own,
# without a window manager, where windows are activated and focus moves as on
# a desktop. The server takes a free display number and is ended here, also
# when a test fails. One suite at a time: they share the one keyboard focus.
. tests/xsession.sh
gui_on_x() {
  local build=$1
  shift
  (
    start_xvfb
    trap 'kill "$XVFB_PID" 2>/dev/null' EXIT
    echo "X server on display $DISPLAY"
    env "$@" ctest --test-dir "$build" --output-on-failure -L gui -j 1
  )
}

echo "== normal build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAIRLARK_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
echo "== normal build, widget suites on X (xcb)"
gui_on_x build

echo "== the game's accessibility tree over AT-SPI"
bash tests/atspi/run.sh build

echo "== a whole game with the keyboard under the Orca screen reader"
# Orca 43 now and then answers Qt's forwarded key events too late
# (QSpiApplication::keyEventError NoReply), and a key's speech is lost: up to
# three games, each from a fresh session; one whole game heard right passes.
orca_ok=0
for attempt in 1 2 3; do
  if bash tests/orca/run.sh build; then orca_ok=1; break; fi
  echo "orca: game $attempt of 3 not heard right"
done
[ "$orca_ok" -eq 1 ] || { echo "orca: no game of three heard right" >&2; exit 1; }

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPAIRLARK_SANITIZE=ON -DPAIRLARK_WERROR=ON
cmake --build build-asan -j "$jobs"
sanitizers=(
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
)
env "${sanitizers[@]}" ctest --test-dir build-asan --output-on-failure -j "$jobs"
echo "== sanitizer build, widget suites on X (xcb)"
gui_on_x build-asan "${sanitizers[@]}"

echo "== ThreadSanitizer build, the tests of the code with threads"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPAIRLARK_TSAN=ON -DPAIRLARK_WERROR=ON
cmake --build build-tsan -j "$jobs" --target thread_tests
# die_after_fork=0: the voice's test starts parec (QProcess) from a process
# with threads; the child only executes it.
env TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:die_after_fork=0:suppressions=$PWD/tests/tsan.supp" \
  ctest --test-dir build-tsan --output-on-failure -L threads -j "$jobs"

echo "== settings reader fuzzer"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DPAIRLARK_FUZZ_ONLY=ON -DPAIRLARK_WERROR=ON
cmake --build build-fuzz -j "$jobs"
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
mkdir "$corpus/settings" "$corpus/pictures"
cp tests/fixtures/*.ini "$corpus/settings/"
build-fuzz/tests/fuzz/fuzz_settings -max_total_time="${FUZZ_SECONDS:-60}" -max_len=8192 \
  -print_final_stats=1 "$corpus/settings" 2>&1 | tail -n 12
echo "fuzzer: no crash, leak or failed check"

echo "== picture loader fuzzer"
# Seeds: the game's own pictures and small hand-made sound and damaged files.
cp build/*.BMP "$corpus/pictures/"
for f in build/2x/*.BMP; do cp "$f" "$corpus/pictures/2x-${f##*/}"; done
build-fuzz/tests/fuzz/bmp_seeds "$corpus/pictures"
# The longest seed, a double picture, is some 48 KB: each is taken whole.
build-fuzz/tests/fuzz/fuzz_pictures -max_total_time="${FUZZ_SECONDS:-60}" -max_len=65536 \
  -print_final_stats=1 "$corpus/pictures" 2>&1 | tail -n 12
echo "fuzzer: no crash, leak, failed check or picture that changed between loads"

echo "== Debian package"
bash scripts/package.sh
lintian --fail-on error,warning build-deb/pairlark_*.changes
echo "lintian: no error, no warning"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
# A game the developer had installed is put back when the check is done.
before=$(dpkg-query -W -f='${db:Status-Status} ${Version}' pairlark 2>/dev/null || true)
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=600 install -y ./build-deb/pairlark_*_"$(dpkg --print-architecture)".deb
installed=$(dpkg -L pairlark)
desktop-file-validate /usr/share/applications/io.github.pairlark.Pairlark.desktop
appstreamcli validate --no-net /usr/share/metainfo/io.github.pairlark.Pairlark.metainfo.xml
bash scripts/try-installed.sh /usr/games/pairlark
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=600 purge -y pairlark
for f in $installed; do
  [ -d "$f" ] || [ ! -e "$f" ] || { echo "left behind after removal: $f" >&2; exit 1; }
done
[ ! -e /usr/share/pairlark ] || { echo "left behind after removal: /usr/share/pairlark" >&2; exit 1; }
echo "package: installs, starts from a read-only home, removes cleanly"
case "$before" in
installed\ *)
  # The version that was there where apt still has it, else the one just built.
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=600 install -y \
    "pairlark=${before#installed }" 2>/dev/null \
    || $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=600 install -y \
      ./build-deb/pairlark_*_"$(dpkg --print-architecture)".deb
  echo "package: the installed game put back ($(dpkg-query -W -f='${Version}' pairlark))"
  ;;
esac
