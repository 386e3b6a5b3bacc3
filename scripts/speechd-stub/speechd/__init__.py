# A silent stand-in for the speech server's client, so that a screen reader
# runs (and logs what it says) on a machine with no audio.
class _Any:
    def __init__(self, *a, **k): pass
    def __call__(self, *a, **k): return _Any()
    def __getattr__(self, name):
        if name.startswith("list_"):
            return lambda *a, **k: []
        return _Any()
    def __iter__(self): return iter(())
    def __bool__(self): return True
    def __eq__(self, other): return False
    def __hash__(self): return 0
    def __str__(self): return "any"
class SSIPClient(_Any): pass
class SSIPCommunicationError(Exception): pass
class SSIPCommandError(Exception): pass
def __getattr__(name): return _Any()
