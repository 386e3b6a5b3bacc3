#!/usr/bin/python3
# net_x11_test.py GAME [wayland]: two people play over loopback, each in a
# real window on a screen of its own, with real input from xdotool. The
# host's window is on this X server (DISPLAY): it aims by moving the pointer
# and pushes with a click. The guest's is on a second Xvfb the test starts,
# and does the same; with "wayland", it is a client of a weston that runs in
# that second server (tests/weston-run.sh x11), and aims with the arrow keys
# and pushes with Enter. After every turn both screens show the same board,
# and both records are the same game, turn by turn. Run under xvfb-run.sh,
# in the folder of the game's pictures.
import os
import random
import re
import signal
import subprocess
import sys
import time

from PIL import ImageGrab

from netsides import HOSTING, fail, said, side, wait_for

GAME = sys.argv[1]
WAYLAND = sys.argv[2:] == ["wayland"]
WESTON_RUN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "weston-run.sh")
TURNS = 10
# Without a window manager the window stands here on a 1280 x 1024 screen.
WINDOW_AT = (417, 271)
# The board's cells, and the banners' place, in the window.
BOARD = (193, 66, 193 + 5 * 50, 66 + 5 * 59)
LEFT_BANNER, RIGHT_BANNER = (8, 8, 20, 37), (464, 8, 476, 37)


def record(root):
    path = os.path.join(root, "data/kamene/current.kamene")
    return said(path) if os.path.exists(path) else ""


def turns(root):
    return re.findall(r"^turn .*$", record(root), re.M)


def grab(display, box):
    x, y = WINDOW_AT
    return ImageGrab.grab(bbox=(x + box[0], y + box[1], x + box[2], y + box[3]), xdisplay=display).tobytes()


def shows(display, board):
    """Whether the screen of display shows board (the bytes of the host's
    board) anywhere: for a window that weston places where it likes."""
    width, height = BOARD[2] - BOARD[0], BOARD[3] - BOARD[1]
    shot = ImageGrab.grab(xdisplay=display)
    pixels = shot.tobytes()
    stride, step = shot.size[0] * 3, width * 3
    first = board[:step]
    at = pixels.find(first)
    while at >= 0:
        if all(pixels[at + r * stride:at + r * stride + step] == board[r * step:(r + 1) * step] for r in range(height)):
            return True
        at = pixels.find(first, at + 1)
    return False


def xdotool(display, *args):
    subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display), check=True, capture_output=True)


# A second X server, for the guest.
fdr, fdw = os.pipe()
second = subprocess.Popen(["Xvfb", "-displayfd", str(fdw), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                          pass_fds=(fdw,), stderr=subprocess.DEVNULL)
os.close(fdw)
number = os.read(fdr, 16).decode().strip()
displays = [os.environ["DISPLAY"], ":" + number]

host_root, host_env, host_out = side("host", "xcb")
guest_root, guest_env, guest_out = side("guest", "xcb")
host_env["DISPLAY"], guest_env["DISPLAY"] = displays
host = subprocess.Popen([GAME, "--host", "0"], env=host_env, stdout=open(host_out, "w"), stderr=subprocess.STDOUT)
guest = None
try:
    hosting = wait_for("the host's port and code",
                       lambda: HOSTING.search(said(host_out)), 20)
    joining = [GAME, "--join", "127.0.0.1:" + hosting.group(1), "--code", hosting.group(3)]
    # In a group of its own: the game under weston-run.sh goes with it.
    guest = subprocess.Popen(([WESTON_RUN, "x11"] if WAYLAND else []) + joining, env=guest_env,
                             stdout=open(guest_out, "w"), stderr=subprocess.STDOUT, start_new_session=True)
    wait_for("both sides to play", lambda: "playing over the network as player 1" in said(host_out)
             and "playing over the network as player 2" in said(guest_out), 20)
    time.sleep(1)
    if WAYLAND:
        # Keys reach the game through weston's X window, which gives them to
        # its active client; the pointer in that window, off the board.
        subprocess.run(["xdotool", "search", "--name", "Weston", "windowfocus"], env=dict(os.environ, DISPLAY=displays[1]),
                       capture_output=True)
        xdotool(displays[1], "mousemove", "1020", "760")
    roots = [host_root, guest_root]
    rng = random.Random(7)
    board = grab(displays[0], BOARD)
    for turn in range(TURNS):
        mover = turn % 2
        display = displays[mover]
        if WAYLAND and mover == 1:
            # Aim: a few presses of an arrow; push: Enter.
            for _ in range(rng.randint(0, 3)):
                xdotool(display, "key", rng.choice(["Up", "Down"]))
                time.sleep(0.1)
            xdotool(display, "key", "Return")
        else:
            # Aim: a few moves of the pointer around the board; push: a click.
            for _ in range(3):
                xdotool(display, "mousemove", str(WINDOW_AT[0] + rng.randint(150, 490)),
                        str(WINDOW_AT[1] + rng.randint(30, 400)))
                time.sleep(0.1)
            xdotool(display, "click", "1")
        wait_for("turn %d on both sides" % (turn + 1),
                 lambda: all(len(turns(r)) == turn + 1 for r in roots), 30)
        if turns(host_root) != turns(guest_root):
            fail("after turn %d the records differ:\n%s\n--\n%s" % (turn + 1, record(host_root), record(guest_root)))
        # Both screens, once each has shown the turn passed: the same board,
        # and (on X, where the windows stand alike) the next mover's banner.
        banner = LEFT_BANNER if mover == 1 else RIGHT_BANNER
        other = RIGHT_BANNER if mover == 1 else LEFT_BANNER
        if WAYLAND:
            wait_for("the same board on both screens after turn %d" % (turn + 1),
                     lambda: grab(displays[0], banner) != grab(displays[0], other)
                     and shows(displays[1], grab(displays[0], BOARD)), 10)
        else:
            wait_for("the same board on both screens after turn %d" % (turn + 1),
                     lambda: grab(displays[0], BOARD) == grab(displays[1], BOARD)
                     and grab(displays[0], banner) == grab(displays[1], banner)
                     and grab(displays[0], banner) != grab(displays[0], other), 10)
        # A push changes the board (so the board is where it is looked for).
        if grab(displays[0], BOARD) == board:
            fail("turn %d changed nothing on the screen" % (turn + 1))
        board = grab(displays[0], BOARD)
    host_text = record(host_root)
    if host_text != record(guest_root).replace("player1 remote\nplayer2 human\n", "player1 human\nplayer2 remote\n"):
        fail("the two records are not the same game")
    print("%d turns played by real input on two screens%s, the same game on both"
          % (TURNS, ", the guest's on Wayland" if WAYLAND else ""))
finally:
    if guest:
        try:
            os.killpg(guest.pid, signal.SIGKILL)
        except OSError:
            pass
    for proc in (host, guest, second):
        if proc and proc.poll() is None:
            proc.kill()
            proc.wait()
