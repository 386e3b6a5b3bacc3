/*
 * Keeps the record of one game in step with the pushes played on screen, and puts off what is
 * asked for while a push is on show. PushBegins stores the position before the push, PushEnded
 * plays it again from there and adds the turn, and TurnPassed says whether the next turn, a new
 * game or a take-back follows. Taking back and going on with a kept record both rewind the
 * generator behind stones_ and draw from it again, so that the same stones come. The keeper's
 * callbacks may be empty and run after the record has changed.
 */
#include "game/match.h"

#include <algorithm>
#include <utility>

namespace {

// The record's words for who plays each side.
void WordsFor(const TPlayers& Players, std::string (&Words)[2])
{
    for (int Side = 0; Side < 2; ++Side)
        Words[Side] = std::string(WordOf(Players.Side[Side]));
}

TPlayer Named(const std::string& Word)
{
    // The reader has checked that every word names a player.
    return PlayerOfWord(Word).value_or(TPlayer::Human);
}

} // namespace

TMatch::TMatch(TStones Stones, TKeeper Keeper) : stones_(std::move(Stones)), keeper_(std::move(Keeper)) {}

bool TMatch::SetPlayers(const TPlayers& Players, int Mover)
{
    if (onShow_) {
        pending_ = Players;
        return false;
    }
    // Between PushEnded and TurnPassed an earlier request may still be waiting. The newer one
    // replaces it, or ApplyPending would bring the old players back.
    pending_.reset();
    if (Players == players_)
        return false;
    // A computer already at work on its turn goes on if it still plays it.
    const bool MoverChanged = Players.Side[Mover] != players_.Side[Mover];
    Apply(Players);
    return MoverChanged;
}

// A change is filed under the number of turns already kept: made after three turns, it gets Before
// 3 and holds from the fourth on. Until the first push lineup_ is empty, so a change then does not
// mark the lineup as changed.
void TMatch::Apply(const TPlayers& Players)
{
    if (Players == players_)
        return;
    players_ = Players;
    if (lineup_)
        lineupChanged_ = true;
    std::string Words[2];
    WordsFor(Players, Words);
    record_.Changes.push_back({record_.Turns.size(), {Words[0], Words[1]}});
    if (keeper_.PlayersChanged)
        keeper_.PlayersChanged(Words);
}

void TMatch::ApplyPending()
{
    if (!pending_)
        return;
    Apply(*pending_);
    pending_.reset();
}

void TMatch::Begin(const TPosition& Opening, int32_t FirstStone, const std::string& Date)
{
    newGamePending_ = false;
    takeBackPending_ = false;
    onShow_ = false;
    quiet_ = TQuietSpell();
    // Applied while the old record still stands, so the change is added there and the new record
    // names these players from its start. Apply may set lineupChanged_, so the reset has to come
    // after it.
    ApplyPending();
    lineup_.reset();
    lineupChanged_ = false;
    tookBack_ = false;
    record_ = TRecord();
    record_.Date = Date;
    WordsFor(players_, record_.Players);
    record_.Opening = Opening;
    record_.FirstStone = FirstStone;
    // The stones to come follow from here.
    record_.Generator = stones_.State ? stones_.State() : std::string();
    if (keeper_.Begun)
        keeper_.Begun(record_);
}

void TMatch::BeginWith(const TPlayers& Players, const TPosition& Opening, int32_t FirstStone, const std::string& Date)
{
    pending_.reset();
    // Set directly, since Apply would write the change into the record of the game before.
    players_ = Players;
    Begin(Opening, FirstStone, Date);
}

// For two turns, the first is compared with FirstStone and the second with the first draw, and the
// second draw is returned as the stone in hand. Turns must not exceed the turns in the record. The
// method is const, yet it moves the generator that the game itself draws from.
std::optional<int32_t> TMatch::StonesAsDrawn(const TRecord& R, size_t Turns, std::string& Why, size_t& Line) const
{
    if (!stones_.SetState || !stones_.SetState(R.Generator)) {
        Why = "the state of its stones' generator cannot be taken up";
        Line = GENERATOR_LINE;
        return std::nullopt;
    }
    int32_t Stone = R.FirstStone;
    for (size_t K = 0; K < Turns; ++K) {
        if (R.Turns[K].Kind != Stone) {
            Why = "turn " + std::to_string(K + 1) + "'s stone is not the one its generator draws";
            Line = LineOfTurn(R, K);
            return std::nullopt;
        }
        Stone = stones_.Draw();
    }
    return Stone;
}

