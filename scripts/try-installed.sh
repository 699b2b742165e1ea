#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the installed game ($1) on a private X display from a home folder
# it cannot write (as nobody when run as root, since root writes anywhere)
# and checks that it shows its board with the installed cover picture.
set -euo pipefail
program=$1
. "$(dirname "$0")/../tests/xsession.sh"

home=$(mktemp -d)
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  chmod 700 "$home"
  rm -rf "$home"
}
trap cleanup EXIT
chmod 555 "$home"
as_player=()
[ "$(id -u)" -eq 0 ] && as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
[ ! -w "$home" ] || [ "$(id -u)" -eq 0 ] || { echo "the home folder is writable" >&2; exit 1; }

start_xvfb
(cd "$home" && exec env -u XDG_CONFIG_HOME HOME="$home" "${as_player[@]}" "$program") &
game=$!
wait_window Pairlark
# The default board of 3 x 3 covered squares.
blue=$(wait_cover_pixels 9000) || { echo "the board shows no cover picture ($blue pixels)" >&2; exit 1; }
read -r x y w h < <(window_geometry Pairlark)
echo "installed game: window ${w}x${h} at ($x, $y), $blue pixels of the cover's blue on the board"
kill -0 "$game"
