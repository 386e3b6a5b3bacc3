#!/usr/bin/env bash
# a11y-run.sh COMMAND...: runs COMMAND in a D-Bus session of its own with an
# accessibility bus in it, as a desktop has one, on which no screen reader
# has said yet that it runs (IsEnabled and ScreenReaderEnabled false); the
# command turns them on as a screen reader starting would.
set -u
for tool in dbus-run-session:dbus /usr/libexec/at-spi-bus-launcher:at-spi2-core; do
  if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
    echo "${tool%%:*} is missing: install the Debian package ${tool##*:} (scripts/setup.sh does)" >&2
    exit 1
  fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "pyatspi is missing: install the Debian package python3-pyatspi (scripts/setup.sh does)" >&2
  exit 1
fi
if [ -z "${A11Y_RUN_INSIDE:-}" ]; then
  # A runtime folder of its own: without one the accessibility bus's socket
  # is ~/.cache/at-spi/bus, which another run at the same time would take
  # away.
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  XDG_RUNTIME_DIR=$runtime A11Y_RUN_INSIDE=1 dbus-run-session -- "$0" "$@"
  code=$?
  rm -rf "$runtime"
  exit $code
fi
unset A11Y_RUN_INSIDE AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
# Quiet: the bus daemons say what they start.
bus() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@" >/dev/null; }
bus org.a11y.Bus.GetAddress || { echo "the accessibility bus did not start" >&2; exit 1; }
for property in IsEnabled ScreenReaderEnabled; do
  bus org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:$property variant:boolean:false
done
"$@"
