#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs board_tree.py against the game in BUILD_DIR on an X server on a free
# display, with a D-Bus session (and so an accessibility bus) of its own,
# bounded in time. Debian's own Python: the bindings come as a Debian package.
set -euo pipefail
build=${1:?usage: run.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
export NO_AT_BRIDGE=0 GTK_MODULES=
# The names looked for are the English ones, whatever the machine's language.
export LANGUAGE=C
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# The voice's speech-dispatcher, should the game start one, lives in a
# runtime folder of this run's own and is ended with it.
. "$here/../xsession.sh"
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'end_speech_dispatcher "$runtime"; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
timeout --kill-after=10 120 \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  dbus-run-session -- /usr/bin/python3 "$here/board_tree.py" "$build"
