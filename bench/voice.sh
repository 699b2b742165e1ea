#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How much of a game the voice talks, by what is heard, and how much praise
# is heard whole: simulated children play whole games (3 x 3 and 5 x 5,
# pictures and letters, a click every 0.6 s and 1.5 s) on each real engine,
# while parec records a PulseAudio null sink of that engine's own. The
# engines run side by side, each with its own sound server and runtime
# folder (so its own speech-dispatcher); some nine minutes in all.
#   voice.sh [BUILD_DIR] [ROW...]   ROW: a game's tag, such as
#   "game:pictures 5x5 1500ms fair"; none: every game.
#   ENGINES ("speechd flite"), SEED (7), THRESHOLD (100 of 32767: a 20 ms
#   frame louder is heard), BRIDGE_MS (200: pauses as short between heard
#   frames count as talk).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
engines=${ENGINES:-speechd flite}
. "$root/tests/audiosink.sh"
. "$root/tests/xsession.sh"
cmake --build "$build" --target pairlark_voice_bench >/dev/null
export QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 LANGUAGE=C
# Qt Test gives a test function (all its rows) five minutes by default.
export QTEST_FUNCTION_TIMEOUT=3600000
# No session bus to find or start: the engines and the server need none.
export DBUS_SESSION_BUS_ADDRESS=disabled:

tmp=$(mktemp -d)
runs=()
cleanup() {
  local p e
  for p in "${runs[@]}"; do kill "$p" 2>/dev/null || true; done
  for e in $engines; do
    end_speech_dispatcher "$tmp/$e/runtime"
    [ -f "$tmp/$e.pulse" ] && kill "$(cat "$tmp/$e.pulse")" 2>/dev/null || true
  done
  rm -rf "$tmp"
}
trap cleanup EXIT

for e in $engines; do
  (
    start_null_sink "$tmp/$e"
    echo "$PULSE_PID" >"$tmp/$e.pulse"
    ENGINE=$e "$build/tests/pairlark_voice_bench" -silent "$@" >"$tmp/$e.out" 2>&1 || echo "FAILED" >>"$tmp/$e.out"
  ) &
  runs+=($!)
done
for p in "${runs[@]}"; do wait "$p" || true; done
runs=()
echo "engine   items    board click   child                                 (seed ${SEED:-7})"
for e in $engines; do
  grep -E "^$e |^    |FAIL|QWARN|QDEBUG" "$tmp/$e.out" || true
done