std::optional<TMatch::TGoingOn> TMatch::Check(const TRecord& R, std::string& Why, size_t& Line) const
{
    TGoingOn On;
    On.Record = R;
    // Who played at the first push, and who plays now.
    for (int Side = 0; Side < 2; ++Side)
        On.Now.Side[Side] = On.Lineup.Side[Side] = Named(R.Players[Side]);
    // A change before turn 0 belongs to the lineup as well as to the players now; a later one only
    // to the players now, and it marks the lineup as changed.
    for (const TRecordPlayers& C : R.Changes)
        for (int Side = 0; Side < 2; ++Side) {
            On.Now.Side[Side] = Named(C.Players[Side]);
            if (C.Before == 0)
                On.Lineup.Side[Side] = On.Now.Side[Side];
            else
                On.Changed = true;
        }
    const std::optional<int32_t> Stone = StonesAsDrawn(R, R.Turns.size(), Why, Line);
    if (!Stone)
        return std::nullopt;
    On.Stone = *Stone;
    const TReplayed Then = Replay(R);
    On.Position = Then.Position;
    On.Quiet = Then.Quiet;
    return On;
}

std::optional<TMatch::TGoingOn> TMatch::From(const TRecord& R, size_t Turns, std::string& Why, size_t& Line) const
{
    TRecord Cut = R;
    // A won position is no place to play on from (the game would be won
    // again, and its record could not be read): the last push before it.
    Turns = std::min(Turns, R.Turns.size());
    // If the twentieth turn won the game, asking for 20 turns gives 19.
    if (Turns > 0 && WinningLead(Replay(R, Turns).Position))
        --Turns;
    Cut.Turns.resize(Turns);
    // A change whose Before equals the turns kept stays, as it holds from the very next turn.
    Cut.Changes.erase(std::remove_if(Cut.Changes.begin(), Cut.Changes.end(),
                                     [&](const TRecordPlayers& C) { return C.Before > Cut.Turns.size(); }),
                      Cut.Changes.end());
    Cut.Won = 0;
    Cut.TakenBack = true;
    // Its own game from now on, which says where it came from.
    Cut.From = R.Date;
    return Check(Cut, Why, Line);
}

// Relies on Check having left the generator at the next stone: a draw in between would put later
// turns out of step with the record. The position and the stone in hand are for the caller to take
// from On.
void TMatch::GoOn(const TGoingOn& On)
{
    quiet_ = On.Quiet;
    record_ = On.Record;
    players_ = On.Now;
    pending_.reset();
    lineup_.reset();
    lineupChanged_ = false;
    if (!On.Record.Turns.empty()) {
        lineup_ = On.Lineup;
        lineupChanged_ = On.Changed;
    }
    tookBack_ = On.Record.TakenBack;
    onShow_ = newGamePending_ = takeBackPending_ = false;
    if (keeper_.GoesOn)
        keeper_.GoesOn(record_);
}

bool TMatch::PushBegins(const TPosition& Before, int32_t Kind, int32_t Slot)
{
    if (onShow_)
        return false;
    if (!lineup_)
        lineup_ = players_;
    pushing_ = {Before.PRVY ? 1 : 2, Kind, Slot, 0};
    before_ = Before;
    onShow_ = true;
    return true;
}

bool TMatch::PushEnded()
{
    if (!onShow_)
        return false;
    onShow_ = false;
    // The push is resolved on a copy, so before_ still has the old score to subtract: a mover
    // going from 7 to 12 gets 5 points.
    TPosition Played = before_;
    TNoShow Nothing;
    PushAndResolve(Played, pushing_.Slot, pushing_.Kind, Nothing);
    pushing_.Points = Played.MoverScore() - before_.MoverScore();
    record_.Turns.push_back(pushing_);
    if (keeper_.Turned)
        keeper_.Turned(pushing_);
    return true;
}

