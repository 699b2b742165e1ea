#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging folder and plays it as two players, each
# with a fresh home of their own, on a private X display. The game must start
# with the installed pictures (its current directory holds none), a finished
# game's best score must land in that player's own Plark.Ini, and the two
# players' scores must stay apart. Then two windows on one player's file:
# a best score one window saves is still there after the other window's save.
#
# The games share a private session bus that this script starts and ends:
# without one, Qt would have dbus-launch start one and write ~/.dbus into the
# fresh home, and the check that the home holds only the game's own files
# would depend on the machine.
#
# A game is finished from outside, as a player would: the board is clicked
# square by square (each click is one try) until the name prompt comes up,
# the name is typed and the best-scores dialog closed, which saves.
set -euo pipefail
build=$1 bindir=$2
here=$(dirname "$0")
. "$here/xsession.sh"
# The windows looked for by title are the English ones, whatever the
# machine's language.
export LANGUAGE=C

tmp=$(mktemp -d)
game="" other="" bus=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$other" ] && kill "$other" 2>/dev/null || true
  [ -n "$bus" ] && kill "$bus" 2>/dev/null || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$tmp/stage" cmake --install "$build" >/dev/null
program="$tmp/stage$bindir/pairlark"
[ -x "$program" ] || fail "no program at $program"
start_xvfb
{ read -r DBUS_SESSION_BUS_ADDRESS && read -r bus; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
[ -n "$bus" ] || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS

# Prints "x y" of the top-left corner of the main window of the game with
# the process id $1.
game_origin() {
  local id
  id=$(xdotool search --all --onlyvisible --pid "$1" --name '^Pairlark$' 2>/dev/null | head -n 1)
  [ -n "$id" ] || return 1
  xdotool getwindowgeometry --shell "$id" | awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } END { print x, y }'
}

