#!/usr/bin/env bash
# pulse-run.sh COMMAND...: runs COMMAND with a PulseAudio server of its own
# whose one sink, "out", is a null sink (its monitor, "out.monitor", can be
# recorded with parec); PULSE_SERVER names the server. The command may stop
# the server for good or for a while (PULSE_TEST_PID_FILE holds its number) and start it
# again as it was ("$PULSE_TEST_RESTART", which returns once it answers).
set -u
for tool in pulseaudio pactl parec; do
  command -v $tool >/dev/null || { echo "$tool is missing: install the Debian packages pulseaudio and pulseaudio-utils (scripts/setup.sh does)" >&2; exit 1; }
done
dir=$(mktemp -d)
export PULSE_RUNTIME_PATH=$dir/runtime PULSE_STATE_PATH=$dir/state
mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"
export PULSE_SERVER=unix:$dir/native
cat >"$dir/restart" <<SCRIPT
#!/usr/bin/env bash
# Ends the server if it runs, and starts it again; returns once it answers.
[ -s "$dir/pid" ] && { kill -CONT \$(cat "$dir/pid") 2>/dev/null; kill \$(cat "$dir/pid") 2>/dev/null; }
for _ in \$(seq 100); do [ -S "$dir/native" ] || break; kill -0 \$(cat "$dir/pid") 2>/dev/null || break; sleep 0.02; done
rm -f "$dir/native"
pulseaudio --daemonize=no --exit-idle-time=-1 -n --disable-shm=yes --use-pid-file=no \\
  --load="module-null-sink sink_name=out rate=48000" \\
  --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" >>"$dir/log" 2>&1 </dev/null &
echo \$! >"$dir/pid"
for _ in \$(seq 100); do
  pactl info >/dev/null 2>&1 && exit 0
  sleep 0.05
done
echo "the sound server did not start:" >&2
cat "$dir/log" >&2
exit 1
SCRIPT
chmod +x "$dir/restart"
trap 'kill -CONT $(cat "$dir/pid") 2>/dev/null; kill $(cat "$dir/pid") 2>/dev/null; rm -rf "$dir"' EXIT
"$dir/restart" || exit 1
export PULSE_TEST_RESTART=$dir/restart PULSE_TEST_PID_FILE=$dir/pid
"$@"
