#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A long scripted session: the real game on a virtual display of its own,
# with a PulseAudio server whose only sink is a null one (the voice speaks
# for real, heard by nobody), plays 3 x 3 games one after another with the
# mouse, answering the end-of-game dialogs, and prints once a minute its
# resident memory, open files, threads and the games played. Not a test:
# its figures are read by a person.
#   soak.sh [BUILD_DIR]   MINUTES (60), SPEAK (1; 0 turns the voice off),
#   SOAK_LOG (a file to keep the game's output in), ENGINE (speechd; flite
#   keeps speech-dispatcher from starting, so that the game speaks through
#   Flite in its own process), WRAP (a command the game is run under, such
#   as "heaptrack -o /tmp/soak"; the figures are then the game's own),
#   A11Y (1: a session bus of its own, and so an accessibility bus, with
#   Qt's accessibility bridge on, as under a screen reader)
# The game should stay within 1 MB of its tenth minute's resident memory.
set -euo pipefail
if [ "${A11Y:-0}" = 1 ] && [ -z "${SOAK_IN_BUS:-}" ]; then
  exec env SOAK_IN_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
minutes=${MINUTES:-60}
speak=${SPEAK:-1}
here=$root/tests
. "$here/xsession.sh"
. "$here/audiosink.sh"
export LANGUAGE=C
if [ "${A11Y:-0}" = 1 ]; then
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
else
  export DBUS_SESSION_BUS_ADDRESS=disabled:
fi

tmp=$(mktemp -d)
game="" PULSE_PID=""
cleanup() {
  [ -n "${SOAK_LOG:-}" ] && cp "$tmp/game.log" "$SOAK_LOG"
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "${wrapper:-}" ] && wait "$wrapper" 2>/dev/null || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  end_speech_dispatcher "$tmp/pulse/runtime"
  [ -n "$PULSE_PID" ] && kill "$PULSE_PID" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

# A portable copy: the settings file lies beside it, in the temporary folder.
mkdir "$tmp/game"
cp "$build/pairlark" "$build"/*.BMP "$tmp/game/"
cp -r "$build/2x" "$tmp/game/"
printf '[Settings]\r\nSpeak=%s\r\n' "$speak" >"$tmp/game/Plark.Ini"
start_xvfb
start_null_sink "$tmp/pulse"
[ "${ENGINE:-speechd}" = flite ] && export SPEECHD_CMD=/nonexistent SPEECHD_ADDRESS=unix_socket:$tmp/none
# shellcheck disable=SC2086
(cd "$tmp/game" && exec ${WRAP:-} ./pairlark >"$tmp/game.log" 2>&1) &
game=$!
wrapper=$game
if [ -n "${WRAP:-}" ]; then
  for ((i = 0; i < 100; i++)); do
    game=$(pgrep -P "$wrapper" -x pairlark || true)
    [ -n "$game" ] && break
    sleep 0.1
  done
fi
wait_window Pairlark
sleep 2
id=$(xdotool search --all --onlyvisible --pid "$game" --name '^Pairlark$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$id")"
x=$X y=$Y

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$game/status"; }
threads() { awk '/^Threads:/ { print $2 }' "/proc/$game/status"; }
# Answers whatever dialog the end of a game opened; true if there was one.
answer() {
  if [ -n "$(window_geometry "New best score!")" ]; then
    xdotool type --delay 20 "Soak"
    xdotool key Return
    sleep 0.3
  fi
  if [ -n "$(window_geometry "Best scores")" ] || [ -n "$(window_geometry "Information")" ]; then
    xdotool key Return
    games=$((games + 1))
    sleep 0.3
    return 0
  fi
  return 1
}

# A 3 x 3 board: squares of 139 x 135 pixels at (17, 9) in the window.
games=0
start=$(date +%s)
next=$start
printf 'minute rss_kb fds threads games\n'
while :; do
  now=$(date +%s)
  if [ "$now" -ge "$next" ]; then
    printf '%d %d %d %d %d\n' $(((now - start) / 60)) "$(rss)" "$(ls "/proc/$game/fd" | wc -l)" "$(threads)" "$games"
    next=$((next + 60))
    [ $((now - start)) -ge $((minutes * 60)) ] && break
  fi
  for ((c = 0; c < 3; c++)); do
    for ((r = 0; r < 3; r++)); do
      xdotool mousemove $((x + 17 + c * 139 + 70)) $((y + 9 + r * 135 + 34)) click 1
      sleep 0.3
    done
  done
  answer || true
done
