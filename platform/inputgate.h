// Keeps input that was made while the program was busy from acting later.
// Events made during a blocking pause wait in the window system's queue and
// arrive once the pause is over; they are told apart from fresh input by the
// time stamp that the window system gave each event.
#pragma once

#include <QKeyCombination>

// Starts watching the stamps of input events (the form does it when made),
// so that the window system's clock is known when it is needed.
void WatchInputStamps();

// Clicks and keys made up to now for the program's main windows that have
// not been handled yet are dropped when they arrive. Pointer movement still
// goes through, and so does what is meant for a menu, a dialog or a message
// box. Input the program made itself (no stamp) is never dropped.
void DropInputMadeUntilNow();

// Keys that are commands rather than play (a new game, say): never dropped.
void PassThroughGate(QKeyCombination Key);
