#!/usr/bin/python3
# net_play_test.py GAME: two game programs over loopback, each with its own
# configuration and data, the expert playing one side and the easy level
# the other (a short game). A host first asked for a port another program
# holds says so. Before the guest comes, strangers try the host:
# random bytes, a wrong code, a line of 100 MB, a flood of messages, a byte
# a second, and five wrong codes, which spend the code; the host refuses
# each by name, lets each go, and goes on waiting. The guest joins
# over IPv6 with the host's code; once it is in, the host takes no one
# else. The game is played to its win, and both records are the same game
# (each names the other side "remote"), read back by the game's own reader.
# Run in the folder of the game's pictures, on Qt's offscreen platform.
import os
import re
import secrets
import socket
import subprocess
import sys
import time

from netsides import HOSTING, fail, said, side, wait_for

GAME = sys.argv[1]
# The expert wins against the easy level in tens of turns, about a second
# and a half each at the fastest pace (the computer's aim is shown a while).
GAME_TIMEOUT = 600


def start(env, args, out):
    return subprocess.Popen([GAME] + args, env=env, stdout=out, stderr=subprocess.STDOUT)


host_root, host_env, host_out = side("host")
guest_root, guest_env, guest_out = side("guest")

# A port another program holds: the host says so, and hosts nothing.
taken = socket.create_server(("0.0.0.0", 0))
busy_root, busy_env, busy_out = side("busy host")
busy = start(busy_env, ["--host", str(taken.getsockname()[1])], open(busy_out, "w"))
try:
    refusal = wait_for("the host to say the port is taken",
                       lambda: re.search(r"no game over the network: (.*)", said(busy_out)), 20)
    if "code" in refusal.group(1) or "hosting on port" in said(busy_out):
        fail("a port another program holds is told as: " + refusal.group(0))
finally:
    busy.kill()
    busy.wait()
    taken.close()

host = start(host_env, ["--host", "0", "--player1", "expert"], open(host_out, "w"))
guest = None
try:
    hosting = wait_for("the host's port and code",
                       lambda: HOSTING.search(said(host_out)), 20)
    port, code = int(hosting.group(1)), hosting.group(3)
    if not re.fullmatch(r"[A-Z0-9]{3}-[A-Z0-9]{3}", code):
        fail("a join code not as it is read aloud: " + code)

    # Strangers: random bytes, then a hello with a wrong proof of the code.
    with socket.create_connection(("127.0.0.1", port)) as s:
        s.recv(200)
        s.sendall(secrets.token_bytes(40) + b"\n")
        wait_for("the host to refuse random bytes", lambda: "refused 127.0.0.1: not a message" in said(host_out), 10)
    with socket.create_connection(("127.0.0.1", port)) as s:
        hello = s.recv(200).decode()
        if not hello.startswith("kamene-net 1 "):
            fail("the host's hello: " + repr(hello))
        s.sendall(("kamene-net 1 " + "00" * 16 + "\njoin " + "ab" * 32 + " human\n").encode())
        answer = s.recv(200)
        if answer != b"refused code\n":
            fail("a wrong code was answered " + repr(answer))
        wait_for("the host to say so", lambda: "refused 127.0.0.1: a wrong code" in said(host_out), 10)

    # A line with no end (the host stops reading at once), a flood of
    # messages, and a stranger who sends a byte a second: each is let go.
    with socket.create_connection(("127.0.0.1", port)) as s:
        s.recv(200)
        try:
            for _ in range(100):
                s.sendall(b"x" * (1024 * 1024))
        except OSError:
            pass
        wait_for("the host to cut off a line with no end",
                 lambda: "refused 127.0.0.1: a line longer than 160 bytes" in said(host_out), 10)
    with socket.create_connection(("127.0.0.1", port)) as s:
        s.recv(200)
        try:
            s.sendall(b"ping\n" * 1000)
        except OSError:
            pass
        wait_for("the host to cut off a flood", lambda: "more than 30 messages a second" in said(host_out), 10)
    slow = socket.create_connection(("127.0.0.1", port))
    slow.recv(200)
    started = time.time()
    for byte in b"kamene-net":
        try:
            slow.send(bytes([byte]))
        except OSError:
            break
        time.sleep(1)
    slow.settimeout(10)
    try:
        gone = slow.recv(200) == b""
    except OSError:
        gone = True
    if not gone or time.time() - started > 15:
        fail("a stranger who sends a byte a second is kept")
    slow.close()
    # Wrong codes: five spend the code, and the host says the new one.
    for _ in range(5):
        with socket.create_connection(("127.0.0.1", port)) as s:
            s.recv(200)
            s.sendall(("kamene-net 1 " + "00" * 16 + "\njoin " + "cd" * 32 + " human\n").encode())
            s.recv(200)
    renewed = wait_for("a new code", lambda: re.findall(r"the code is now (\S+)", said(host_out)), 10)
    if renewed[-1] == code:
        fail("the code spent is the code still")
    code = renewed[-1]

    guest = start(guest_env, ["--join", "[::1]:%d" % port, "--code", code.lower(), "--player2", "easy"],
                  open(guest_out, "w"))
    wait_for("both sides to play", lambda: "playing over the network as player 1" in said(host_out)
             and "playing over the network as player 2" in said(guest_out), 20)
    # The seat is taken: the host listens no more.
    try:
        socket.create_connection(("127.0.0.1", port), timeout=2).close()
        fail("the host still takes connections once its guest is in")
    except OSError:
        pass

    # A game won is kept among the finished ones.
    folders = [os.path.join(r, "data/kamene/games") for r in (host_root, guest_root)]

    def won():
        kept = [[os.path.join(f, n) for n in os.listdir(f) if n.endswith(".kamene")] if os.path.isdir(f) else []
                for f in folders]
        if not all(len(k) == 1 for k in kept):
            return None
        texts = [said(k[0]) for k in kept]
        return (texts, [k[0] for k in kept]) if all(re.search(r"^won [12]$", t, re.M) for t in texts) else None

    texts, records = wait_for("the game to be won on both sides", won, GAME_TIMEOUT)
    for name, proc in (("host", host), ("guest", guest)):
        if proc.poll() is not None:
            fail("the %s ended before the test did: %s" % (name, said(host_out if name == "host" else guest_out)))
    host_text, guest_text = texts
    if "player1 expert\nplayer2 remote\n" not in host_text or "player1 remote\nplayer2 easy\n" not in guest_text:
        fail("each side names the other remote:\n" + host_text[:200] + "\n" + guest_text[:200])
    same = guest_text.replace("player1 remote\nplayer2 easy\n", "player1 expert\nplayer2 remote\n")
    if same != host_text:
        fail("the two records are not the same game")
    turns = len(re.findall(r"^turn ", host_text, re.M))
    for r in records:
        read = subprocess.run([GAME, "--review", r, "--tsv"], env=host_env, capture_output=True, text=True, timeout=120)
        if read.returncode != 0 or len(read.stdout.splitlines()) != turns + 1:
            fail("the record %s does not read back: %s" % (r, read.stderr))
    print("one game of %d turns, the same on both sides" % turns)
finally:
    for proc in (host, guest):
        if proc and proc.poll() is None:
            proc.kill()
            proc.wait()
