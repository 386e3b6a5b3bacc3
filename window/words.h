// The game's words for its stones and its slots, in the player's language:
// for the review of a game, its replay and what a screen reader says.
#pragma once

#include <QString>

#include <cstdint>

// "rubínová hviezda": the stone of kind Kind (0 ... 6).
QString StoneName(int32_t Kind);
// Where a push from Slot (0 ... 14) goes: "zľava do riadku 2", "zhora do
// stĺpca 4", "sprava do riadku 5" (rows from the top, columns from the left,
// from 1).
QString PushName(int32_t Slot);
// Where the stone in hand stands at Slot: "vľavo od riadku 2", "nad stĺpcom
// 4", "vpravo od riadku 5".
QString SlotName(int32_t Slot);
// What the menu calls the pace of Milliseconds a step: "Normálna" (400),
// "Rýchla" (200), "Veľmi rýchla" (100), and for a replay "Pomalá" (800).
QString PaceName(int32_t Milliseconds);
// The row (from 1, the top) or column (from 1, the left) Slot faces.
int32_t SlotLine(int32_t Slot);
