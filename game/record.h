// A game's record: its opening and every turn, as plain text that another
// program can read too. Written a line a turn as the game goes, so that a
// program killed mid-game loses at most the turn on show.
//
//     kamene-record 1
//     date 2026-12-21T16:40:05Z
//     player1 human
//     player2 hard
//     board 01234 12340 23401 34012 40123
//     stone 3
//     generator 1791095845 4282876139 ... 624
//     from 2026-12-21T15:02:11Z
//     taken-back
//     turn 1 3 7 20
//     players human expert
//     turn 2 5 12 0
//     won 1
//
// The header's lines come in this order, each once; "from DATE" (the game
// was played on from the game begun at DATE) and "taken-back" (a move was
// taken back in this game) may follow, in that order. Then, in any order: "turn WHO
// KIND SLOT POINTS" (player WHO, 1 or 2, pushed a stone of KIND, 0 ... 6,
// from SLOT, 0 ... 14, and scored POINTS), "players P1 P2" (who plays from
// the next turn on) and, last, "won WHO". The board is five rows from the
// top, each five kinds from the left. "stone" is the first stone in hand;
// "generator" the state of the generator that draws the stones, after it
// drew that one, so that the stones to come can be drawn again. A last line
// without its line break was torn by a crash, and is ignored.
#pragma once

#include "game/computer.h"
#include "game/rules.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The versions this program reads. It writes the oldest that holds what a
// record says: 2 only for a "from" line or a "remote" player (the other
// side of a network game), so that a program that reads only 1 still reads
// every other record.
constexpr int32_t RECORD_VERSION = 2;
constexpr int32_t OLDEST_RECORD_VERSION = 1;

struct TRecordTurn {
    // 1 or 2.
    int32_t Who = 1;
    int32_t Kind = 0;
    int32_t Slot = 0;
    int32_t Points = 0;
};

// "players" before the turn numbered Before (0 = the first turn).
struct TRecordPlayers {
    size_t Before = 0;
    std::string Players[2];
};

struct TRecord {
    // As read; written as the oldest version that holds the record, or
    // this if it is newer.
    int32_t Version = OLDEST_RECORD_VERSION;
    std::string Date;
    // As the command line names them: "human", "easy", "normal", "hard",
    // "expert"; "remote" for the other side of a network game.
    std::string Players[2];
    TPosition Opening;
    int32_t FirstStone = 0;
    std::string Generator;
    // The date of the game this one was played on from; empty for none.
    std::string From;
    bool TakenBack = false;
    std::vector<TRecordTurn> Turns;
    std::vector<TRecordPlayers> Changes;
    // 0 while the game goes on, else who won.
    int32_t Won = 0;
};

// Whether A and B are the same game, to the last line their records say.
bool SameRecord(const TRecord& A, const TRecord& B);

// The side (0 or 1) that R's first players name "remote": the other side of
// a network game; -1 where they name none, or both.
int32_t RemoteSide(const TRecord& R);

// The record's lines up to its first turn, and a turn's line; each ends
// with its line break.
std::string HeaderText(const TRecord& R);
std::string TurnLine(const TRecordTurn& T);
std::string PlayersLine(const std::string (&Players)[2]);
std::string WonLine(int32_t Who);
// The whole record.
std::string RecordText(const TRecord& R);

// Reads Text as a record (its lines ending in LF, or CR LF). Every header
// value is checked (players known, a board without a run, a generator state
// a generator can be in); every turn is played through the rules, and must
// be the mover's and score what it says. False, with Error naming the line
// and what is wrong with it, for anything else. Error may quote the text,
// which is the file's, as it is.
bool ReadRecord(std::string_view Text, TRecord& R, std::string& Error);

// What a list of games shows of a record: when it began, who played, how
// many turns, the points they say each player scored, and who won. Read a
// piece at a time, of any size, in memory bounded by its longest line:
// the header checked as ReadRecord checks it, the turns only counted (the
// whole record is checked when the game itself is read).
struct TRecordSummary {
    std::string Date;
    std::string From;
    std::string Players[2];
    size_t Turns = 0;
    int64_t Score[2] = {0, 0};
    int32_t Won = 0;
};
class TRecordSummarizer {
public:
    TRecordSummarizer();
    ~TRecordSummarizer();
    TRecordSummarizer(const TRecordSummarizer&) = delete;
    TRecordSummarizer& operator=(const TRecordSummarizer&) = delete;

    // The record's text goes on with Piece.
    void Feed(std::string_view Piece);
    // Its text is over: the summary, or false with Error naming the line.
    bool Finish(TRecordSummary& Summary, std::string& Error);

    // No line of a record is longer (the generator's is the longest).
    static constexpr size_t LONGEST_LINE = 64 * 1024;

private:
    struct TState;
    std::unique_ptr<TState> state_;
};

// The line (from 1) that turn K (from 0) of R stands on as RecordText
// writes it, which is the one order the reader takes.
size_t LineOfTurn(const TRecord& R, size_t K);
// The line of the generator's state.
constexpr size_t GENERATOR_LINE = 7;

// Where the game stands after the first Count turns of R (all of them when
// Count is larger): the position, and the spell of turns that had scored
// nothing by then.
struct TReplayed {
    TPosition Position;
    TQuietSpell Quiet;
};
TReplayed Replay(const TRecord& R, size_t Count = SIZE_MAX);

// The position before each turn of a record, found again when asked from
// one kept every EVERY turns: a long game's positions cost a sixty-fourth
// of their bytes, and one asked for costs at most EVERY pushes.
class TPositionsBefore {
public:
    static constexpr size_t EVERY = 64;
    TPositionsBefore() = default;
    // Each, when given, is told every position on the way: before each
    // turn, then after the last.
    explicit TPositionsBefore(const TRecord& R, const std::function<void(const TPosition&)>& Each = nullptr);
    // Before turn K of R, the record these were made of (from 0; the
    // position after the last turn for K == R.Turns.size()).
    TPosition At(const TRecord& R, size_t K) const;

private:
    std::vector<TPosition> kept_;
};
