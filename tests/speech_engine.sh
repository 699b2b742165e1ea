#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The voice on a real engine: first with no audio server at all (silent),
# then on a PulseAudio server of its own whose only sink is a null one, so
# that the sound is played for real and heard by nobody. Every server is
# ended here by its pid.
#   speech_engine.sh TEST_EXECUTABLE
set -euo pipefail
test_exe=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/audiosink.sh"
. "$here/xsession.sh"
tmp=$(mktemp -d)
PULSE_PID=
cleanup() {
  end_speech_dispatcher "$tmp/pulse/runtime"
  [ -n "$PULSE_PID" ] && kill "$PULSE_PID" 2>/dev/null && wait "$PULSE_PID" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# No session bus to find or start: the engine and the server need none.
export DBUS_SESSION_BUS_ADDRESS=disabled:

mkdir -m 700 "$tmp/silent"
XDG_RUNTIME_DIR=$tmp/silent PULSE_SERVER=unix:$tmp/silent/none "$test_exe" \
  withoutAudioTheGameIsSilent aLanguageNoEngineSpeaksIsSilent aSpeechServerThatNeverAnswersDoesNotHoldTheEnd

start_null_sink "$tmp/pulse"
# First, while no speech-dispatcher runs in this runtime folder.
"$test_exe" speakZeroStartsNoServer
"$test_exe" aPromptOvertakenByItsFindIsNotSaid aSentenceIsSpokenWhileTheGamePlaysOn aBriskGameHearsEveryPraise aSpeechServerKilledMidGameSpeaksAgain
