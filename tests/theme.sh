#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's windows under a dark desktop theme (Qt's GTK platform theme with
# GTK_THEME=Adwaita:dark) look exactly as without one: the main window and
# the help window are taken from the screen of a private X server, once
# plain and once themed, and compared pixel by pixel (the item to find, drawn
# at random, left out).
#   theme.sh GAME_DIR
set -euo pipefail
build=${1:?usage: theme.sh GAME_DIR}
here=$(cd "$(dirname "$0")" && pwd)
plugin=$(find /usr/lib -path '*/qt6/plugins/platformthemes/libqgtk3.so' -print -quit 2>/dev/null)
if [ -z "$plugin" ]; then
  echo "Qt's GTK platform theme (qt6-gtk-platformtheme) is not installed"
  exit 77
fi
. "$here/xsession.sh"
scratch=$(mktemp -d)
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
start_xvfb
mkdir "$scratch/home"
# A session of its own: no desktop settings but those given here.
unset DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME GTK_THEME

shoot() {  # name, then the environment to start the game with
  local name=$1 x y w h
  shift
  (cd "$build" && exec env HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" "$@" ./pairlark) &
  game=$!
  wait_window Pairlark
  wait_cover_pixels 1000 >/dev/null
  read -r x y w h < <(window_geometry Pairlark)
  import -window root -crop "${w}x${h}+$x+$y" +repage "$scratch/$name-main.png"
  # The item to find: the panel's picture, 57 x 49 at 504, 24.
  convert "$scratch/$name-main.png" -fill black -draw "rectangle 504,24 560,72" "$scratch/$name-main.png"
  xdotool key F1
  wait_window "Pairlark Help"
  read -r x y w h < <(window_geometry "Pairlark Help")
  # Taken again until two takes agree: the window has then been painted.
  local i
  for ((i = 0; i < 50; i++)); do
    import -window root -crop "${w}x${h}+$x+$y" +repage "$scratch/$name-help.png"
    if [ -e "$scratch/last.png" ] &&
      [ "$(compare -metric AE "$scratch/last.png" "$scratch/$name-help.png" null: 2>&1 || true)" = 0 ] &&
      [ "$(convert "$scratch/$name-help.png" -format %k info:)" -gt 2 ]; then
      break
    fi
    cp "$scratch/$name-help.png" "$scratch/last.png"
  done
  rm -f "$scratch/last.png"
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=""
}

shoot plain
shoot dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
failed=0
for window in main help; do
  diff=$(compare -metric AE "$scratch/plain-$window.png" "$scratch/dark-$window.png" null: 2>&1 || true)
  if [ "$diff" = 0 ]; then
    echo "ok   the $window window is the same under the dark theme"
  else
    echo "FAIL the $window window differs under the dark theme in $diff pixels"
    failed=1
  fi
done
exit "$failed"
