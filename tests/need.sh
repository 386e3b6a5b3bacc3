#!/usr/bin/env bash
# need.sh TOOL PACKAGE COMMAND...: runs COMMAND, or fails saying which
# Debian package to install when TOOL is missing.
tool=$1 package=$2
shift 2
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "$tool is missing: install the Debian package $package (scripts/setup.sh does)" >&2
  exit 1
fi
exec "$@"
