// Joining the accessibility bus when a screen reader starts after the game.
#pragma once

// From now on, the program joins the accessibility bus as soon as the
// desktop says that a screen reader (or another assistive tool) runs, also
// when it starts after the program: Qt 6.4 looks only as the program starts.
// Costs one signal subscription on the session bus, when there is one, and
// nothing more until the desktop says so.
void WatchForScreenReader();

// Before the first window: when the desktop's accessibility service is
// there but does not answer, keeps Qt's bridge from waiting on it (50 s).
// Costs two calls on the session bus, which Qt's bridge would make anyway.
void KeepBridgeFromSilentBus();
