#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How soon the first "Find ..." is heard after the first screen, with the
# desktop's speech-dispatcher, as a player hears it: the game's sound goes to
# a PulseAudio null sink of its own whose monitor is recorded. Each run is
# made twice: with no speech server running yet (the game's voice starts
# one) and with one running. On a virtual display of its own, no window
# manager, a fresh settings folder.
#   RUNS (5), PAIRLARK_TOOLS (the folder of framewatch.c; ../shared/tools)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
runs=${RUNS:-5}
tools=${PAIRLARK_TOOLS:-$root/../shared/tools}
[ -f "$tools/framewatch.c" ] || { echo "bench/firstprompt.sh: $tools/framewatch.c is missing; set PAIRLARK_TOOLS." >&2; exit 1; }

bash scripts/install-deps.sh
out=$root/build-bench
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out" --target pairlark pictures >/dev/null
mkdir -p "$out/tools"
gcc -O2 -o "$out/tools/framewatch" "$tools/framewatch.c" -lX11 -lXdamage

tmp=$(mktemp -d)
PULSE_PID=
cleanup() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  end_speech_dispatcher "$tmp/pulse/runtime"
  [ -n "$PULSE_PID" ] && kill "$PULSE_PID" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
. tests/xsession.sh
start_xvfb
unset QT_STYLE_OVERRIDE
. tests/audiosink.sh
start_null_sink "$tmp/pulse"
export DBUS_SESSION_BUS_ADDRESS=disabled: HOME=$tmp/home XDG_CONFIG_HOME=$tmp/config LANGUAGE=en LC_ALL=C.UTF-8
mkdir -p "$HOME"

run() {
  rm -rf "$XDG_CONFIG_HOME"
  python3 bench/firstprompt.py "$out/tools/framewatch" 3000 "$out" "$out/pairlark"
}
for i in $(seq "$runs"); do
  end_speech_dispatcher "$XDG_RUNTIME_DIR"
  echo "no server yet: $(run)"
  # A server already running, as on a desktop: it stays some seconds after
  # its last client has gone.
  spd-say -w "" >/dev/null 2>&1 || true
  echo "server running: $(run)"
done
