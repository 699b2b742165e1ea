#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sound effects on a real sound server with only a silent sink: its
# monitor is recorded while a find is played. With the sounds on something
# reaches the sink; with Sounds=0 nothing does.
# sounds.sh <test_sounds>
set -euo pipefail
test_bin=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/audiosink.sh"
work=$(mktemp -d)
cleanup() {
  [ -n "${REC_PID:-}" ] && kill "$REC_PID" 2>/dev/null || true
  [ -n "${PULSE_PID:-}" ] && kill "$PULSE_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
start_null_sink "$work"

# The loudest sample recorded while the test runs with these settings.
peak_with() {
  local raw=$work/rec.raw
  parec -d silent.monitor --format=s16le --rate=44100 --channels=1 --latency-msec=20 >"$raw" &
  REC_PID=$!
  sleep 0.3
  PAIRLARK_TEST_SETTINGS=$1 QT_QPA_PLATFORM=offscreen "$test_bin" >"$work/test.log" 2>&1 || {
    cat "$work/test.log" >&2
    return 1
  }
  sleep 0.3
  kill "$REC_PID"
  wait "$REC_PID" 2>/dev/null || true
  REC_PID=
  od -An -v -t d2 -w2 "$raw" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'
}

on=$(peak_with $'[Settings]\nSounds=1\n')
off=$(peak_with $'[Settings]\nSounds=0\n')
echo "peak with sounds on: $on, with Sounds=0: $off"
[ "$on" -gt 1000 ] || { echo "FAIL: the find's effect did not reach the sink" >&2; exit 1; }
[ "$off" -lt 50 ] || { echo "FAIL: Sounds=0 still played" >&2; exit 1; }
echo PASS
