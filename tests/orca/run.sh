#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a whole 3 x 3 game of the real game in BUILD_DIR with the keyboard
# alone under the Orca screen reader, and checks what Orca said. Everything
# runs on a display, session bus, accessibility bus, window manager and
# speech server of its own, in a scratch home folder; speech-dispatcher
# speaks through espeak-ng into libao's null driver. Every process started
# here is ended by its id, and the whole run is bounded in time.
#   run.sh BUILD_DIR [TRANSCRIPT]
set -euo pipefail
build=$(cd "${1:?usage: run.sh BUILD_DIR [TRANSCRIPT]}" && pwd)
transcript=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../xsession.sh"

scratch=$(mktemp -d)
pids=()
cleanup() {
  local i
  local i j
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  # Whatever does not end within five seconds is killed.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    for ((j = 0; j < 50; j++)); do kill -0 "${pids[i]}" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  [ -n "${XVFB_PID:-}" ] && { kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; }
  rm -rf "$scratch"
}
trap cleanup EXIT
# The whole run: a watchdog that ends this script (and so, by the trap, all
# it started) should anything hang.
( sleep 240; echo "orca: the run took too long" >&2; kill -TERM $$ ) &
pids+=($!)

export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$HOME/.config/speech-dispatcher" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$HOME/.config/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
echo "default_driver=null" >"$HOME/.libao"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER
export NO_AT_BRIDGE=0 GTK_MODULES= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_SCALE_FACTOR

start_xvfb
mkfifo "$scratch/bus"
dbus-daemon --session --nofork --print-address=3 3>"$scratch/bus" 2>/dev/null &
pids+=($!)
read -r -t 20 DBUS_SESSION_BUS_ADDRESS <"$scratch/bus"
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
for ((i = 0; i < 100; i++)); do
  # Asked without starting it: the bus must not activate a launcher of its own.
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
  sleep 0.1
done
/usr/libexec/at-spi2-registryd --use-gnome-session=false 2>/dev/null &
pids+=($!)
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
# SPEECHD_LOG=FILE keeps speech-dispatcher's own log of what it was given and
# played, with its times (for the time from a key to its last word).
if [ -n "${SPEECHD_LOG:-}" ]; then
  mkdir "$scratch/speechd-log"
  speech-dispatcher -s -t 0 -l 5 -L "$scratch/speechd-log" -P "$scratch/speechd.pid" >/dev/null 2>&1 &
else
  speech-dispatcher -s -t 0 -P "$scratch/speechd.pid" >/dev/null 2>&1 &
fi
pids+=($!)

# A copy of Orca of its own: its debug file written line by line (the
# original's is block-buffered), so that what was said can be read while it
# speaks; and a process name of its own, so that neither it nor any other
# Orca of this user takes the other for itself and ends it (Orca looks for
# its others by the name "orca"). Started without --replace, in a session
# of its own.
name=plk-orca-$$
name=${name:0:15}
sed -e 's/open(args.debug_file, .w.)/open(args.debug_file, "w", buffering=1)/' \
  -e "s/setProcessName('orca')/setProcessName('$name')/" \
  -e "s/pgrep -u %s -x orca/pgrep -u %s -x $name/" /usr/bin/orca >"$scratch/$name"
for made in 'buffering=1' "setProcessName('$name')" "-x $name"; do
  grep -qF -e "$made" "$scratch/$name" || { echo "orca: cannot make a copy of its own ($made)" >&2; exit 1; }
done
setsid /usr/bin/python3 "$scratch/$name" --debug --debug-file="$scratch/orca.log" >"$scratch/orca.out" 2>&1 &
pids+=($!)
for ((i = 0; i < 200; i++)); do
  grep -q 'SPEECH OUTPUT' "$scratch/orca.log" 2>/dev/null && break
  sleep 0.1
done
grep -q 'SPEECH OUTPUT' "$scratch/orca.log" 2>/dev/null || { echo "orca: did not start speaking" >&2; cat "$scratch/orca.out" >&2; exit 1; }

# A portable copy of the game: its settings file beside it, the pictures read
# from the build directory, pictures on colours (the palette has its menu).
# The game's own voice is on, as a player has it:
# beside a screen reader it keeps quiet, and what is heard is what Orca says.
mkdir "$scratch/game"
cp "$build/pairlark" "$scratch/game/"
printf '[Settings]\nRows=2\nCols=2\nShowColors=1\nSpeak=1\n' >"$scratch/game/Plark.Ini"
status=0
(cd "$build" && timeout 180 /usr/bin/python3 "$here/play.py" "$scratch/game/pairlark" "$scratch/orca.log" "$transcript") || status=$?
[ -n "$transcript" ] && cp "$scratch/orca.log" "$transcript.orca-debug.log"
[ -n "${SPEECHD_LOG:-}" ] && cat "$scratch"/speechd-log/* >"$SPEECHD_LOG" 2>/dev/null
exit $status
