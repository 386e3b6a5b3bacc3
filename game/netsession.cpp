/*
 * Runs one side of a network game as a state machine: Receive takes a line, judges it by phase_
 * and puts what to send back in Reply. The phases go Hello, Join, then Seed for a new game or
 * Resume for a kept one, then Playing; a new game agreed on goes back to Seed through Commit, and
 * a failure or a leave ends in Over. turns_ decides by its parity who is on the move. No rules are
 * played here: the caller plays a received push and hands the position to Agrees.
 */
#include "game/netsession.h"

#include "game/sha256.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

using TKind = TNetMessage::TKind;

std::string Line(TKind Kind)
{
    TNetMessage M;
    M.Kind = Kind;
    return MessageLine(M);
}

std::string HalfDigest(const std::string& Half)
{
    return BytesOf(Sha256("kamene-half " + Half));
}

} // namespace

// Draws CODE_LENGTH letters with the dash before the fourth (K == 3), as in ACD-EFG. The modulo
// keeps the index inside CODE_LETTERS even if RandomBelow returns too large a number.
std::string NewJoinCode(const std::function<uint32_t(uint32_t)>& RandomBelow)
{
    std::string Code;
    for (size_t K = 0; K < CODE_LENGTH; ++K) {
        if (K == CODE_LENGTH / 2)
            Code += '-';
        Code += CODE_LETTERS[RandomBelow(uint32_t(CODE_LETTERS.size())) % CODE_LETTERS.size()];
    }
    return Code;
}

// Brings a typed code to the one form used as the HMAC key: "acd-efg" and "ACD EFG" both become
// ACDEFG. A character outside CODE_LETTERS, a seventh letter or too few letters gives an empty
// string, not a shortened code; a host whose code is empty refuses each join.
std::string PlainCode(std::string_view Typed)
{
    std::string Code;
    for (const char C : Typed) {
        if (C == '-' || C == ' ')
            continue;
        const char Upper = char(std::toupper(static_cast<unsigned char>(C)));
        if (CODE_LETTERS.find(Upper) == std::string_view::npos || Code.size() == CODE_LENGTH)
            return {};
        Code += Upper;
    }
    return Code.size() == CODE_LENGTH ? Code : std::string();
}

TNetSession::TNetSession(TSetup Setup) : setup_(std::move(Setup))
{
    setup_.Code = PlainCode(setup_.Code);
    // Seats are 0 and 1 here, 1 and 2 in the welcome. The guest's is provisional until the welcome
    // brings the host's.
    seat_ = setup_.Role == TRole::Host ? setup_.HostSeat : 1 - setup_.HostSeat;
}

void TNetSession::TakeGame()
{
    game_ = setup_.Game ? setup_.Game() : std::nullopt;
    // Checks has one entry more than Slots, for the position before the first push: 3 pushes need
    // 4 checks. ResumeLine and Resume index it on that footing, so a game that does not fit is
    // dropped and a new one begun.
    if (game_ && game_->Checks.size() != game_->Slots.size() + 1)
        game_.reset();
}

std::string TNetSession::Hello()
{
    nonce_ = setup_.RandomBytes(NONCE_BYTES);
    TNetMessage M;
    M.Kind = TKind::Hello;
    M.Bytes = nonce_;
    return MessageLine(M);
}

// First is the nonce of the side that checks the proof, Second that of the side that makes it.
// Maker and checker therefore pass nonce_ and otherNonce_ in opposite order, and Word keeps a
// join's proof from matching a welcome's.
std::string TNetSession::Proof(std::string_view Word, const std::string& First, const std::string& Second) const
{
    return BytesOf(HmacSha256(setup_.Code, std::string(Word) + " " + Hex(First) + " " + Hex(Second)));
}

