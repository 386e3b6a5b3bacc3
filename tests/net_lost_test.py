#!/usr/bin/python3
# net_lost_test.py GAME [apart]: a network game whose link is lost, and
# found again each time. Two game programs, each with its own configuration
# and data, the expert hosting and the easy level joining.
#   On loopback, the guest joins through a relay of the test's own, which
#   cuts the link once, then cuts only the guest's end (the host's stays
#   open and silent), then drops everything both ways for 30 s (a
#   partition; connections made meanwhile hear nothing).
#   Apart, each program runs in a network namespace of the test's own (root
#   only; otherwise it skips, saying why): the guest's link delays each way
#   by 200 ms +- 50 ms (vde_switch and wirefilter) and each side loses 5 %
#   of what comes in (nftables), for the whole game; the partition is
#   nftables dropping everything for 30 s.
# Both sides must say within 5 s that the link is lost, and the game must
# go on where it stood once it is found again; the guest is then killed
# and started again with the same command line, and goes on with the game
# it kept; on loopback both are then killed and started again (a new port
# and code), and both go on with the game they kept. The game is played to its win, and both records are the same
# game, read back by the game's own reader.
# Run in the folder of the game's pictures, on Qt's offscreen platform.
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

from netsides import HOSTING, fail, said, side, wait_for

GAME = sys.argv[1]
APART = sys.argv[2:] == ["apart"]
# ctest's word for a test that cannot be made here.
SKIPPED = 77
GAME_TIMEOUT = 900
PARTITION_S = 30
# The heartbeat finds a silent link in 4 to 5 s; a loaded machine's timers
# may be late by a little.
FOUND_WITHIN_S = 5.5


class Apart:
    """Two network namespaces: the host's at 10.47.0.1, the guest's at
    10.47.0.2, joined by a bridge in a third through a delaying wire."""

    def __init__(self):
        tag = str(os.getpid())
        self.host_ns, self.guest_ns, self.wire_ns = "kh" + tag, "kg" + tag, "kw" + tag
        self.folder = tempfile.mkdtemp(prefix="kamene-wire-")
        self.made = []
        for tool, package in (("vde_switch", "vde-switch"), ("wirefilter", "vde-wirefilter"), ("nft", "nftables")):
            if not shutil.which(tool):
                self.skip("%s is missing (Debian's %s)" % (tool, package))
        if os.geteuid() != 0:
            self.skip("network namespaces need root")
        try:
            self.make()
        except subprocess.CalledProcessError as e:
            self.remove()
            self.skip("the namespaces cannot be made here: %s: %s" % (" ".join(e.cmd), (e.stderr or b"").decode().strip()))

    @staticmethod
    def skip(why):
        print("SKIP: the namespaces' test of a network game:", why, flush=True)
        sys.exit(SKIPPED)

    def run(self, *args, ns=None, stdin=None):
        cmd = (["ip", "netns", "exec", ns] if ns else []) + list(args)
        subprocess.run(cmd, check=True, capture_output=True, input=stdin)

    def make(self):
        W = self.wire_ns
        for ns in (self.host_ns, self.guest_ns, W):
            self.run("ip", "netns", "add", ns)
            self.made.append(ns)
            self.run("ip", "-n", ns, "link", "set", "lo", "up")
        self.run("ip", "-n", W, "link", "add", "net", "type", "bridge")
        self.run("ip", "-n", W, "link", "set", "net", "up")
        for ns, address in ((self.host_ns, "10.47.0.1"), (self.guest_ns, "10.47.0.2")):
            self.run("ip", "link", "add", "side", "netns", ns, "type", "veth", "peer", "name", ns[:2], "netns", W)
            self.run("ip", "-n", ns, "addr", "add", address + "/24", "dev", "side")
            self.run("ip", "-n", ns, "link", "set", "side", "up")
            # What comes in: 5 % lost, and all of it while cut.
            self.run("nft", "-f", "-", ns=ns, stdin=b"""table inet kamene {
                chain cut { }
                chain in { type filter hook input priority 0; iifname "lo" accept; jump cut;
                           numgen random mod 100 < 5 drop; }
            }""")
        self.run("ip", "-n", W, "link", "set", "kh", "master", "net", "up")
        # The guest's link: its own bridge with tap A, wirefilter between A
        # and tap B, and B on the network's bridge.
        self.run("ip", "-n", W, "link", "add", "guest", "type", "bridge")
        self.run("ip", "-n", W, "link", "set", "guest", "up")
        self.run("ip", "-n", W, "link", "set", "kg", "master", "guest", "up")
        for tap, bridge in (("ta", "guest"), ("tb", "net")):
            self.run("ip", "-n", W, "tuntap", "add", tap, "mode", "tap")
            self.run("ip", "-n", W, "link", "set", tap, "master", bridge, "up")
        # A switch on each tap, and wirefilter between the two switches.
        log = os.path.join(self.folder, "log")
        socks = []
        for tap in ("ta", "tb"):
            socks.append(os.path.join(self.folder, "switch-" + tap))
            self.run("sh", "-c", "vde_switch --daemon --hub --tap %s --sock %s </dev/null >%s.%s 2>&1"
                     % (tap, socks[-1], log, tap), ns=W)
        self.run("sh", "-c", "setsid -f sh -c 'echo $$ >%s.group; sleep infinity | wirefilter -v %s:%s "
                 "-d 200+50' </dev/null >%s.wire 2>&1" % (log, socks[0], socks[1], log), ns=W)
        # The wire carries: the guest reaches the host through it (a port
        # no one listens on answers that no one does).
        reach = "import socket\ntry:\n socket.create_connection(('10.47.0.1', 9), timeout=2)\n" \
                "except ConnectionRefusedError:\n pass\n"
        end = time.time() + 20
        while subprocess.run(["ip", "netns", "exec", self.guest_ns, sys.executable, "-c", reach],
                             capture_output=True).returncode != 0:
            if time.time() > end:
                raise subprocess.CalledProcessError(1, ["connect", "10.47.0.1"], b"", b"no answer through the wire")

    def start(self, ns, args, env, out):
        return subprocess.Popen(["ip", "netns", "exec", ns] + args, env=env, stdout=out, stderr=subprocess.STDOUT)

    def cut(self, on):
        for ns in (self.host_ns, self.guest_ns):
            self.run("nft", "add" if on else "flush", "rule" if on else "chain", "inet", "kamene", "cut",
                     *(["drop"] if on else []), ns=ns)

    def remove(self):
        # The wire's programs, then the namespaces.
        try:
            with open(os.path.join(self.folder, "log.group")) as f:
                os.killpg(int(f.read()), signal.SIGTERM)
        except (OSError, ValueError):
            pass
        subprocess.run(["pkill", "-f", self.folder], capture_output=True)
        for ns in self.made:
            subprocess.run(["ip", "netns", "del", ns], capture_output=True)
        shutil.rmtree(self.folder, ignore_errors=True)


