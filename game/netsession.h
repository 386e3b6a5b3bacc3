// One side of a network game, as its messages go: joining with the code,
// the seed both sides make, then the game's messages checked as they come.
// Plain text in, plain text out; the connection, the clock and the game on
// screen are the caller's.
//
// Joining: each side says hello with a nonce; the guest proves it has the
// code (HMAC-SHA-256 of both nonces keyed with the code, so the code itself
// never crosses the network), the host proves it back. The seed: each side
// commits to a random half (its SHA-256), and shows the half only once it
// has the other's commitment, so neither can choose its half knowing the
// other's; the seed is the SHA-256 of both halves, the host's first.
// Playing: only the mover aims and pushes, turn by turn in order; each push
// carries the position after it, which the other side compares with its
// own once it has played the push through the rules.
// Going on: a side that has a game already (the link was lost, or both kept
// it) says how far it has it; the side ahead checks the other's position
// against its own there, then sends the push the other missed, or takes
// back what the other did not take (a take-back whose answer was lost).
#pragma once

#include "game/netmessage.h"

#include <cstdint>
#include <functional>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

// A join code: short, and easy to read aloud (no 0 and O, 1 and I ...),
// written as "ABC-DEF". What a person types is read leniently: any case,
// with or without the dash and spaces.
constexpr std::string_view CODE_LETTERS = "ACDEFGHJKMNPQRTUVWXY346789";
constexpr size_t CODE_LENGTH = 6;
// RandomBelow(N) is a uniform number 0 ... N - 1.
std::string NewJoinCode(const std::function<uint32_t(uint32_t)>& RandomBelow);
// The code as it is compared: its letters, upper-case; empty for a code
// that holds anything else.
std::string PlainCode(std::string_view Typed);

class TNetSession {
public:
    enum class TRole { Host, Guest };
    struct TSetup {
        TRole Role = TRole::Host;
        std::string Code;
        // Who plays this side, as the record names players.
        std::string Player = "human";
        // The host's seat: 0 plays player 1.
        int32_t HostSeat = 0;
        // Fresh random bytes, Count of them: nonces and halves of seeds.
        std::function<std::string(size_t Count)> RandomBytes;
        // The date and time now in UTC, as a record keeps it.
        std::function<std::string()> Now;
        // A game to go on with, if the other side has it too: its date,
        // this side's seat in it (0: player 1; a host takes that seat), the
        // slot of each turn pushed, and the check of the position after
        // each number of turns (0 ... Slots.size()). Asked for as the join
        // is proved, so that it is the game as it stands then.
        struct TGame {
            std::string Date;
            int32_t Seat = 0;
            std::vector<int32_t> Slots;
            std::vector<std::string> Checks;
        };
        std::function<std::optional<TGame>()> Game;
    };
    enum class TPhase { Hello, Join, Seed, Resume, Playing, Over };

    // What a line received came to.
    struct TEvent {
        enum class TKind {
            // Nothing for the game (a hello, a commitment, a pong ...).
            None,
            // The guest's proof was wrong (host), or the host refused (guest).
            Refused,
            // The seed is made: the game begins (again, after a new game).
            Ready,
            // The game both had goes on, at Turn turns: a side that has
            // more takes them back.
            Resumed,
            Aim,
            Push,
            // The other side asks, or answers what this side asked.
            TakeBackAsked,
            TakeBackAnswered,
            NewGameAsked,
            NewGameAnswered,
            Left,
            // The line was wrong (malformed, out of turn, out of order): the
            // session is over, and Error says why.
            Failed,
        };
        TKind Kind = TKind::None;
        int32_t Slot = 0;
        // Push: its turn, from 1; a take-back: the turns it was asked at;
        // Resumed: the turns kept.
        int64_t Turn = 0;
        // A push's check of the position after it.
        std::string Check;
        bool Yes = false;
        // Refused: the host's word (code, seat, tries).
        std::string Word;
        std::string Error;
    };

    explicit TNetSession(TSetup Setup);

    TPhase Phase() const { return phase_; }
    // This side's first line.
    std::string Hello();
    // One line received, without its line break: what it came to, and in
    // Reply what to send back (empty for nothing).
    TEvent Receive(std::string_view Line, std::string& Reply);

    // Ready: the seed both halves made, 32 bytes, and the game's date (the
    // host's), which both sides' records keep.
    const std::string& Seed() const { return seed_; }
    const std::string& Date() const { return date_; }
    // Who plays the other side, and this side's seat (0: player 1).
    const std::string& OtherPlayer() const { return otherPlayer_; }
    int32_t Seat() const { return seat_; }
    // Turns pushed so far, on both sides.
    int64_t Turns() const { return turns_; }
    // Whether this side is on the move.
    bool OnMove() const { return phase_ == TPhase::Playing && Mover(turns_) == seat_; }

    // This side's messages while it plays; each empty where it may not
    // send it now (not on the move, say). After is the position after the
    // push, as the rules make it.
    std::string Aim(int32_t Slot) const;
    std::string Push(int32_t Slot, const TPosition& After);
    std::string Ask(TNetMessage::TKind What);
    std::string Answer(TNetMessage::TKind What, bool Yes);
    std::string Leave();
    std::string Ping() const;
    // A new game agreed (asked by one side, answered yes by the other) is
    // made with a new seed, as at first: Ready says when it is.
    // The game stands at Turns turns (a move was taken back, or a game is
    // played on from a kept one).
    void SetTurns(int64_t Turns) { turns_ = Turns; }
    // Whether a push received agrees with the position it comes to here,
    // once played through the rules; else Error says so and it is over.
    bool Agrees(const TEvent& Push, const TPosition& After, std::string& Error);

private:
    static int32_t Mover(int64_t Turns) { return int32_t(Turns % 2); }
    TEvent Fail(const std::string& Error);
    TEvent Playing(const TNetMessage& M, std::string_view Text, std::string& Reply);
    std::string Proof(std::string_view Word, const std::string& First, const std::string& Second) const;
    // A new seed begins: this side's commitment.
    std::string Commit();
    // The game to go on with, as it stands now; none to begin anew.
    void TakeGame();
    std::string ResumeLine() const;
    // Both sides have said how far they have the game: where it goes on.
    TEvent Resume(const TNetMessage& Theirs, std::string& Reply);

    TSetup setup_;
    std::optional<TSetup::TGame> game_;
    TPhase phase_ = TPhase::Hello;
    std::string nonce_, otherNonce_;
    std::string half_, otherCommit_;
    std::string seed_, date_;
    std::string otherPlayer_;
    int32_t seat_ = 0;
    int64_t turns_ = 0;
    // What this side asked for and has no answer to yet (a take-back: the
    // turns it was asked at; -1 for none).
    int64_t askedTakeBack_ = -1;
    bool askedNewGame_ = false;
    // What the other side asked for and has no answer to yet.
    int64_t toAnswerTakeBack_ = -1;
    bool toAnswerNewGame_ = false;
};
