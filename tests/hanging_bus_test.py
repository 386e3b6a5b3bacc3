#!/usr/bin/python3
# hanging_bus_test.py GAME: a desktop whose accessibility bus takes
# connections and never answers (a stalled bus daemon). The desktop's
# org.a11y.Bus is this test's own, on the session bus of dbus-run-session;
# once the game's window is up, it says that a screen reader has started and
# hands out the stalled bus. The game must go on playing (a push from the
# keyboard is kept), say why it goes on without a screen reader, and end on
# SIGTERM at once. With "silent" after GAME, the desktop's org.a11y.Bus is
# there from the start and answers nothing at all: the window must show at
# once all the same. Run in the folder of the game's pictures, against an X
# server with a window manager.
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib

from glibloop import fail, pump

GAME = sys.argv[1]
SILENT = sys.argv[2:] == ["silent"]
INTERFACES = """<node>
  <interface name="org.a11y.Bus">
    <method name="GetAddress"><arg type="s" direction="out"/></method>
  </interface>
  <interface name="org.a11y.Status">
    <property name="IsEnabled" type="b" access="readwrite"/>
    <property name="ScreenReaderEnabled" type="b" access="readwrite"/>
  </interface>
</node>"""


folder = tempfile.mkdtemp()
# Takes connections (the system queues them) and never says a word.
stalled = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
stalled.bind(os.path.join(folder, "bus"))
stalled.listen(16)
address = "unix:path=" + os.path.join(folder, "bus")

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
node = Gio.DBusNodeInfo.new_for_xml(INTERFACES)
status = {"IsEnabled": False, "ScreenReaderEnabled": False}
asked = []


held = []


def on_call(connection, sender, path, interface, method, parameters, invocation):
    asked.append(method)
    if SILENT:
        held.append(invocation)
    else:
        invocation.return_value(GLib.Variant("(s)", (address,)))


def on_get(connection, sender, path, interface, name):
    return GLib.Variant("b", status[name])


def on_set(connection, sender, path, interface, name, value):
    status[name] = value.get_boolean()
    return True


for info in node.interfaces:
    if SILENT:
        bus.register_object("/org/a11y/bus", info, on_call, None, None)
    else:
        bus.register_object("/org/a11y/bus", info, on_call, on_get, on_set)
Gio.bus_own_name_on_connection(bus, "org.a11y.Bus", Gio.BusNameOwnerFlags.NONE, None, None)
pump(1)

data = os.environ["XDG_DATA_HOME"]
record = os.path.join(data, "kamene", "current.kamene")
said = open(os.path.join(folder, "stderr"), "w+")
game = subprocess.Popen([GAME, "--player1", "human", "--player2", "human"], stderr=said)


def window():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Form1$"], capture_output=True, text=True)
    return found.stdout.split()[0] if found.returncode == 0 and found.stdout.split() else None


started = time.monotonic()
if not pump(20, window):
    fail("the window did not show")
if SILENT and time.monotonic() - started > 5:
    fail("the window took %.1f s to show: the game waited on the silent accessibility service"
         % (time.monotonic() - started))
subprocess.run(["xdotool", "windowactivate", "--sync", window()], check=False)
pump(1)

# A screen reader starts: the desktop says so, and hands out the stalled bus.
if not SILENT:
    status["ScreenReaderEnabled"] = True
    status["IsEnabled"] = True
    bus.emit_signal(None, "/org/a11y/bus", "org.freedesktop.DBus.Properties", "PropertiesChanged",
                    GLib.Variant("(sa{sv}as)", ("org.a11y.Status",
                                                {"ScreenReaderEnabled": GLib.Variant("b", True),
                                                 "IsEnabled": GLib.Variant("b", True)}, [])))
    if not pump(10, lambda: "GetAddress" in asked):
        fail("the game did not ask for the accessibility bus once a screen reader started")
    pump(3)

# The game plays on: a push from the keyboard, kept as its turn ends.
subprocess.run(["xdotool", "key", "space"], check=False)


def kept():
    try:
        with open(record) as f:
            return "\nturn " in f.read()
    except OSError:
        return False


if not pump(15, kept):
    fail("no turn was played after the stalled bus was handed out: the game is stuck")

started = time.monotonic()
game.send_signal(signal.SIGTERM)
try:
    code = game.wait(timeout=5)
except subprocess.TimeoutExpired:
    game.kill()
    fail("the game did not end on SIGTERM")
took = time.monotonic() - started
said.seek(0)
text = said.read()
if code != 0:
    fail("the game ended with %d; it said:\n%s" % (code, text))
if took > 1.5:
    fail("the game took %.1f s to end on SIGTERM" % took)
if ("does not answer: the game plays on without a screen reader" not in text
        and not (SILENT and "accessibility service does not answer" in text)):
    fail("the game did not say why it plays without a screen reader; it said:\n" + text)
print("1 passed, 0 failed")
