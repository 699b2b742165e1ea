#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up, memory and idle figures of the game beside a bare Qt window (the
# floor Qt itself sets), measured from outside the process as a player sees it:
# from exec to the last frame of the first screen (framewatch), peak RSS, and
# CPU time while left alone on a board. Game and floor alternate in one run and
# the medians of the pairwise ratios are given, as absolute times drift.
# Runs on a virtual display of its own with no window manager, with a
# PulseAudio server of its own whose only sink is a null one, so that the
# installed speech engine speaks for real and is heard by nobody.
#   PAIRS (15), HOLD_MS (1500), IDLE_SECONDS (60; 0 skips), PAIRLARK_TOOLS
#   (the folder of framewatch.c and floor.cpp; ../shared/tools by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
pairs=${PAIRS:-15}
hold=${HOLD_MS:-1500}
idle=${IDLE_SECONDS:-60}
tools=${PAIRLARK_TOOLS:-$root/../shared/tools}
for f in framewatch.c floor.cpp; do
  if [ ! -f "$tools/$f" ]; then
    echo "bench/run.sh: $tools/$f is missing." >&2
    echo "The measuring tools are expected in ../shared/tools beside the repository; set PAIRLARK_TOOLS to their folder." >&2
    exit 1
  fi
done

bash scripts/install-deps.sh
out=$root/build-bench
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out" --target pairlark pairlark_bench pictures >/dev/null
mkdir -p "$out/tools"
gcc -O2 -o "$out/tools/framewatch" "$tools/framewatch.c" -lX11 -lXdamage
# shellcheck disable=SC2046
g++ -O2 -fPIC -o "$out/tools/floor" "$tools/floor.cpp" $(pkg-config --cflags --libs Qt6Widgets)

tmp=$(mktemp -d)
xvfb=
PULSE_PID=
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "$PULSE_PID" ] && kill "$PULSE_PID" 2>/dev/null || true
  end_speech_dispatcher "$tmp/pulse/runtime"
  rm -rf "$tmp"
}
trap cleanup EXIT
. tests/xsession.sh
start_xvfb
xvfb=$XVFB_PID
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "bench/run.sh: Xvfb did not answer" >&2; exit 1; }
unset QT_STYLE_OVERRIDE
. tests/audiosink.sh
start_null_sink "$tmp/pulse"  # exports XDG_RUNTIME_DIR

game=$out/pairlark
floor=$out/tools/floor
# A run the display could not take (others share the machine) is tried again.
measure() {
  local r
  for _ in 1 2 3; do
    r=$("$out/tools/framewatch" "$hold" "$out" "$1" 2>&1) || true
    case "$r" in *frame_ms=*) echo "$r"; return 0 ;; esac
    sleep 0.5
  done
  echo "bench/run.sh: framewatch failed: $r" >&2
  return 1
}
field() { sed -n "s/.*\\b$1=\\([-0-9.]*\\).*/\\1/p"; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "?"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The middle half of the values: "lower-upper".
quartiles() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "?"; else printf "%.2f-%.2f", v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'; }

# One of each first so that both start from warm caches.
measure "$game" >/dev/null
measure "$floor" >/dev/null
for i in $(seq "$pairs"); do
  # Each second pair starts with the floor, so neither always runs first.
  if [ $((i % 2)) -eq 1 ]; then
    g=$(measure "$game")
    f=$(measure "$floor")
  else
    f=$(measure "$floor")
    g=$(measure "$game")
  fi
  echo "$g" >>"$tmp/game"
  echo "$f" >>"$tmp/floor"
  for k in frame_ms hwm_kb; do
    gv=$(field "$k" <<<"$g")
    fv=$(field "$k" <<<"$f")
    awk -v a="$gv" -v b="$fv" 'BEGIN { if (a > 0 && b > 0) printf "%.4f\n", a / b }' >>"$tmp/ratio_$k"
  done
done

echo "Seen from outside: $pairs alternated pairs on Xvfb $DISPLAY, no window manager, hold $hold ms"
printf '%-10s %10s %10s %12s %14s\n' "median" "game" "floor" "game/floor" "(middle half)"
for k in frame_ms hwm_kb; do
  gm=$(field "$k" <"$tmp/game" | median)
  fm=$(field "$k" <"$tmp/floor" | median)
  rm_=$(median <"$tmp/ratio_$k")
  printf '%-10s %10s %10s %12.2f %14s\n' "$k" "$gm" "$fm" "$rm_" "$(quartiles <"$tmp/ratio_$k")"
done
printf '%-10s %10s %10s\n' "map_ms" "$(field map_ms <"$tmp/game" | median)" "$(field map_ms <"$tmp/floor" | median)"

# CPU time of every thread, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
if [ "$idle" -gt 0 ]; then
  (cd "$out" && exec "$game" >/dev/null 2>&1) &
  gp=$!
  pids+=("$gp")
  (cd "$out" && exec "$floor" >/dev/null 2>&1) &
  fp=$!
  pids+=("$fp")
  sleep 3
  g0=$(cpu_ns "$gp")
  f0=$(cpu_ns "$fp")
  sleep "$idle"
  g1=$(cpu_ns "$gp")
  f1=$(cpu_ns "$fp")
  kill "$gp" "$fp" 2>/dev/null || true
  wait "$gp" "$fp" 2>/dev/null || true
  pids=()
  awk -v s="$idle" -v g=$((g1 - g0)) -v f=$((f1 - f0)) 'BEGIN {
    printf "idle CPU over %d s: game %.1f ms, floor %.1f ms, game/floor %.2f\n", s, g / 1e6, f / 1e6, (f > 0 ? g / f : 0) }'
fi

echo "In-process (first paint event of the board, peak RSS then):"
(cd "$out" && ./pairlark_bench)
