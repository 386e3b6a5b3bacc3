#!/usr/bin/env bash
# Runs a command against a fresh Xvfb server of its own, then stops it.
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is missing: install the Debian package xvfb (scripts/setup.sh does)" >&2
  exit 1
fi
fdfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$fdfile" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -f "$fdfile"' EXIT
for _ in $(seq 100); do
  [ -s "$fdfile" ] && break
  sleep 0.05
done
if [ ! -s "$fdfile" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$fdfile")"
"$@"