# Plays one game as $1 with the home folder $2 on a board of $3 columns and
# $4 rows (what that home's settings give).
play() {
  local name=$1 home=$2 cols=$3 rows=$4
  mkdir -p "$home"
  # The voice's speech-dispatcher, should the game start one, keeps its
  # socket and log in a runtime folder of this game's own, not in the home.
  local runtime
  runtime=$(mktemp -d "$tmp/$name-runtime.XXXXXX")
  (cd "${PLAY_CWD:-$home}" && HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$runtime" \
    exec "$program" >"$tmp/$name.log" 2>&1) &
  game=$!
  wait_window Pairlark
  local blue
  blue=$(wait_cover_pixels $((cols * rows * 1000))) || fail "$name: the covered squares show no cover picture ($blue pixels)"
  local x y
  read -r x y < <(game_origin "$game")
  # The board fills 420 x 409 pixels at (16, 8), one-pixel lines between
  # the squares. A found square turns silver and is not clicked again.
  local sw=$(((420 - cols - 1 + cols / 2) / cols)) sh=$(((409 - rows - 1 + rows / 2) / rows))
  local -A found=()
  local round c r px py
  for ((round = 0; round < cols * rows; round++)); do
    for ((c = 0; c < cols; c++)); do
      for ((r = 0; r < rows; r++)); do
        [ -n "${found[$c.$r]:-}" ] && continue
        [ -n "$(window_geometry "New best score!")" ] && break 3
        px=$((x + 17 + c * sw + sw / 2)) py=$((y + 9 + r * sh + sh / 4))
        xdotool mousemove "$px" "$py" click 1
        sleep 0.3  # past the next tick, which finds the square or not
        import -window root -crop "1x1+$px+$py" -depth 8 txt:- | grep -q '#C0C0C0' && found[$c.$r]=1
      done
    done
  done
  wait_window "New best score!" 15
  xdotool type --delay 20 "$name"
  xdotool key Return
  wait_window "Best scores"
  xdotool key Return
  local i
  for ((i = 0; i < 50; i++)); do
    [ -z "$(window_geometry "Best scores")" ] && break
    sleep 0.1
  done
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=""
  end_speech_dispatcher "$runtime"
}

# Checks that $3 is a best score of at least that many tries, held by $1,
# in $1's own settings file under the home folder $2.
check_scores() {
  local name=$1 home=$2 squares=$3 file="$2/.config/pairlark/Plark.Ini"
  [ -f "$file" ] || fail "$name: no $file"
  grep -qx "Name$squares=$name" "$file" || fail "$name: the best score's name is not in $file"
  local score
  score=$(sed -n "s/^Score$squares=//p" "$file")
  [ "${score:-0}" -ge "$squares" ] || fail "$name: no best score of $squares or more tries in $file"
  # Nothing else lands in the home folder: no copy of the program, no lock
  # or leftover of a save.
  [ "$(cd "$home" && find . -type f)" = "./.config/pairlark/Plark.Ini" ] ||
    fail "$name: more files in the home folder: $(cd "$home" && find . -type f | tr '\n' ' ')"
  echo "$name: Score$squares=$score in $file"
}

# Ada starts with nothing: her configuration folder is made by the first save.
play Ada "$tmp/ada" 3 3
check_scores Ada "$tmp/ada" 9
# The folders the game made for her are hers alone.
for d in .config .config/pairlark; do
  [ "$(stat -c %a "$tmp/ada/$d")" = 700 ] || fail "Ada: the game made $d with mode $(stat -c %a "$tmp/ada/$d")"
done
# Ben's own settings ask for a 2 x 2 board: they are read from his folder.
mkdir -p "$tmp/ben/.config/pairlark"
printf '[Settings]\nRows=1\nCols=1\n' >"$tmp/ben/.config/pairlark/Plark.Ini"
play Ben "$tmp/ben" 2 2
check_scores Ben "$tmp/ben" 4
# Neither game touched the other player's file.
grep -q "=Ben$" "$tmp/ada/.config/pairlark/Plark.Ini" && fail "Ben's score reached Ada's file"
grep -q "=Ada$" "$tmp/ben/.config/pairlark/Plark.Ini" && fail "Ada's score reached Ben's file"
[ -z "$(find "$tmp/stage" -name Plark.Ini)" ] || fail "a settings file was written into the installed tree"

# Two windows on Cara's file. Anna's window reads it first and stands aside;
# Ben then finishes a 2 x 2 game with a new best in a second window, started
# in a folder with a stray picture that must not matter; Anna's window then
# only opens and closes the best scores, which saves. Ben's record stays.
mkdir -p "$tmp/cara/.config/pairlark" "$tmp/stray"
printf '[Settings]\nRows=1\nCols=1\n; Cara'"'"'s own note\n' >"$tmp/cara/.config/pairlark/Plark.Ini"
head -c 100 "$program" >"$tmp/stray/TOLVA.BMP"
mkdir -m 700 "$tmp/anna-runtime"
(cd "$tmp/cara" && HOME="$tmp/cara" XDG_CONFIG_HOME="$tmp/cara/.config" XDG_RUNTIME_DIR="$tmp/anna-runtime" \
  exec "$program" >"$tmp/anna.log" 2>&1) &
other=$!
for ((i = 0; i < 100; i++)); do
  game_origin "$other" >/dev/null && break
  sleep 0.1
done
xdotool windowmove "$(xdotool search --all --onlyvisible --pid "$other" --name '^Pairlark$' | head -n 1)" 660 580
sleep 0.5
play_in() { local cwd=$1; shift; PLAY_CWD=$cwd play "$@"; }
play_in "$tmp/stray" Ben "$tmp/cara" 2 2
grep -qx "Name4=Ben" "$tmp/cara/.config/pairlark/Plark.Ini" || fail "Ben's window did not save his record"
read -r ax ay < <(game_origin "$other")
# The Scores... button: 137 x 41 at (448, 327) of the window.
xdotool mousemove $((ax + 516)) $((ay + 347)) click 1
wait_window "Best scores"
xdotool key Return
for ((i = 0; i < 50; i++)); do
  [ -z "$(window_geometry "Best scores")" ] && break
  sleep 0.1
done
kill "$other"
wait "$other" 2>/dev/null || true
other=""
end_speech_dispatcher "$tmp/anna-runtime"
check_scores Ben "$tmp/cara" 4
grep -qx "; Cara's own note" "$tmp/cara/.config/pairlark/Plark.Ini" || fail "a line of Cara's file was lost"
echo "installed game: pictures found, scores kept per player and between two windows"