class Relay:
    """Passes bytes between the guest and the host, until told to cut the
    links or to drop everything for a while."""

    def __init__(self, port):
        self.port = port
        self.dropping = False
        self.links = []
        # The host's ends of links cut on the guest's side only: kept open,
        # silent, as a host sees a link whose other end went away unsaid.
        self.held = set()
        self.lock = threading.Lock()
        self.server = socket.create_server(("127.0.0.1", 0))
        self.address = self.server.getsockname()[1]
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            guest, _ = self.server.accept()
            try:
                host = socket.create_connection(("127.0.0.1", self.port))
            except OSError:
                guest.close()
                continue
            with self.lock:
                self.links.append((guest, host))
            for a, b in ((guest, host), (host, guest)):
                threading.Thread(target=self.pump, args=(a, b), daemon=True).start()

    def pump(self, a, b):
        try:
            while True:
                data = a.recv(65536)
                if not data:
                    break
                if not self.dropping:
                    b.sendall(data)
        except OSError:
            pass
        for s in (a, b):
            if s in self.held:
                continue
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

    def cut_guest_side(self):
        with self.lock:
            for guest, host in self.links:
                self.held.add(host)
                try:
                    guest.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
            self.links = []

    def cut(self):
        with self.lock:
            for pair in self.links:
                for s in pair:
                    try:
                        s.shutdown(socket.SHUT_RDWR)
                    except OSError:
                        pass
            self.links = []


def turns(root):
    """Turns of the game so far: kept as it goes on, or won."""
    path = os.path.join(root, "data/kamene/current.kamene")
    games = os.path.join(root, "data/kamene/games")
    if not os.path.exists(path) and os.path.isdir(games) and os.listdir(games):
        path = os.path.join(games, sorted(os.listdir(games))[-1])
    return len(re.findall(r"^turn ", said(path), re.M)) if os.path.exists(path) else 0


def losses(path):
    return said(path).count("the connection is lost (")


def goings_on(path):
    return said(path).count("the game over the network goes on after turn")


apart = Apart() if APART else None
host_root, host_env, host_out = side("host")
guest_root, guest_env, guest_out = side("guest")


def start(args, env, out, ns):
    if apart:
        return apart.start(ns, args, env, open(out, "a"))
    return subprocess.Popen(args, env=env, stdout=open(out, "a"), stderr=subprocess.STDOUT)


