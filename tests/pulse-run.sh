#!/usr/bin/env bash
# pulse-run.sh COMMAND...: runs COMMAND with a PulseAudio server of its own
# whose one sink, "out", is a null sink (its monitor, "out.monitor", can be
# recorded with parec); PULSE_SERVER names the server.
set -u
for tool in pulseaudio pactl parec; do
  command -v $tool >/dev/null || { echo "$tool is missing: install the Debian packages pulseaudio and pulseaudio-utils (scripts/setup.sh does)" >&2; exit 1; }
done
dir=$(mktemp -d)
export PULSE_RUNTIME_PATH=$dir/runtime PULSE_STATE_PATH=$dir/state
mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"
pulseaudio --daemonize=no --exit-idle-time=-1 -n --disable-shm=yes --use-pid-file=no \
  --load="module-null-sink sink_name=out rate=48000" \
  --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" >"$dir/log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$dir"' EXIT
export PULSE_SERVER=unix:$dir/native
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.05
done
pactl info >/dev/null 2>&1 || { echo "the sound server did not start:" >&2; cat "$dir/log" >&2; exit 1; }
"$@"
