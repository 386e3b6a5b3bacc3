// The review of a kept game with the expert's eye: for every turn, the
// position before its push, the push made and the expert's best, the
// mover's chance of winning after each as the expert values it, and the
// chance that the push gave away. Pushes that give away much are marked;
// each player's figures and costliest moves follow. Reviews every turn on
// worker threads, the turn asked for first.
#pragma once

#include "game/record.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A push that gives away this much of the mover's chance (0 ... 1) is an
// inaccuracy, this much a mistake, and this much a blunder; one that gives
// away less is good, none at all the best.
constexpr double INACCURACY = 0.02;
constexpr double MISTAKE = 0.05;
constexpr double BLUNDER = 0.10;
// A push's accuracy is 100 % for the best and falls by a factor of e for
// every ACCURACY_SCALE of the chance it gives away: a mistake keeps about
// 78 %, a blunder 61 %.
constexpr double ACCURACY_SCALE = 0.2;

// The expert's worth of a push (-1 ... 1, as ExpertWorth gives it) as the
// mover's chance of winning (0 ... 1), which the review says.
double ChanceOf(double Worth);

struct TTurnReview {
    // Turn (from 0) and who pushed, 1 or 2.
    size_t Turn = 0;
    int32_t Player = 1;
    TPosition Before;
    int32_t Kind = 0, Slot = 0;
    // The expert's best push: Slot itself where that is as good.
    int32_t Best = 0;
    // The mover's chance of winning (0 ... 1) after the push made, after
    // the best.
    double Chance = 0, BestChance = 0;
    // What the stone drawn did to the mover's chance (-1 ... 1): the best
    // chance with it less the mean of the best chances with each kind that
    // could have come, as a search a move shorter judges them.
    double Luck = 0;

    double Lost() const { return BestChance - Chance; }
    enum class TMark { None, Mistake, Blunder };
    enum class TClass { Best, Good, Inaccuracy, Mistake, Blunder };
    TClass Class() const;
    // The classes that are marked.
    TMark Mark() const
    {
        const TClass C = Class();
        return C == TClass::Blunder ? TMark::Blunder : C == TClass::Mistake ? TMark::Mistake : TMark::None;
    }
    // 0 ... 100.
    double Accuracy() const;
};

// Turn K of R, whose position before it is Before.
TTurnReview ReviewTurn(const TRecord& R, size_t K, const TPosition& Before);

// One player's figures over a reviewed game.
struct TPlayerReview {
    int32_t Moves = 0;
    // As good as the best push, of all.
    int32_t Best = 0;
    int32_t Good = 0, Inaccuracies = 0;
    int32_t Mistakes = 0, Blunders = 0;
    // The mean of the pushes' accuracy, 0 ... 100 (100 with no push).
    double AccuracySum = 0;
    double Accuracy() const { return Moves ? AccuracySum / Moves : 100; }
    // Summed over the player's pushes: the chance they gave away, and what
    // the stones drawn did to it (each turn's Lost and Luck).
    double Lost = 0, Luck = 0;
    // The turns of the costliest pushes, most first: at most three, each a
    // mistake at least.
    std::vector<size_t> Costliest;
};
TPlayerReview Summary(const std::vector<TTurnReview>& Turns, int32_t Player);

// The same figures gathered a turn at a time (Summary gathers them so):
// of two pushes as costly, the one added first counts first; no more than
// the costliest pushes are kept.
class TSummaries {
public:
    void Add(const TTurnReview& T);
    // Player's figures (1 or 2), as Summary gives them.
    const TPlayerReview& Of(int32_t Player) const { return figures_[Player - 1]; }
    // The review of a turn Of names as one of the costliest.
    const TTurnReview& Costly(size_t Turn) const;

private:
    TPlayerReview figures_[2];
    // Each player's costliest, most first.
    std::vector<TTurnReview> costliest_[2];
};

// Reviews every turn of R on Threads worker threads and tells each to
// InOrder in the order of the turns, a block of turns at a time: the first
// blocks small, so that the first come at once, then up to REVIEW_BLOCK,
// so that what is held stays bounded however long the game. Ends early
// once InOrder returns false.
constexpr size_t REVIEW_BLOCK = 1024;
void ReviewInOrder(const TRecord& R, unsigned Threads, const std::function<bool(const TTurnReview&)>& InOrder);

// Reviews every turn of a record on worker threads: each result is told as
// it is found (on the worker's thread), the turn asked for first and then
// those after it. Ends, and waits for its workers, when destroyed.
class TReview {
public:
    // Worker threads for Cores cores: up to 4, never more than the cores
    // less one, at least one.
    static unsigned Workers(unsigned Cores);

    TReview(const TRecord& R, unsigned Threads, std::function<void(const TTurnReview&)> Found);
    ~TReview();
    TReview(const TReview&) = delete;
    TReview& operator=(const TReview&) = delete;

    // Turn K (and then those after it) comes next.
    void Prefer(size_t K);
    // No more is looked at; what is under way ends soon.
    void Cancel();
    // Waits until every turn is reviewed (or the review cancelled).
    void Wait();

    // The whole review at once, in order.
    static std::vector<TTurnReview> All(const TRecord& R, unsigned Threads);

private:
    void Work();

    const TRecord record_;
    TPositionsBefore before_;
    std::once_flag made_;
    std::function<void(const TTurnReview&)> found_;
    std::mutex lock_;
    std::condition_variable done_;
    std::vector<bool> taken_;
    size_t next_ = 0;
    // No turn before it is left to take.
    size_t first_ = 0;
    size_t left_ = 0;
    std::atomic<bool> cancelled_{false};
    std::vector<std::thread> workers_;
};
