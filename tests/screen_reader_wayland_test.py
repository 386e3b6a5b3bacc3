#!/usr/bin/python3
# screen_reader_wayland_test.py GAME: what a screen reader is told on
# Wayland, through AT-SPI on the test's own accessibility bus
# (tests/a11y-run.sh), with real keys: the game is a client of a weston that
# runs inside an X server (tests/weston-run.sh x11), whose keys xdotool
# makes. The game joins the bus when the reader starts; its window is a
# frame named "Kamene" holding the board's table and the stone in hand's
# fifteen slots; an aim is said as a focus on its slot, a push as news of
# what it did, followed by a focus on the next stone's slot.
import os
import re
import subprocess
import sys

import pyatspi

from glibloop import fail, pump
from reader_bus import child_of_role, events, find_frame, end, focused, reader_starts, set_status

GAME = sys.argv[1]
STONES = {"sivý kamienok", "zelený trojuholník", "modrý štvorec", "jantárový šesťuholník",
          "fialový kosoštvorec", "rubínová hviezda", "zlatý briliant", "prázdne"}


def key(name):
    subprocess.run(["xdotool", "key", name], check=True, timeout=20)


if os.environ.get("QT_QPA_PLATFORM") != "wayland":
    fail("run as a client of weston (tests/weston-run.sh x11)")
game = subprocess.Popen([GAME, "--seed", "11", "--player2", "normal"],
                        env={**os.environ, "LC_ALL": "C.UTF-8", "LANGUAGE": ""})
try:
    pump(2)
    frame = reader_starts(" on Wayland")
    table, = child_of_role(frame, pyatspi.ROLE_TABLE)
    cells = table.queryTable()
    if (cells.nRows, cells.nColumns) != (5, 5):
        fail(f"the board is a table of {cells.nRows} x {cells.nColumns}")
    names = {cells.getAccessibleAt(r, c).name for r in range(5) for c in range(5)}
    if not names <= STONES or cells.getRowDescription(0) != "Riadok 1":
        fail(f"the board's cells are {names}, its first row {cells.getRowDescription(0)!r}")
    stone, = child_of_role(frame, pyatspi.ROLE_LIST)
    if stone.childCount != 15 or not stone.name.startswith("Na ťahu Hráč1, kameň v ruke: "):
        fail(f"the stone in hand is {stone.name!r} with {stone.childCount} slots")

    # Keys reach the game through weston's X window, which gives them to its
    # active client. With no window manager xdotool cannot confirm the focus
    # and says so; the aim below shows whether the keys came.
    subprocess.run(["xdotool", "search", "--name", "Weston", "windowfocus"], check=False, timeout=20,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # The pointer inside weston's window, where X sends the keys, and off
    # the game's board, where it would aim.
    subprocess.run(["xdotool", "mousemove", "1020", "760"], check=True, timeout=20)
    # Weston activates a new window once it is shown; a slow start (a
    # sanitizer's build) may not be there yet, so the first keys may go
    # nowhere: a few tries.
    pump(10, lambda: frame.getState().contains(pyatspi.STATE_ACTIVE))
    for _ in range(5):
        before = len(events)
        key("Up")
        if pump(3, lambda: focused(before)):
            break
    else:
        fail(f"the aim up was not said on Wayland; the stone in hand is {stone.name!r}; events: {events[before:]}")
    if focused(before)[-1][1] != pyatspi.ROLE_LIST_ITEM or not re.search("od riadku|nad stĺpcom", focused(before)[-1][2]):
        fail(f"the aim up said {focused(before)[-1]}")
    pushed = len(events)
    key("Return")

    def news():
        return [e for e in events[pushed:] if e[0].startswith("object:state-changed:showing")
                and e[1] == pyatspi.ROLE_NOTIFICATION and e[3] == 1]
    if not pump(15, lambda: news()):
        fail(f"no news of the push on Wayland; events: {events[pushed:]}")
    said = news()[0][2]
    if not re.fullmatch(r"Hráč1 (zľava do riadku|sprava do riadku|zhora do stĺpca) [1-5](, von: [^.]+)?\. (Bez bodov|Zmizlo: [^.]+)\. "
                        r"Hráč1 \d+, Počítač \d+\.", said):
        fail(f"the push's news on Wayland is {said!r}")
    at = next(k for k, e in enumerate(events) if k >= pushed and e[2] == said)
    if not pump(5, lambda: focused(at)) or not focused(at)[0][2].startswith("Na ťahu Počítač: "):
        fail(f"after the push the focus went to {focused(at)[:1]}")
    print(f"Wayland: the frame, the board, the aim, the news {said!r} and the next stone's focus", flush=True)
finally:
    end(game)