// Starts a new seed, at first or after a game, so it clears the turn count and the open questions.
// otherCommit_ must be emptied too, as the Seed phase reads that as "not come yet". Only the
// digest of half_ leaves now; the half itself waits for the other's commitment.
std::string TNetSession::Commit()
{
    phase_ = TPhase::Seed;
    half_ = setup_.RandomBytes(HALF_BYTES);
    otherCommit_.clear();
    turns_ = 0;
    askedTakeBack_ = toAnswerTakeBack_ = -1;
    askedNewGame_ = toAnswerNewGame_ = false;
    TNetMessage M;
    M.Kind = TKind::Commit;
    M.Bytes = HalfDigest(half_);
    M.Word = setup_.Now ? setup_.Now() : std::string("1970-01-01T00:00:00Z");
    if (setup_.Role == TRole::Host)
        date_ = M.Word;
    return MessageLine(M);
}

TNetSession::TEvent TNetSession::Fail(const std::string& Error)
{
    phase_ = TPhase::Over;
    TEvent E;
    E.Kind = TEvent::TKind::Failed;
    E.Error = Error;
    return E;
}

// Reply is cleared first, so what it holds afterwards answers this line; it may be several lines,
// each with its line break. Once the phase is Over even a ping fails.
TNetSession::TEvent TNetSession::Receive(std::string_view Text, std::string& Reply)
{
    Reply.clear();
    if (phase_ == TPhase::Over)
        return Fail("a message after the game was over: '" + Quoted(Text) + "'");
    TNetMessage M;
    std::string Error;
    if (!ParseMessage(Text, M, Error))
        return Fail(Error);
    const auto OutOfOrder = [&] { return Fail("a message out of order: '" + Quoted(Text) + "'"); };
    // The link's own, at any time.
    if (M.Kind == TKind::Ping) {
        Reply = Line(TKind::Pong);
        return {};
    }
    if (M.Kind == TKind::Pong)
        return {};
    if (M.Kind == TKind::Leave) {
        phase_ = TPhase::Over;
        TEvent E;
        E.Kind = TEvent::TKind::Left;
        return E;
    }
    switch (phase_) {
    case TPhase::Hello:
        // A host with its guest already says so before any hello.
        if (M.Kind == TKind::Refused && setup_.Role == TRole::Guest) {
            phase_ = TPhase::Over;
            TEvent E;
            E.Kind = TEvent::TKind::Refused;
            E.Word = M.Word;
            return E;
        }
        if (M.Kind != TKind::Hello)
            return OutOfOrder();
        otherNonce_ = M.Bytes;
        phase_ = TPhase::Join;
        if (setup_.Role == TRole::Guest) {
            TNetMessage J;
            J.Kind = TKind::Join;
            J.Bytes = Proof("join", otherNonce_, nonce_);
            J.Word = setup_.Player;
            Reply = MessageLine(J);
        }
        return {};
    case TPhase::Join:
        if (setup_.Role == TRole::Host) {
            if (M.Kind != TKind::Join)
                return OutOfOrder();
            if (setup_.Code.empty() || !SameBytes(M.Bytes, Proof("join", nonce_, otherNonce_))) {
                // A wrong proof ends the host's session as well, so another try needs a new
                // TNetSession.
                phase_ = TPhase::Over;
                TNetMessage R;
                R.Kind = TKind::Refused;
                R.Word = "code";
                Reply = MessageLine(R);
                TEvent E;
                E.Kind = TEvent::TKind::Refused;
                E.Word = "code";
                return E;
            }
            otherPlayer_ = M.Word;
            // Asked for before the welcome is written, because a kept game decides the seat the
            // welcome announces.
            TakeGame();
            if (game_) {
                setup_.HostSeat = game_->Seat;
                seat_ = setup_.HostSeat;
            }
            TNetMessage W;
            W.Kind = TKind::Welcome;
            W.Bytes = Proof("welcome", otherNonce_, nonce_);
            W.Word = setup_.Player;
            W.Seat = setup_.HostSeat + 1;
            if (game_) {
                phase_ = TPhase::Resume;
                // The welcome has to come first: the guest is still in Join, where a resume or
                // commit is out of order.
                Reply = MessageLine(W) + ResumeLine();
            } else {
                Reply = MessageLine(W) + Commit();
            }
            return {};
        }
        if (M.Kind == TKind::Refused) {
            phase_ = TPhase::Over;
            TEvent E;
            E.Kind = TEvent::TKind::Refused;
            E.Word = M.Word;
            return E;
        }
        if (M.Kind != TKind::Welcome)
            return OutOfOrder();
        // A host without the code is no host to play.
        if (!SameBytes(M.Bytes, Proof("welcome", nonce_, otherNonce_)))
            return Fail("the host does not know the code");
        otherPlayer_ = M.Word;
        setup_.HostSeat = M.Seat - 1;
        seat_ = 1 - setup_.HostSeat;
        // With a game of its own, the guest hears what the host has first.
        TakeGame();
        // A kept game counts only if the guest had this same seat in it. The guest then sends
        // nothing until the host's resume or commit shows whether the host has a game too.
        if (game_ && game_->Seat == seat_)
            phase_ = TPhase::Resume;
        else
            Reply = Commit();
        return {};
    case TPhase::Resume:
        if (M.Kind == TKind::Commit) {
            // The other side has no such game: a new one, and this side's
            // half shown at once, as the commitment has come.
            Reply = Commit();
            // Commit() has moved to Seed with otherCommit_ empty, so the same line can be received
            // again as an ordinary commitment. Receive clears the string it is given, hence a
            // separate one; the reply ends up as commit, then reveal.
            std::string Reveal;
            const TEvent E = Receive(Text, Reveal);
            Reply += Reveal;
            return E;
        }
        if (M.Kind != TKind::Resume)
            return OutOfOrder();
        // The guest has a game, but not the host's: a new one.
        if (setup_.Role == TRole::Guest && M.Word != game_->Date) {
            Reply = Commit();
            return {};
        }
        if (M.Word != game_->Date)
            return Fail("the other side goes on with another game, begun " + M.Word);
        return Resume(M, Reply);
    case TPhase::Seed:
        // The host would have gone on with a game this guest does not have;
        // the guest's commitment says so, and the host's follows.
        if (M.Kind == TKind::Resume && setup_.Role == TRole::Guest && otherCommit_.empty())
            return {};
        // One commitment a seed: a second finds otherCommit_ set and falls through to the
        // out-of-order test, so it cannot be changed once half_ has been shown.
        if (M.Kind == TKind::Commit && otherCommit_.empty()) {
            otherCommit_ = M.Bytes;
            if (setup_.Role == TRole::Guest)
                date_ = M.Word;
            TNetMessage R;
            R.Kind = TKind::Reveal;
            R.Bytes = half_;
            Reply = MessageLine(R);
            return {};
        }
        // This side showed its half as the other's commitment came.
        if (M.Kind != TKind::Reveal || otherCommit_.empty())
            return OutOfOrder();
        if (!SameBytes(HalfDigest(M.Bytes), otherCommit_))
            return Fail("the other side's half of the seed is not the one it committed to");
        // Both sides must join the halves in the same order, so the guest puts the received half
        // before its own.
        seed_ = BytesOf(Sha256("kamene-seed " + (setup_.Role == TRole::Host ? half_ + M.Bytes : M.Bytes + half_)));
        phase_ = TPhase::Playing;
        {
            TEvent E;
            E.Kind = TEvent::TKind::Ready;
            return E;
        }
    case TPhase::Playing:
        return Playing(M, Text, Reply);
    case TPhase::Over:
        break;
    }
    return OutOfOrder();
}

