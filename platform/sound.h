// The game's sounds, played by what happens, never by file name, and never
// waited for: they are made ready on a thread of their own when they are
// first wanted (as the first push begins, or sound is switched on), never
// while sound is off, and a sound asked for is only handed over to that
// thread, which hands it to the desktop's sound server (see
// soundplayer.cpp). Without a sound server, or a file that can be read,
// there is silence, and nothing is said about it; ending never waits for
// the server.
#pragma once

#include <cstdint>
#include <functional>

enum class TSoundEvent {
    // The stone in hand goes into the board.
    Push,
    // A run vanishes; Step: the how-manyth run of the turn (1, 2, ...).
    Run,
    // A player has won.
    Win,
};

// Makes the sounds ready, from the files in the working directory
// (vlozenie.wav, rada1.wav ... rada5.wav, vyhra.wav), unless sound is off;
// does nothing once they are. Until they are ready nothing is heard; a
// sound asked for before makes them ready too.
void PrepareSounds();
// Whether anything of sound has been loaded or started.
bool SoundsPrepared();
// Plays the sound of Event; returns at once.
void PlaySound(TSoundEvent Event, int32_t Step = 0);
// Sound on or off; off, a sound playing stops at once.
void SetSoundOn(bool On);
bool SoundOn();

// Test seam: every sound asked for (while sound is on) is told to Hook as
// well; an empty function removes it.
void SetSoundHookForTest(std::function<void(TSoundEvent Event, int32_t Step)> Hook);
