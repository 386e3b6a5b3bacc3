// Getting what has been painted onto the screen now, on whichever display
// system the program runs.
#pragma once

// Returns once the window system has what was painted so far: on X11 after
// a round trip to the server (which has then drawn it), on Wayland once the
// requests have been sent to the compositor (which shows them at its next
// frame). Elsewhere it does nothing.
void FlushDisplay();