std::string TNetSession::ResumeLine() const
{
    TNetMessage M;
    M.Kind = TKind::Resume;
    M.Word = game_->Date;
    M.Turn = int64_t(game_->Slots.size());
    M.Bytes = game_->Checks.back();
    return MessageLine(M);
}

// Settles the turn to go on from. With the host (seat 0) at 5 turns and the guest at 4, Both is 4:
// the host compares checks after 4 turns, sees that turn 5 was its own (4 % 2 == 0), sends it
// again and stays at 5. The guest resumes at 4 and takes turn 5 as an ordinary push. A side ahead
// by more, or by a push not its own, resumes at Both.
TNetSession::TEvent TNetSession::Resume(const TNetMessage& Theirs, std::string& Reply)
{
    const TSetup::TGame& G = *game_;
    const int64_t Mine = int64_t(G.Slots.size());
    // The host sent its resume with the welcome; the guest's goes out here, before any repeated
    // push, which the host would refuse while still in Resume.
    if (setup_.Role == TRole::Guest)
        Reply = ResumeLine();
    date_ = G.Date;
    const int64_t Both = std::min(Mine, Theirs.Turn);
    TEvent E;
    E.Kind = TEvent::TKind::Resumed;
    E.Turn = Both;
    // The side behind waits for what the side ahead makes of it.
    if (Mine > Both || Mine == Theirs.Turn) {
        if (!SameBytes(G.Checks[size_t(Both)], Theirs.Bytes))
            return Fail("the other side's game is not this side's after turn " + std::to_string(Both));
        // A push of this side's the other never had goes to it again.
        if (Mine == Both + 1 && Mover(Both) == seat_) {
            TNetMessage P;
            P.Kind = TKind::Push;
            P.Turn = Mine;
            P.Slot = G.Slots.back();
            P.Bytes = G.Checks.back();
            Reply += MessageLine(P);
            E.Turn = Mine;
        }
    }
    turns_ = E.Turn;
    phase_ = TPhase::Playing;
    return E;
}

