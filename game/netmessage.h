// What two programs playing one game over the network say to each other:
// one line of text a message, as a record is written, and nothing but what
// a person does (an aim, a push from a slot, a take-back or a new game asked
// for or answered, leaving) besides what joining and the stones need.
//
//     kamene-net 1 NONCE        each side first: the version, 16 random bytes
//     join PROOF PLAYER         the guest: it has the code; who plays its side
//     welcome PROOF PLAYER SEAT the host: it has the code too; who plays its
//                               side, and its seat (1: player 1)
//     refused WHY               the host: not this guest (code, seat, tries)
//     commit DIGEST DATE        each side: SHA-256 of its half of the seed, and
//                               its clock (the host's dates the game)
//     reveal HALF               each side, once it has the other's commit
//     resume DATE TURNS CHECK   the game begun at DATE goes on: this side has
//                               TURNS turns of it, CHECK the position after them
//     aim SLOT                  the mover's stone is at SLOT (0 ... 14)
//     push TURN SLOT CHECK      the mover pushed from SLOT in turn TURN (from 1);
//                               CHECK: the position after it, in short
//     takeback ask|yes|no TURNS the asker's last push taken back, asked for when
//                               TURNS turns had been pushed, or answered
//     newgame ask|yes|no        a new game, asked for or answered
//     ping / pong               the link is alive
//     leave                     this side ends the game
//
// After welcome the host sends commit for a new game, or resume for one
// the link was lost in (or both sides kept); a guest that has that game
// answers resume, and one that has not commits to a new game instead.
//
// NONCE, PROOF, DIGEST, HALF and CHECK are lower-case hex. A line is at
// most MAX_LINE bytes with its line break (LF); anything else, any other
// word or number, is refused with what is wrong and the line quoted with
// its control bytes escaped.
#pragma once

#include "game/rules.h"

#include <cstdint>
#include <string>
#include <string_view>

constexpr int32_t NET_VERSION = 1;
// Without its line break; the longest message (welcome) is 91 bytes.
constexpr size_t MAX_LINE = 160;
constexpr size_t NONCE_BYTES = 16;
constexpr size_t HALF_BYTES = 32;
constexpr size_t CHECK_BYTES = 8;

struct TNetMessage {
    enum class TKind {
        Hello,
        Join,
        Welcome,
        Refused,
        Commit,
        Reveal,
        Resume,
        Aim,
        Push,
        TakeBack,
        NewGame,
        Ping,
        Pong,
        Leave
    };
    enum class TAnswer { Ask, Yes, No };
    TKind Kind = TKind::Ping;
    // Hello: the version.
    int32_t Version = NET_VERSION;
    // Aim, Push: the slot; Push: the turn, from 1; TakeBack: the turns
    // pushed when it was asked; Resume: the turns this side has; Welcome:
    // the host's seat, 1 or 2.
    int32_t Slot = 0;
    int32_t Seat = 1;
    int64_t Turn = 0;
    TAnswer Answer = TAnswer::Ask;
    // Bytes, not hex: Hello's nonce, Join's and Welcome's proof, Commit's
    // digest, Reveal's half, Push's and Resume's check.
    std::string Bytes;
    // Join, Welcome: who plays that side ("human", "hard", ...); Refused: why;
    // Commit, Resume: the date, as a record keeps it.
    std::string Word;
};

// One line, without its line break: the message, or false with Error
// saying what is wrong with it.
bool ParseMessage(std::string_view Line, TNetMessage& M, std::string& Error);
// The message's line, with its line break.
std::string MessageLine(const TNetMessage& M);

// Line as it may be quoted to a person: at most 40 bytes, control bytes and
// what is not ASCII as \xNN.
std::string Quoted(std::string_view Line);

// Whether Word is a date as a network game's record keeps it (UTC, as
// 2027-01-05T10:20:30Z).
bool NetDate(std::string_view Word);

// The position after a push, in short: the board, the scores and who moves.
std::string PositionCheck(const TPosition& P);
