#!/usr/bin/python3
# screen_reader_test.py GAME: the game as a screen reader meets it, through
# AT-SPI on the test's own accessibility bus (tests/a11y-run.sh), with real
# keys (xdotool) into the real window. Run in the folder of the game's
# pictures, against an X server with a window manager.
#
# The game starts before the "screen reader" (the bus's ScreenReaderEnabled
# is set later) and must then appear on the bus. Then a game against the
# computer is played with the keyboard alone, and at every step what a
# reader is told is checked against what the window shows: the board's 25
# cells against the screen's pixels, each aim's focus event against the
# stone in hand, each turn's notification against the scores, no aim
# spoken while a push is on show, and after each turn a focus event on the
# new stone's slot, wherever the reader was. Then the right-click menu's items. Last,
# the platforms without Qt's bridge (offscreen, minimal) with a screen
# reader on: the game plays there as it does, and joins nothing.
import os
import re
import subprocess
import sys
import time

import pyatspi
from PIL import Image, ImageChops, ImageGrab

from glibloop import fail, pump
from reader_bus import child_of_role, events, find_frame, end, focused, reader_starts, set_status

GAME = sys.argv[1]
STONES = ["sivý kamienok", "zelený trojuholník", "modrý štvorec", "jantárový šesťuholník",
          "fialový kosoštvorec", "rubínová hviezda", "zlatý briliant"]
EMPTY = "prázdne"
TILE_W, TILE_H = 50, 59


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=20)


def extents(obj):
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.x + e.width, e.y + e.height)


# The pictures the board is drawn from: each kind's tile, and the background.
strip = Image.open("kamene.bmp").convert("RGB")
tiles = [strip.crop((k * TILE_W, 0, (k + 1) * TILE_W, TILE_H)) for k in range(len(STONES))]
background = Image.open("pozadie.png").convert("RGB")


def drawn_cell(screen, box, row, column):
    """What the screen shows in a cell, by the picture it matches best."""
    shown = screen.crop(box).convert("RGB")
    if shown.size != (TILE_W, TILE_H):
        fail(f"cell {row},{column} is {shown.size} on screen, not a tile's size")
    candidates = {name: tile for name, tile in zip(STONES, tiles)}
    left, top = 193 + column * TILE_W, 66 + row * TILE_H
    candidates[EMPTY] = background.crop((left, top, left + TILE_W, top + TILE_H))

    def distance(picture):
        histogram = ImageChops.difference(shown, picture).convert("L").histogram()
        return sum(value * count for value, count in enumerate(histogram))
    return min(candidates, key=lambda name: distance(candidates[name]))


def check_board(table):
    """The table's 25 cells say what the screen shows, cell by cell."""
    cells = table.queryTable()
    if (cells.nRows, cells.nColumns) != (5, 5):
        fail(f"the board is a table of {cells.nRows} x {cells.nColumns}")
    screen = ImageGrab.grab(xdisplay=os.environ["DISPLAY"])
    for row in range(5):
        for column in range(5):
            cell = cells.getAccessibleAt(row, column)
            said = cell.name
            # The row and the column are the table's headers, not the cell's name.
            if (cells.getRowDescription(row), cells.getColumnDescription(column)) != (f"Riadok {row + 1}",
                                                                                       f"Stĺpec {column + 1}"):
                fail(f"cell {row},{column}'s headers are {cells.getRowDescription(row)!r}, "
                     f"{cells.getColumnDescription(column)!r}")
            drawn = drawn_cell(screen, extents(cell), row, column)
            if said != drawn:
                fail(f"cell {row + 1},{column + 1} says {said!r}, the screen shows {drawn!r}")


def wait_news(count):
    """The next notification shown, and where it stands among the events."""
    def shown():
        return [k for k, e in enumerate(events) if e[0].startswith("object:state-changed:showing")
                and e[1] == pyatspi.ROLE_NOTIFICATION and e[3] == 1]
    if not pump(30, lambda: len(shown()) > count):
        fail(f"no news after turn {count + 1}; events: {events[-10:]}")
    at = shown()[count]
    return events[at][2], at


game = subprocess.Popen([GAME, "--seed", "11", "--player2", "normal"],
                        env={**os.environ, "LC_ALL": "C.UTF-8", "LANGUAGE": ""})
