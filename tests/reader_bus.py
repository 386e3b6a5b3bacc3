"""What the Python tests of a screen reader share: the game's window as the
accessibility bus shows it, the events heard from it, and the switch a
screen reader turns on as it starts."""
import subprocess

import pyatspi

from glibloop import fail, pump

# Every event heard: its type, the source's role and name, detail1, the source.
events = []


def on_event(event):
    try:
        role, name = event.source.getRole(), event.source.name
    except Exception:  # gone already
        role, name = None, ""
    events.append((event.type, role, name, event.detail1, event.source))


def listen():
    """Hears focus and showing events from now on."""
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused", "object:state-changed:showing")


def focused(since, until=None):
    """The focus events heard between since and until."""
    return [e for e in events[since:until] if e[0] == "object:state-changed:focused" and e[3] == 1]


def set_status(prop, on):
    """Sets one of the bus's switches, IsEnabled or ScreenReaderEnabled."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:" + prop,
                    "variant:boolean:" + ("true" if on else "false")], check=True, stdout=subprocess.DEVNULL)


def find_frame():
    """The game's window on the bus, if it is there."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None:
            continue
        for j in range(app.childCount):
            frame = app.getChildAtIndex(j)
            if frame is not None and frame.name == "Kamene":
                return frame
    return None


def child_of_role(parent, role):
    return [parent.getChildAtIndex(i) for i in range(parent.childCount)
            if parent.getChildAtIndex(i).getRole() == role]


def reader_starts(where=""):
    """A screen reader starts: the game joins the bus, its window a frame;
    from then on its events are heard. The frame."""
    set_status("ScreenReaderEnabled", True)
    if not pump(15, lambda: find_frame() is not None):
        fail(f"the game did not join the accessibility bus{where} when the screen reader started")
    frame = find_frame()
    if frame.getRole() != pyatspi.ROLE_FRAME:
        fail(f"the window is told as a {frame.getRoleName()}, not a frame")
    listen()
    # The bridge hears of the listener from the registry.
    pump(1)
    return frame


def end(game):
    """Ends the game's process as the desktop would, and for good."""
    game.terminate()
    try:
        game.wait(10)
    except subprocess.TimeoutExpired:
        game.kill()
