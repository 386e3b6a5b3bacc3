#!/usr/bin/env bash
# avahi-run.sh COMMAND...: runs COMMAND in a network namespace of its own,
# with an Avahi daemon of its own on a D-Bus system bus of its own, so that
# what is announced on "the local network" stays there (KAMENE_AVAHI=1 says
# so to COMMAND). Exits 77 (skipped), saying why, where that cannot be made.
set -u
skip() { echo "SKIP: games on the local network: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "network namespaces need root"
command -v avahi-daemon >/dev/null || skip "avahi-daemon is missing (Debian's avahi-daemon)"
command -v dbus-daemon >/dev/null || skip "dbus-daemon is missing (Debian's dbus-daemon)"
ns=kamene-lan-$$ work=$(mktemp -d) bus_pid= avahi_pid=
cleanup() {
  [ -n "$avahi_pid" ] && kill "$avahi_pid" 2>/dev/null
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  ip netns del "$ns" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
ip netns add "$ns" 2>/dev/null || skip "a network namespace cannot be made here"
ip -n "$ns" link set lo up
# A link with multicast, both its ends here: the namespace's "local network".
ip -n "$ns" link add lan0 type veth peer name lan1
ip -n "$ns" addr add 10.48.0.1/24 dev lan0
ip -n "$ns" link set lan0 up
ip -n "$ns" link set lan1 up
cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$work/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
CONF
cat >"$work/avahi.conf" <<CONF
[server]
allow-interfaces=lan0
use-ipv6=no
[publish]
[reflector]
[rlimits]
CONF
bus_pid=$(dbus-daemon --config-file="$work/bus.conf" --fork --print-pid) || skip "the bus cannot be started"
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/bus
# The daemon's pid file is in a folder of its own, apart from any daemon
# the machine runs.
mkdir -p /run/avahi-daemon
ip netns exec "$ns" unshare -m sh -c "mount -t tmpfs tmpfs /run/avahi-daemon && exec avahi-daemon --no-drop-root \
  --no-chroot --no-rlimits -f $work/avahi.conf" >"$work/avahi.log" 2>&1 &
avahi_pid=$!
for _ in $(seq 100); do
  grep -q "Server startup complete" "$work/avahi.log" && break
  sleep 0.1
done
grep -q "Server startup complete" "$work/avahi.log" || skip "the Avahi daemon did not start: $(tail -3 "$work/avahi.log")"
KAMENE_AVAHI=1 ip netns exec "$ns" "$@"
