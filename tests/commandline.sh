#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line, with no display at all (DISPLAY, WAYLAND_DISPLAY
# and QT_QPA_PLATFORM unset): --help and --version answer, an unknown option
# is refused in one line with exit 2, and a start without a display says so
# in one line and exits 1, writing nothing. Each run is bounded, so that a
# game that starts after all cannot hold the test.
#   commandline.sh GAME "VERSION LINE"
set -euo pipefail
game=${1:?usage: commandline.sh GAME VERSION_LINE}
version=${2:?usage: commandline.sh GAME VERSION_LINE}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/home"
failures=0

# Runs the game with the arguments given; rc, out and err hold what came of it.
run() {
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XDG_CONFIG_HOME \
    HOME="$scratch/home" timeout --kill-after=5 20 "$game" "$@" >"$scratch/out" 2>"$scratch/err"
  rc=$?
  set -e
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
}

check() {
  if eval "$1"; then
    echo "ok   $2"
  else
    echo "FAIL $2 (exit $rc; stdout: ${out:0:200}; stderr: ${err:0:300})"
    failures=$((failures + 1))
  fi
}

lines() { [ -z "$1" ] && echo 0 || printf '%s\n' "$1" | wc -l; }

for opt in --help -h; do
  run "$opt"
  check '[ "$rc" -eq 0 ] && [ -z "$err" ]' "$opt answers without a display"
  check '[[ "$out" == "Usage: pairlark [options]"* ]] && [[ "$out" == *--version* ]]' "$opt lists the options"
done

run --version
check '[ "$rc" -eq 0 ] && [ -z "$err" ] && [ "$out" = "Pairlark $version" ]' "--version prints \"Pairlark $version\""

run -platform offscreen -style windows --version
check '[ "$rc" -eq 0 ] && [ "$out" = "Pairlark $version" ]' "Qt's own options are accepted"

run --frob
check '[ "$rc" -eq 2 ] && [ -z "$out" ] && [ "$err" = "pairlark: Unknown option '\''frob'\''." ]' \
  "an unknown option is one line and exit 2"

run
check '[ "$rc" -eq 1 ] && [ -z "$out" ] && [ "$(lines "$err")" -eq 1 ] && [[ "$err" == "pairlark: cannot open a display: "* ]]' \
  "no display: one line and exit 1"

# In the player's language: the game's texts and Qt's own.
LANGUAGE=de LANG=C.UTF-8 run --help
check '[ "$rc" -eq 0 ] && [[ "$out" == "Aufruf: pairlark [Optionen]"* ]] && [[ "$out" == *"Zeigt diese Hilfe und beendet das Programm."* ]]' \
  "--help in German"
LANGUAGE=de LANG=C.UTF-8 run
check '[ "$rc" -eq 1 ] && [ "$err" = "pairlark: Die Anzeige lässt sich nicht öffnen: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt" ]' \
  "no display, in German"

# A display that names no X server.
n=1000
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
set +e
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XDG_CONFIG_HOME DISPLAY=":$n" \
  HOME="$scratch/home" timeout --kill-after=5 20 "$game" >"$scratch/out" 2>"$scratch/err"
rc=$?
set -e
out=$(cat "$scratch/out")
err=$(cat "$scratch/err")
check '[ "$rc" -eq 1 ] && [ "$(lines "$err")" -eq 1 ] && [[ "$err" == "pairlark: cannot open a display: "*":$n"* ]]' \
  "a display with no server behind it: one line naming it, exit 1"

check '[ -z "$(ls -A "$scratch/home")" ]' "nothing was written to the home folder"

echo "command line: $failures failed"
[ "$failures" -eq 0 ]