TNetSession::TEvent TNetSession::Playing(const TNetMessage& M, std::string_view Text, std::string& Reply)
{
    TEvent E;
    const bool TheirMove = Mover(turns_) != seat_;
    switch (M.Kind) {
    case TKind::Aim:
        if (!TheirMove)
            return Fail("the other side aims while this side is on the move");
        E.Kind = TEvent::TKind::Aim;
        E.Slot = M.Slot;
        return E;
    case TKind::Push:
        if (!TheirMove)
            return Fail("the other side pushes while this side is on the move");
        // A push that is repeated or skips a turn stops here: with 6 turns pushed, only turn 7
        // passes.
        if (M.Turn != turns_ + 1)
            return Fail(
                "a push for turn " + std::to_string(M.Turn) + " where turn " + std::to_string(turns_ + 1) + " is due");
        ++turns_;
        E.Kind = TEvent::TKind::Push;
        E.Turn = M.Turn;
        E.Slot = M.Slot;
        E.Check = M.Bytes;
        return E;
    case TKind::TakeBack:
        if (M.Answer == TNetMessage::TAnswer::Ask) {
            if (toAnswerTakeBack_ >= 0)
                return Fail("the other side asks again for a take-back before it has an answer");
            // Asked when pushes had crossed, or while this side asks too: no.
            if (M.Turn != turns_ || askedTakeBack_ >= 0) {
                // The refusal is a copy of the question, so it carries the asker's own turn count,
                // without which the asker would not accept it. E stays None: the caller hears
                // nothing of it.
                TNetMessage No = M;
                No.Answer = TNetMessage::TAnswer::No;
                Reply = MessageLine(No);
                return E;
            }
            toAnswerTakeBack_ = M.Turn;
            E.Kind = TEvent::TKind::TakeBackAsked;
            E.Turn = M.Turn;
            return E;
        }
        if (askedTakeBack_ < 0 || M.Turn != askedTakeBack_)
            return Fail("an answer to nothing asked: '" + Quoted(Text) + "'");
        // turns_ is left alone even on a yes; the caller takes the move back and sets the count
        // with SetTurns.
        askedTakeBack_ = -1;
        E.Kind = TEvent::TKind::TakeBackAnswered;
        E.Turn = M.Turn;
        E.Yes = M.Answer == TNetMessage::TAnswer::Yes;
        return E;
    case TKind::NewGame:
        if (M.Answer == TNetMessage::TAnswer::Ask) {
            if (toAnswerNewGame_)
                return Fail("the other side asks again for a new game before it has an answer");
            // Both asked at once: both agree.
            if (askedNewGame_) {
                askedNewGame_ = false;
                E.Kind = TEvent::TKind::NewGameAnswered;
                E.Yes = true;
                Reply = Commit();
                return E;
            }
            toAnswerNewGame_ = true;
            E.Kind = TEvent::TKind::NewGameAsked;
            return E;
        }
        if (!askedNewGame_)
            return Fail("an answer to nothing asked: '" + Quoted(Text) + "'");
        askedNewGame_ = false;
        E.Kind = TEvent::TKind::NewGameAnswered;
        E.Yes = M.Answer == TNetMessage::TAnswer::Yes;
        if (E.Yes)
            Reply = Commit();
        return E;
    default:
        break;
    }
    return Fail("a message out of order: '" + Quoted(Text) + "'");
}

