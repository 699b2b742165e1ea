# SPDX-License-Identifier: GPL-3.0-or-later
# Shell helpers for running the real game on a private X display; sourced.

# Starts Xvfb on a free display and exports DISPLAY, with the game on the
# X platform whatever the caller chose; XVFB_PID is the server.
start_xvfb() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  local n
  read -r -t 20 n <"$fifo" || { rm -f "$fifo"; echo "Xvfb did not start" >&2; return 1; }
  rm -f "$fifo"
  export DISPLAY=":$n" QT_QPA_PLATFORM=xcb
}

# Prints "x y width height" of the top-level window titled $1 (of the game's
# class), nothing while there is none.
window_geometry() {
  xwininfo -root -tree 2>/dev/null | awk -v t="\"$1\": (\"pairlark\" \"Pairlark\")" '
    index($0, t) {
      for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+\+/) { split($i, g, /[x+]/); print g[3], g[4], g[1], g[2]; exit }
    }'
}

# Waits up to $2 seconds (default 20) for the window titled $1.
wait_window() {
  local i
  for ((i = 0; i < ${2:-20} * 10; i++)); do
    [ -n "$(window_geometry "$1")" ] && return 0
    sleep 0.1
  done
  echo "no window \"$1\" appeared" >&2
  return 1
}

# The number of pixels of the cover picture's own blue inside the game's
# board: a covered square drawn with the cover shows about 2000 of them, one
# drawn without it none.
cover_pixels() {
  local x y w h shot
  read -r x y w h < <(window_geometry Pairlark)
  shot=$(mktemp --suffix=.png)
  import -window root -crop "420x409+$((x + 16))+$((y + 8))" +repage "$shot"
  convert "$shot" -format %c histogram:info:- | awk '/\(70,110,200\)/ { n += $1 } END { print n + 0 }'
  rm -f "$shot"
}

# Waits up to 10 seconds for the board to show more than $1 pixels of the
# cover's blue, and prints the last count. An error box about a picture keeps
# the main window from showing, and a board without the cover has none.
wait_cover_pixels() {
  local i n=0
  for ((i = 0; i < 50; i++)); do
    n=$(cover_pixels)
    [ "$n" -gt "$1" ] && break
    sleep 0.2
  done
  echo "$n"
  [ "$n" -gt "$1" ]
}

# Ends the speech-dispatcher a game started in the runtime folder $1, if any,
# by the pid it wrote there; it may take its time over a TERM.
end_speech_dispatcher() {
  local f pid i
  for f in "$1"/speech-dispatcher/pid/*.pid; do
    [ -f "$f" ] || continue
    pid=$(cat "$f")
    kill "$pid" 2>/dev/null || continue
    for ((i = 0; i < 30; i++)); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
  done
}
