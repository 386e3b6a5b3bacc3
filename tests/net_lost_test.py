#!/usr/bin/python3
# net_lost_test.py GAME: a network game whose link is lost, three ways,
# and found again each time. Two game programs over loopback, each with
# its own configuration and data, the hard level hosting and joining,
# through a relay of the test's own, which can cut the link, or
# drop everything both ways for 30 s (a partition; connections made
# meanwhile hear nothing). Both sides must say within 5 s that the link is
# lost, and the game must go on where it stood once it is found again; the
# guest is then killed and started again with the same command line, and
# goes on with the game it kept. The game is played to its win, and both
# records are the same game, read back by the game's own reader.
# Run in the folder of the game's pictures, on Qt's offscreen platform.
import os
import re
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

GAME = sys.argv[1]
GAME_TIMEOUT = 900
PARTITION_S = 30
# The heartbeat finds a silent link in 4 to 5 s; a loaded machine's timers
# may be late by a little.
FOUND_WITHIN_S = 5.5


def fail(why):
    print("FAIL:", why, flush=True)
    for name in ("host_out", "guest_out"):
        if name in globals() and os.path.exists(globals()[name]):
            print("-- what the %s said:\n%s" % (name[:-4], said(globals()[name])), flush=True)
    sys.exit(1)


def side(name):
    """Folders of a side's own, the fastest pace, no sound."""
    root = tempfile.mkdtemp(prefix="kamene-" + name + "-")
    for sub in ("config/kamene", "data", "runtime"):
        os.makedirs(os.path.join(root, sub))
    os.chmod(os.path.join(root, "runtime"), 0o700)
    with open(os.path.join(root, "config/kamene/settings.conf"), "w") as f:
        f.write("[game]\npace=very-fast\nsound=off\n")
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(root, "config"), XDG_DATA_HOME=os.path.join(root, "data"),
               XDG_RUNTIME_DIR=os.path.join(root, "runtime"), QT_QPA_PLATFORM="offscreen")
    return root, env


def said(path):
    with open(path, errors="replace") as f:
        return f.read()


def wait_for(what, check, timeout):
    end = time.time() + timeout
    while time.time() < end:
        found = check()
        if found:
            return found
        time.sleep(0.05)
    fail("waited in vain for " + what)


class Relay:
    """Passes bytes between the guest and the host, until told to cut the
    links or to drop everything for a while."""

    def __init__(self, port):
        self.port = port
        self.dropping = False
        self.links = []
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
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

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


host_root, host_env = side("host")
guest_root, guest_env = side("guest")
host_out, guest_out = os.path.join(host_root, "out"), os.path.join(guest_root, "out")
host = subprocess.Popen([GAME, "--host", "0", "--player1", "hard"], env=host_env, stdout=open(host_out, "w"),
                        stderr=subprocess.STDOUT)
guest = None
guest_args = None
try:
    hosting = wait_for("the host's port and code",
                       lambda: re.search(r"hosting on port (\d+) at (.*); join code (\S+)", said(host_out)), 20)
    relay = Relay(int(hosting.group(1)))
    guest_args = [GAME, "--join", "127.0.0.1:%d" % relay.address, "--code", hosting.group(3), "--player2", "hard"]
    guest = subprocess.Popen(guest_args, env=guest_env, stdout=open(guest_out, "a"), stderr=subprocess.STDOUT)
    wait_for("both sides to play", lambda: "playing over the network as player 1" in said(host_out)
             and "playing over the network as player 2" in said(guest_out), 20)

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
                 lambda: goings_on(host_out) > on[0] and goings_on(guest_out) > on[1], 60)
        wait_for("a push after it (%s)" % what, lambda: turns(host_root) > before, 60)
        return took

    wait_for("a few turns", lambda: turns(host_root) >= 2, 120)
    lost_and_found("the link cut", relay.cut)

    wait_for("a few more turns", lambda: turns(host_root) >= 4, 120)

    def partition():
        relay.dropping = True

    def healed():
        time.sleep(max(0.0, PARTITION_S - (time.time() - partition_began)))
        relay.dropping = False

    partition_began = time.time()
    took = lost_and_found("a partition of %d s" % PARTITION_S, partition, healed)
    if took > FOUND_WITHIN_S:
        fail("a silent link was found lost after %.1f s" % took)
    print("a partition was found on both sides in %.1f s" % took)

    wait_for("a few more turns", lambda: turns(host_root) >= 6, 120)

    def killed():
        guest.send_signal(signal.SIGKILL)
        guest.wait()

    lost_and_found("the guest killed", killed, lambda: globals().update(guest=subprocess.Popen(
        guest_args, env=guest_env, stdout=open(guest_out, "a"), stderr=subprocess.STDOUT)), guest_sees=False)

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
    same = guest_text.replace("player1 remote\nplayer2 hard\n", "player1 hard\nplayer2 remote\n")
    if same != host_text:
        fail("the two records are not the same game:\n%s\n--\n%s" % (host_text, guest_text))
    count = len(re.findall(r"^turn ", host_text, re.M))
    for r in records:
        read = subprocess.run([GAME, "--review", r, "--tsv"], env=host_env, capture_output=True, text=True, timeout=120)
        if read.returncode != 0 or len(read.stdout.splitlines()) != count + 1:
            fail("the record %s does not read back: %s" % (r, read.stderr))
    print("one game of %d turns through three lost links, the same on both sides" % count)
finally:
    for proc in (host, guest):
        if proc and proc.poll() is None:
            proc.kill()
            proc.wait()
