#!/usr/bin/env bash
# full-disk-run.sh COMMAND...: runs COMMAND with its configuration and data
# folders on a small disk of their own (a 256 KiB tmpfs, in a mount
# namespace of its own so that nothing outside sees it), which the command
# may fill; KAMENE_TEST_DISK names the disk's folder. Needs root, or user
# namespaces (unshare -r) where the test runs as another user.
set -u
if [ -z "${KAMENE_TEST_DISK_NAMESPACE:-}" ]; then
  export KAMENE_TEST_DISK_NAMESPACE=1
  command -v unshare >/dev/null || { echo "unshare is missing: install the Debian package util-linux" >&2; exit 1; }
  if [ "$(id -u)" -eq 0 ]; then
    exec unshare -m "$0" "$@"
  fi
  exec unshare -rm "$0" "$@"
fi
disk=$(mktemp -d)
if ! mount -t tmpfs -o size=256k,mode=0700 kamene-test "$disk"; then
  echo "a small disk of the test's own (tmpfs) cannot be mounted: run the test as root or where user namespaces are allowed" >&2
  rmdir "$disk"
  exit 1
fi
trap 'umount "$disk"; rmdir "$disk"' EXIT
export KAMENE_TEST_DISK=$disk XDG_CONFIG_HOME=$disk/config XDG_DATA_HOME=$disk/data
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
"$@"