std::string TNetSession::Aim(int32_t Slot) const
{
    if (!OnMove() || Slot < 0 || Slot >= SLOTS)
        return {};
    TNetMessage M;
    M.Kind = TKind::Aim;
    M.Slot = Slot;
    return MessageLine(M);
}

std::string TNetSession::Push(int32_t Slot, const TPosition& After)
{
    if (!OnMove() || Slot < 0 || Slot >= SLOTS)
        return {};
    TNetMessage M;
    M.Kind = TKind::Push;
    // Counted as it is sent: the first push is turn 1, and from here on the other side is on the
    // move.
    M.Turn = ++turns_;
    M.Slot = Slot;
    M.Bytes = PositionCheck(After);
    return MessageLine(M);
}

std::string TNetSession::Ask(TKind What)
{
    TNetMessage M;
    M.Kind = What;
    M.Answer = TNetMessage::TAnswer::Ask;
    if (phase_ != TPhase::Playing)
        return {};
    if (What == TKind::TakeBack && askedTakeBack_ < 0) {
        // Remembered because the answer must bring back this same number. While it is open, asking
        // again gives an empty string.
        askedTakeBack_ = M.Turn = turns_;
        return MessageLine(M);
    }
    if (What == TKind::NewGame && !askedNewGame_) {
        askedNewGame_ = true;
        return MessageLine(M);
    }
    return {};
}

std::string TNetSession::Answer(TKind What, bool Yes)
{
    TNetMessage M;
    M.Kind = What;
    M.Answer = Yes ? TNetMessage::TAnswer::Yes : TNetMessage::TAnswer::No;
    if (phase_ != TPhase::Playing)
        return {};
    if (What == TKind::TakeBack && toAnswerTakeBack_ >= 0) {
        M.Turn = std::exchange(toAnswerTakeBack_, -1);
        return MessageLine(M);
    }
    if (What == TKind::NewGame && toAnswerNewGame_) {
        toAnswerNewGame_ = false;
        // The yes goes before the commit: the asker is still in Playing, and the yes is what moves
        // it to Seed, where a commit is accepted.
        return MessageLine(M) + (Yes ? Commit() : std::string());
    }
    return {};
}

std::string TNetSession::Leave()
{
    phase_ = TPhase::Over;
    return Line(TKind::Leave);
}

std::string TNetSession::Ping() const
{
    return Line(TKind::Ping);
}

// Push is the event Receive gave, After the position once the caller has played it. Receive has
// already counted the turn, so a mismatch cannot be played on from: the session ends.
bool TNetSession::Agrees(const TEvent& Push, const TPosition& After, std::string& Error)
{
    if (SameBytes(Push.Check, PositionCheck(After)))
        return true;
    Error = "after turn " + std::to_string(Push.Turn) + " the other side's position is not this side's";
    phase_ = TPhase::Over;
    return false;
}
