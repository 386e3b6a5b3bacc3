#!/usr/bin/env bash
# Runs a command against a fresh Xvfb server of its own, then stops it. With
# XVFB_WM=openbox, a window manager runs in it too (sizes, maximising and
# full screen are its business).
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
if [ -n "${XVFB_WM:-}" ]; then
  command -v "$XVFB_WM" >/dev/null || { echo "$XVFB_WM is missing: install the Debian package $XVFB_WM (scripts/setup.sh does)" >&2; exit 1; }
  "$XVFB_WM" >/dev/null 2>&1 &
  wm=$!
  trap 'kill $wm 2>/dev/null; kill $server 2>/dev/null; wait $server 2>/dev/null; rm -f "$fdfile"' EXIT
  # Managing once it has said so on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
  done
fi
"$@"
