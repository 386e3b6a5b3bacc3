// A match: one game between two sides as its players have it. Who plays
// each side, and who will once the push on show has ended; the game's record
// turn by turn; taking a move back; going on with a kept record; whether the
// game counts in the results, and how it ended. It knows no window and
// draws nothing: the game on screen plays each push and tells the match,
// and the match says what follows, for the window to show and for its
// keeper to keep.
#pragma once

#include "game/computer.h"
#include "game/players.h"
#include "game/record.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

class TMatch {
public:
    // The generator the stones in hand come from (the game's): its state,
    // taken back to one it was in, and the next stone it draws.
    struct TStones {
        std::function<std::string()> State;
        std::function<bool(const std::string&)> SetState;
        std::function<int32_t()> Draw;
    };
    // What keeps the record as it changes (a file, say); each may be empty.
    struct TKeeper {
        // A new game's record, or a kept one that goes on.
        std::function<void(const TRecord&)> Begun, GoesOn;
        std::function<void(const TRecordTurn&)> Turned;
        // Who plays each side from the next turn on.
        std::function<void(const std::string (&)[2])> PlayersChanged;
        std::function<void(int32_t Who)> Won;
        // The whole record is this from now on (a move was taken back).
        std::function<void(const TRecord&)> Rewritten;
    };

    TMatch(TStones Stones, TKeeper Keeper);

    // ---------------------------------------------------------------- players

    // Who plays now, and who will once the push on show has ended.
    const TPlayers& Players() const { return players_; }
    const TPlayers& PlayersNext() const { return pending_ ? *pending_ : players_; }
    bool ComputerPlays(int Side) const { return IsComputer(players_.Side[Side]); }
    // Who plays each side from now on, or, while a push is on show, once its
    // turn has passed. True when side Mover (0 or 1, on the move) is played
    // by another from now on: its turn begins anew.
    bool SetPlayers(const TPlayers& Players, int Mover);

    // ---------------------------------------------------------------- a game

    // A new game begins from Opening with FirstStone in hand, the stones'
    // generator where drawing it left it, on Date: who was asked for
    // meanwhile plays it, and nothing of the game before counts or can be
    // taken back.
    void Begin(const TPosition& Opening, int32_t FirstStone, const std::string& Date);
    // As Begin, played by Players from its first turn; the game before
    // keeps the players it had (a network game begun, say).
    void BeginWith(const TPlayers& Players, const TPosition& Opening, int32_t FirstStone, const std::string& Date);
    // A new game is asked for while a push is on show: it begins as that
    // push's turn passes, in place of the next turn.
    void AskNewGame() { newGamePending_ = true; }
    bool NewGamePending() const { return newGamePending_; }

    // A kept game that was left unfinished, checked: its stones drawn again
    // up to where it stands (which leaves the generator there), who played
    // at its first push and who plays now.
    struct TGoingOn {
        TRecord Record;
        TPosition Position;
        TQuietSpell Quiet;
        int32_t Stone = 0;
        TPlayers Lineup, Now;
        bool Changed = false;
    };
    // How R goes on; nothing, with Why and the line it names, when its
    // stones are not the ones its generator draws.
    std::optional<TGoingOn> Check(const TRecord& R, std::string& Why, size_t& Line) const;
    // Goes on with it.
    void GoOn(const TGoingOn& On);
    // R's game as it stood before its turn Turns (from 0), to be played on
    // from there with the same stones, as a game with a move taken back (it
    // does not count), naming R's date as the game it comes from; checked
    // as Check does. Asked for at the won end of a game, from before its
    // winning push.
    std::optional<TGoingOn> From(const TRecord& R, size_t Turns, std::string& Why, size_t& Line) const;

    // ---------------------------------------------------------------- turns

    // A push begins from Before: the mover pushes a stone of Kind from Slot.
    // Once begun, a push is what it was until it has ended: a second call
    // while it is on show changes nothing (false).
    bool PushBegins(const TPosition& Before, int32_t Kind, int32_t Slot);
    bool PushOnShow() const { return onShow_; }
    // The push on show, while there is one (its points not yet known).
    const TRecordTurn& PushShown() const { return pushing_; }
    // The push and its runs are over (before the turn passes): its turn is
    // kept as the rules play it from where it began, whatever the screen
    // shows by then. False when no push was on show.
    bool PushEnded();
    // The mover has won (Winner 0 or 1), before anything else can happen:
    // whether it counts in a person's results against the computer (a game
    // a person played against one level from its first push, with no move
    // taken back), at which level, and whether the person won. A person's
    // whole game against the other side of a network game counts alike, in
    // a row of its own.
    struct TResult {
        bool Counts = false;
        // Against the other side of a network game, not a level.
        bool Network = false;
        TLevel Level = TLevel::Normal;
        bool PersonWon = false;
    };
    TResult Won(int32_t Winner);
    // The turn has passed, to Now: what comes next, and meanwhile who was
    // asked for plays.
    enum class TNext { Play, NewGame, TakeBack };
    TNext TurnPassed(const TPosition& Now);
    // The pace of every step and pause from now on; while a push is on
    // show, from the next turn on: true when it is to be taken now.
    bool AskPace(int32_t Milliseconds);
    // The pace asked for during the push on show, taken once (as its turn
    // passes, or a new game begins); 0 for none.
    int32_t TakePace() { return std::exchange(pendingPace_, 0); }
    int32_t PendingPace() const { return pendingPace_; }
    // The turns that have scored nothing lately, for the computer's choices.
    const TQuietSpell& Quiet() const { return quiet_; }

    // ---------------------------------------------------------------- taking back

    // Not when two computers play, nor on the opening board with no push
    // on show.
    bool CanTakeBack() const;
    // The last push back (against the computer, back to the person's turn
    // before the computer's push); true when it is to be taken now, false
    // when it cannot be or, while a push is on show, comes as its turn
    // passes.
    bool AskTakeBack();
    bool TakeBackPending() const { return takeBackPending_; }
    // Takes it back: the position to show, the stone then in hand (drawn
    // again as it came), and whether that is the opening board.
    struct TTakenBack {
        TPosition Position;
        int32_t Stone = 0;
        bool Opening = false;
    };
    std::optional<TTakenBack> TakeBack();
    // Back to the first Keep turns, whoever played them (both sides of a
    // network game agreed on it); nothing while a push is on show.
    std::optional<TTakenBack> TakeBackTo(size_t Keep);

    const TRecord& Record() const { return record_; }

private:
    void Apply(const TPlayers& Players);
    void ApplyPending();
    // The stones as they came: the generator taken back to where the
    // record's first stone left it, then a stone drawn a turn for its first
    // Turns turns; the stone then in hand. Nothing, with Why and the line,
    // when the state cannot be taken up or a turn's stone is not the one
    // drawn.
    std::optional<int32_t> StonesAsDrawn(const TRecord& R, size_t Turns, std::string& Why, size_t& Line) const;

    TStones stones_;
    TKeeper keeper_;
    TPlayers players_;
    std::optional<TPlayers> pending_;
    // Who played at the game's first push, and whether that changed since.
    std::optional<TPlayers> lineup_;
    bool lineupChanged_ = false;
    // A move was taken back in this game: it does not count.
    bool tookBack_ = false;
    TRecord record_;
    // The push on show: who pushed what from where, and where it began.
    bool onShow_ = false;
    TRecordTurn pushing_;
    TPosition before_;
    bool newGamePending_ = false;
    bool takeBackPending_ = false;
    int32_t pendingPace_ = 0;
    TQuietSpell quiet_;
};
