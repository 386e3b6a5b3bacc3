#!/usr/bin/env bash
# Runs a command with configuration and data folders of its own, made empty
# for it and removed after, so that no test sees another's settings or the
# machine user's.
set -u
own=$(mktemp -d)
trap 'rm -rf "$own"' EXIT
export XDG_CONFIG_HOME=$own/config XDG_DATA_HOME=$own/data
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
"$@"