try:
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Form1$"], check=True, timeout=20, stdout=subprocess.DEVNULL)
    time.sleep(1)
    if find_frame() is not None:
        fail("the game is on the accessibility bus before any screen reader runs")
    frame = reader_starts()

    table, = child_of_role(frame, pyatspi.ROLE_TABLE)
    stone, = child_of_role(frame, pyatspi.ROLE_LIST)
    if stone.childCount != 15:
        fail(f"the stone in hand has {stone.childCount} slots")
    labels = [label.name for label in child_of_role(frame, pyatspi.ROLE_LABEL) if label.name]
    if labels != ["Hráč1: 0 bodov", "Počítač: 0 bodov"]:
        fail(f"the players are told as {labels}")
    banners = sorted(banner.name for banner in child_of_role(frame, pyatspi.ROLE_IMAGE))
    if banners != ["Na ťahu: Hráč1", "Čaká: Počítač"]:
        fail(f"the banners are told as {banners}")
    match = re.fullmatch(r"Na ťahu Hráč1, kameň v ruke: (.+), vpravo od riadku 5", stone.name)
    if not match or match.group(1) not in STONES:
        fail(f"the stone in hand is told as {stone.name!r}")
    check_board(table)

    xdotool("search", "--name", "^Form1$", "windowactivate", "--sync")
    pump(1)
    turns = scored = 0
    while turns < 16 and scored < 2:
        # The person aims: up the right rim, then the hint; each aim is said.
        before = len(events)
        xdotool("key", "Up")
        if not pump(5, lambda: any(e[0] == "object:state-changed:focused" and e[3] == 1 for e in events[before:])):
            fail(f"the aim up was not said; events: {events[before:]}")
        said = [e for e in events[before:] if e[0] == "object:state-changed:focused" and e[3] == 1][-1]
        in_hand = re.fullmatch(r"Na ťahu [^,]+, kameň v ruke: (.+), (.+)", stone.name)
        if said[1] != pyatspi.ROLE_LIST_ITEM or said[2] != f"{in_hand.group(2)}: {in_hand.group(1)}":
            fail(f"the aim said {said}, the stone in hand is {stone.name!r}")
        xdotool("key", "h")
        pump(1.5)
        # The push, then the computer's turn: two turns' news.
        pushed = len(events)
        xdotool("key", "Return")
        for turn in range(2):
            news, at = wait_news(turns)
            turns += 1
            aims = focused(pushed, at)
            if turn == 0 and aims:
                fail(f"a push was said as an aim: {aims}")
            # Then the focus goes to the new stone's slot, wherever the
            # reader last was, named with whose turn it is and the stone.
            if not pump(5, lambda: focused(at)):
                fail(f"no focus on the new stone after turn {turns}: {events[at:]}")
            mover = "Počítač" if turn == 0 else "Hráč1"
            in_hand = re.fullmatch(r"Na ťahu [^,]+, kameň v ruke: (.+), (.+)", stone.name)
            if (focused(at)[0][1], focused(at)[0][2]) != (pyatspi.ROLE_LIST_ITEM,
                                                          f"Na ťahu {mover}: {in_hand.group(1)}, {in_hand.group(2)}"):
                fail(f"after turn {turns} the focus went to {focused(at)[0]}, the stone in hand is {stone.name!r}")
            pushed = len(events)
            # The push, the stone it pushed out, the runs, the scores; no more.
            told = re.fullmatch(r"(Hráč1|Počítač) (zľava do riadku|sprava do riadku|zhora do stĺpca) [1-5]"
                                r"(, von: [^.]+)?\. (Bez bodov|Zmizlo: [^.]+)\. Hráč1 (\d+), Počítač (\d+)\.", news)
            if not told or told.group(1) != ("Hráč1" if turn == 0 else "Počítač"):
                fail(f"turn {turns}'s news is not what the push did: {news!r}")
            score = (told.group(5), told.group(6))
            if told.group(4) != "Bez bodov":
                scored += 1
            # The turn's end is drawn; then what the reader is told is what shows.
            pump(0.6)
            if turn == 1:
                check_board(table)
            labels = [label.name for label in child_of_role(frame, pyatspi.ROLE_LABEL) if label.name]
            if labels != [f"Hráč1: {score[0]} bodov", f"Počítač: {score[1]} bodov"]:
                fail(f"after turn {turns} the players are told as {labels}, the news says {news!r}")
        # The computer's aim was said as its aim.
        if not any(e[0] == "object:state-changed:focused" and e[1] == pyatspi.ROLE_LIST_ITEM for e in events[before:]):
            fail("the computer's aim was not said")
        check_board(table)
    if scored < 2:
        fail(f"only {scored} of {turns} turns scored")

    # The menu: every item is named. A menu is no window of the application's
    # own; a reader meets it as it shows.
    before = len(events)
    xdotool("key", "shift+F10")
    def menu_shown():
        return [e for e in events[before:] if e[0].startswith("object:state-changed:showing") and e[3] == 1
                and e[1] == pyatspi.ROLE_POPUP_MENU]
    if not pump(5, menu_shown):
        fail(f"the menu was not shown to the reader: {events[before:]}")
    menus = [menu_shown()[0][4]]
    def items(obj):
        for i in range(obj.childCount):
            child = obj.getChildAtIndex(i)
            if child.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM,
                                   pyatspi.ROLE_MENU):
                yield child
            yield from items(child)
    named = [item.name for menu in menus for item in items(menu)]
    if len(named) < 10 or not all(named):
        fail(f"the menu's items are {named}")
    xdotool("key", "Escape")
    print(f"{turns} turns told, {scored} scoring; the board, the aims, the news and {len(named)} menu items",
          flush=True)
finally:
    end(game)

# Qt's stand-in for a bridge on these platforms is no bridge to join.
for platform in ("offscreen", "minimal"):
    other = subprocess.Popen([GAME], env={**os.environ, "QT_QPA_PLATFORM": platform}, stderr=subprocess.DEVNULL)
    pump(2)
    set_status("ScreenReaderEnabled", False)
    set_status("ScreenReaderEnabled", True)
    pump(1)
    if other.poll() is not None:
        fail(f"the game on the {platform} platform ended ({other.returncode}) with a screen reader on")
    other.terminate()
    if other.wait(10) != 0:
        fail(f"the game on the {platform} platform ended with {other.returncode}")
print("offscreen and minimal: played on with the screen reader on", flush=True)
