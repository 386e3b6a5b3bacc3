# What the tests of network games share: each side's own folders and
# settings, what a side said on its terminal, waiting for something to
# come, and failing with what both sides said.
import os
import re
import sys
import tempfile
import time

# What a host prints once it listens: its port, its addresses, its code.
HOSTING = re.compile(r"hosting on port (\d+) at (.*); join code (\S+)")

# Each side's terminal, as fail shows it: (name, file).
_outs = []


def said(path):
    with open(path, errors="replace") as f:
        return f.read()


def side(name, platform="offscreen"):
    """Folders of a side's own, the fastest pace, no sound: its root, its
    environment, and the file for what it says on its terminal."""
    root = tempfile.mkdtemp(prefix="kamene-" + name + "-")
    for sub in ("config/kamene", "data", "runtime"):
        os.makedirs(os.path.join(root, sub))
    os.chmod(os.path.join(root, "runtime"), 0o700)
    with open(os.path.join(root, "config/kamene/settings.conf"), "w") as f:
        f.write("[game]\npace=very-fast\nsound=off\n")
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(root, "config"), XDG_DATA_HOME=os.path.join(root, "data"),
               XDG_RUNTIME_DIR=os.path.join(root, "runtime"), QT_QPA_PLATFORM=platform)
    out = os.path.join(root, "out")
    _outs.append((name, out))
    return root, env, out


def fail(why):
    print("FAIL:", why, flush=True)
    for name, path in _outs:
        if os.path.exists(path):
            print("-- what the %s said:\n%s" % (name, said(path)), flush=True)
    sys.exit(1)


def wait_for(what, check, timeout, every=0.05):
    """What check gives once it gives something; fails after timeout."""
    end = time.time() + timeout
    while time.time() < end:
        found = check()
        if found:
            return found
        time.sleep(every)
    fail("waited in vain for " + what)
