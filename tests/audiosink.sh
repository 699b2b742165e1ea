# SPDX-License-Identifier: GPL-3.0-or-later
# A PulseAudio server whose only sink is a null one: sound is played to it
# for real and heard by nobody. Sourced.

# Starts the server for the folder $1 (made private; it becomes
# XDG_RUNTIME_DIR, where clients find the server). PULSE_PID is the server,
# to be ended by the caller.
start_null_sink() {
  local dir=$1 i
  mkdir -p "$dir/runtime" "$dir/home"
  chmod 700 "$dir/runtime"
  export XDG_RUNTIME_DIR=$dir/runtime
  # Its own home, so that nothing lands in the caller's; no session bus.
  HOME=$dir/home DBUS_SESSION_BUS_ADDRESS=disabled: pulseaudio -n --daemonize=no --use-pid-file=no \
    --exit-idle-time=-1 --log-target=stderr --log-level=error \
    --load="module-null-sink sink_name=silent" \
    --load="module-native-protocol-unix auth-anonymous=1" 2>"$dir/pulseaudio.log" &
  PULSE_PID=$!
  for ((i = 0; i < 100; i++)); do
    [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && return 0
    kill -0 "$PULSE_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "PulseAudio did not start:" >&2
  cat "$dir/pulseaudio.log" >&2
  return 1
}
