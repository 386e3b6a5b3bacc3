/*
 * Maps each kind of player to its word and computer level, and a word back to its player.
 */
#include "game/players.h"

namespace {

// PlayerOfWord searches this list, so a player missing here would have a word that is not read
// back.
constexpr TPlayer ALL[] = {TPlayer::Human, TPlayer::Easy, TPlayer::Normal, TPlayer::Hard, TPlayer::Expert, TPlayer::Remote};

} // namespace

TLevel LevelOf(TPlayer P)
{
    switch (P) {
    case TPlayer::Easy: return TLevel::Easy;
    case TPlayer::Hard: return TLevel::Hard;
    case TPlayer::Expert: return TLevel::Expert;
    // Human and Remote land here too; IsComputer tells them apart.
    default: return TLevel::Normal;
    }
}

std::string_view WordOf(TPlayer P)
{
    switch (P) {
    case TPlayer::Easy: return "easy";
    case TPlayer::Normal: return "normal";
    case TPlayer::Hard: return "hard";
    case TPlayer::Expert: return "expert";
    case TPlayer::Remote: return "remote";
    default: return "human";
    }
}

std::optional<TPlayer> PlayerOfWord(std::string_view Word)
{
    for (const TPlayer P : ALL)
        if (Word == WordOf(P))
            return P;
    return std::nullopt;
}