TMatch::TResult TMatch::Won(int32_t Winner)
{
    record_.Won = Winner + 1;
    if (keeper_.Won)
        keeper_.Won(Winner + 1);
    TResult R;
    if (!lineup_ || lineupChanged_ || tookBack_)
        return R;
    const TPlayers& P = *lineup_;
    // Over the network only a person here against the other side counts.
    for (int Person = 0; Person < 2; ++Person)
        if (P.Side[1 - Person] == TPlayer::Remote) {
            // For a computer here against Remote, Counts is false while PersonWon may be true, so
            // Counts has to be read first.
            R.Counts = R.Network = P.Side[Person] == TPlayer::Human;
            R.PersonWon = Winner == Person;
            return R;
        }
    if (IsComputer(P.Side[0]) == IsComputer(P.Side[1]))
        return R;
    const int Person = IsComputer(P.Side[0]) ? 1 : 0;
    R.Counts = true;
    R.Level = LevelOf(P.Side[1 - Person]);
    R.PersonWon = Winner == Person;
    return R;
}

TMatch::TNext TMatch::TurnPassed(const TPosition& Now)
{
    onShow_ = false;
    // A new game goes before a take-back asked for during the same push. Players still waiting are
    // left for Begin to apply.
    if (newGamePending_)
        return TNext::NewGame;
    quiet_.TurnPlayed(Now);
    ApplyPending();
    return takeBackPending_ ? TNext::TakeBack : TNext::Play;
}

bool TMatch::AskPace(int32_t Milliseconds)
{
    // A pace taken at once also drops one still waiting, which would otherwise replace it later.
    pendingPace_ = onShow_ ? Milliseconds : 0;
    return !onShow_;
}

bool TMatch::CanTakeBack() const
{
    if (IsComputer(players_.Side[0]) && IsComputer(players_.Side[1]))
        return false;
    return onShow_ || !record_.Turns.empty();
}

bool TMatch::AskTakeBack()
{
    if (!CanTakeBack())
        return false;
    if (onShow_) {
        takeBackPending_ = true;
        return false;
    }
    return true;
}

std::optional<TMatch::TTakenBack> TMatch::TakeBack()
{
    takeBackPending_ = false;
    // CanTakeBack is also true for a first push on show, when no turn is kept yet; the subtraction
    // below needs at least one.
    if (!CanTakeBack() || record_.Turns.empty())
        return std::nullopt;
    // The last push; against the computer, back to the person's turn.
    size_t Keep = record_.Turns.size() - 1;
    // Even turns belong to side 0. With a person on side 0, a computer on side 1 and four turns
    // kept, Keep goes from 3 to 2, where the person is on the move.
    while (Keep > 0 && IsComputer(players_.Side[Keep % 2]))
        --Keep;
    return TakeBackTo(Keep);
}

std::optional<TMatch::TTakenBack> TMatch::TakeBackTo(size_t Keep)
{
    takeBackPending_ = false;
    if (onShow_ || Keep >= record_.Turns.size())
        return std::nullopt;
    TRecord R = record_;
    // The stones come as they came (the record's were checked as it was
    // read or written).
    std::string Why;
    size_t Line = 0;
    TTakenBack Back;
    Back.Stone = StonesAsDrawn(R, Keep, Why, Line).value_or(R.FirstStone);
    const TReplayed Then = Replay(R, Keep);
    Back.Position = Then.Position;
    Back.Opening = Keep == 0;
    quiet_ = Then.Quiet;
    // The record: the turns kept, and who plays now.
    std::string Playing[2] = {R.Players[0], R.Players[1]};
    std::vector<TRecordPlayers> Changes;
    for (const TRecordPlayers& C : R.Changes)
        if (C.Before <= Keep) {
            Changes.push_back(C);
            Playing[0] = C.Players[0];
            Playing[1] = C.Players[1];
        }
    std::string Words[2];
    WordsFor(players_, Words);
    // Players stay as they are now, even if the change that brought them was cut off. If they
    // changed before turn 6 and the game goes back to 4 turns, a change with Before 4 is added.
    if (Playing[0] != Words[0] || Playing[1] != Words[1])
        Changes.push_back({Keep, {Words[0], Words[1]}});
    R.Changes = Changes;
    R.Turns.resize(Keep);
    R.TakenBack = true;
    record_ = R;
    if (keeper_.Rewritten)
        keeper_.Rewritten(record_);
    tookBack_ = true;
    if (Keep == 0)
        lineup_.reset();
    return Back;
}