host = start([GAME, "--host", "0", "--player1", "expert"], host_env, host_out, apart and apart.host_ns)
guest = None
try:
    hosting = wait_for("the host's port and code",
                       lambda: HOSTING.search(said(host_out)), 20)
    if apart:
        reach = "10.47.0.1:" + hosting.group(1)
    else:
        relay = Relay(int(hosting.group(1)))
        reach = "127.0.0.1:%d" % relay.address
    guest_args = [GAME, "--join", reach, "--code", hosting.group(3), "--player2", "easy"]

    def start_guest():
        global guest
        guest = start(guest_args, guest_env, guest_out, apart and apart.guest_ns)

    start_guest()
    wait_for("both sides to play", lambda: "playing over the network as player 1" in said(host_out)
             and "playing over the network as player 2" in said(guest_out), 60)

    def lost_and_found(what, lose, heal=None, guest_sees=True):
        """Loses the link as lose does; both sides (or the host alone, if
        the guest is gone) say so in time, and the game goes on on both
        once heal (if any) has mended it."""
        before = turns(host_root)
        seen = [losses(host_out), losses(guest_out)]
        on = [goings_on(host_out), goings_on(guest_out)]
        began = time.time()
        lose()
        wait_for("both sides to say the link is lost (%s)" % what,
                 lambda: losses(host_out) > seen[0] and (losses(guest_out) > seen[1] or not guest_sees), 20)
        took = time.time() - began
        if heal:
            heal()
        wait_for("the game to go on on both sides (%s)" % what,
                 lambda: goings_on(host_out) > on[0] and goings_on(guest_out) > on[1], 90)
        wait_for("a push after it (%s)" % what, lambda: turns(host_root) > before, 90)
        return took

    # Each loss once a push has followed the one before (the expert wins
    # against the easy level in tens of turns, never in three).
    wait_for("a first turn", lambda: turns(host_root) >= 1, 180)
    if not apart:
        lost_and_found("the link cut", relay.cut)
        # The guest finds it at once and tries to come back before the host
        # has found its end silent (and listens again): it is turned away
        # until then, and tries again.
        lost_and_found("the link cut on the guest's side only", relay.cut_guest_side)

    def partition():
        if apart:
            apart.cut(True)
        else:
            relay.dropping = True

    def healed():
        time.sleep(max(0.0, PARTITION_S - (time.time() - partition_began)))
        if apart:
            apart.cut(False)
        else:
            relay.dropping = False

    partition_began = time.time()
    took = lost_and_found("a partition of %d s" % PARTITION_S, partition, healed)
    if took > FOUND_WITHIN_S:
        fail("a silent link was found lost after %.1f s" % took)
    print("a partition was found on both sides in %.1f s" % took)

    def killed():
        guest.send_signal(signal.SIGKILL)
        guest.wait()

    lost_and_found("the guest killed", killed, start_guest, guest_sees=False)

    if not apart:
        # Both ended, then both started again: the host with a new port and
        # code, the guest joining with them, and each goes on with the
        # network game it kept.
        before = turns(host_root)
        on = [goings_on(host_out), goings_on(guest_out)]
        hostings = said(host_out).count("hosting on port")
        for proc in (host, guest):
            proc.send_signal(signal.SIGKILL)
            proc.wait()
        host = start([GAME, "--host", "0", "--player1", "expert"], host_env, host_out, None)
        wait_for("the host hosting again", lambda: said(host_out).count("hosting on port") > hostings, 20)
        again = HOSTING.findall(said(host_out))[-1]
        relay = Relay(int(again[0]))
        guest_args = [GAME, "--join", "127.0.0.1:%d" % relay.address, "--code", again[2], "--player2", "easy"]
        start_guest()
        wait_for("both sides to go on with the game they kept",
                 lambda: goings_on(host_out) > on[0] and goings_on(guest_out) > on[1], 60)
        wait_for("a push after it (both started again)", lambda: turns(host_root) > before, 90)

    folders = [os.path.join(r, "data/kamene/games") for r in (host_root, guest_root)]

    def won():
        kept = [[os.path.join(f, n) for n in os.listdir(f) if n.endswith(".kamene")] if os.path.isdir(f) else []
                for f in folders]
        found = [[k for k in ks if re.search(r"^won [12]$", said(k), re.M)] for ks in kept]
        if not all(len(k) == 1 for k in found):
            return None
        return [said(k[0]) for k in found], [k[0] for k in found]

    texts, records = wait_for("the game to be won on both sides", won, GAME_TIMEOUT)
    host_text, guest_text = texts
    same = guest_text.replace("player1 remote\nplayer2 easy\n", "player1 expert\nplayer2 remote\n")
    if same != host_text:
        fail("the two records are not the same game:\n%s\n--\n%s" % (host_text, guest_text))
    count = len(re.findall(r"^turn ", host_text, re.M))
    for r in records:
        read = subprocess.run([GAME, "--review", r, "--tsv"], env=host_env, capture_output=True, text=True, timeout=120)
        if read.returncode != 0 or len(read.stdout.splitlines()) != count + 1:
            fail("the record %s does not read back: %s" % (r, read.stderr))
    print("one game of %d turns through every lost link, the same on both sides" % count)
finally:
    for proc in (host, guest):
        if proc and proc.poll() is None:
            proc.kill()
            proc.wait()
    if apart:
        apart.remove()
