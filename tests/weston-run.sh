#!/usr/bin/env bash
# weston-run.sh BACKEND COMMAND...: runs COMMAND as a client of a weston of
# its own, then stops it. BACKEND is "headless" (drawn by pixman, screenshots
# allowed) or "x11" (a window on the X server in DISPLAY, whose pointer and
# keys become Wayland input). The output is 1024 x 768, with weston's own
# desktop shell.
set -u
backend=$1
shift
if ! command -v weston >/dev/null 2>&1; then
  echo "weston is missing: install the Debian package weston (scripts/setup.sh does)" >&2
  exit 1
fi
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
  echo "Qt's Wayland platform is missing: install the Debian package qt6-wayland (scripts/setup.sh does)" >&2
  exit 1
fi
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
socket=kamene-test-$$
args=(--socket="$socket" --shell=desktop-shell.so --width=1024 --height=768 --idle-time=0 --debug
      --log="$runtime/weston.log")
case $backend in
  headless) args+=(--backend=headless-backend.so --use-pixman) ;;
  x11) args+=(--backend=x11-backend.so --use-pixman --output-count=1) ;;
  *) echo "unknown backend $backend" >&2; exit 2 ;;
esac
weston "${args[@]}" </dev/null >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 200); do
  [ -S "$runtime/$socket" ] && break
  kill -0 $server 2>/dev/null || break
  sleep 0.05
done
if [ ! -S "$runtime/$socket" ]; then
  echo "weston did not start; its log:" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
"$@"
