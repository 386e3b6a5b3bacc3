"""What the Python tests on D-Bus share: failing with a line, and letting
GLib's main loop run (D-Bus calls answered, AT-SPI's events in) for a while
or until something holds."""
import sys
import time

from gi.repository import GLib

context = GLib.MainContext.default()


def fail(message):
    print("FAIL:", message, flush=True)
    sys.exit(1)


def pump(seconds, until=lambda: False):
    """Runs the main loop for up to seconds, or until until() holds."""
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        if time.monotonic() > end:
            return False
        time.sleep(0.01)
