/*
 * Judges each push of a recorded game against the expert's best and turns the difference into
 * chances, classes and per-player sums. ReviewTurn does the judging for one turn. Two drivers
 * spread it over threads: TReview lets workers take turns in a steerable order and tells each
 * result from the worker's thread, while ReviewInOrder works block by block and tells results in
 * turn order on the caller's thread. TSummaries then gathers the reviews into figures for each
 * player.
 */
#include "game/review.h"

#include "game/computer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

// The search's worth read as a chance as it stands: bench/calibration,
// which plays positions on to the end, found no bend of it that held up on
// positions it was not fitted on.
double ChanceOf(double Worth)
{
    // Linear: a worth of -1 gives 0, 0 gives 0.5 and 0.4 gives 0.7.
    return (1 + Worth) / 2;
}

TTurnReview ReviewTurn(const TRecord& R, size_t K, const TPosition& Before)
{
    TTurnReview T;
    const TRecordTurn& Turn = R.Turns[K];
    T.Turn = K;
    T.Player = Turn.Who;
    T.Before = Before;
    T.Kind = Turn.Kind;
    T.Slot = Turn.Slot;
    const TExpertJudgement J = ExpertJudges(Before, Turn.Kind, Turn.Slot);
    T.Best = J.BestSlot;
    T.Chance = ChanceOf(J.Played);
    T.BestChance = ChanceOf(J.Best);
    const std::array<double, KINDS> Draws = ExpertBestByKind(Before);
    double Mean = 0;
    for (const double W : Draws)
        Mean += ChanceOf(W) / KINDS;
    // Both terms come from Draws rather than from J.Best, so that like is compared with like: 0.6
    // with the kind drawn against a mean of 0.5 is a luck of +0.1.
    T.Luck = ChanceOf(Draws[size_t(Turn.Kind)]) - Mean;
    return T;
}

TPlayerReview Summary(const std::vector<TTurnReview>& Turns, int32_t Player)
{
    TSummaries S;
    for (const TTurnReview& T : Turns)
        S.Add(T);
    return S.Of(Player);
}

unsigned TReview::Workers(unsigned Cores)
{
    // The test keeps 0 cores from wrapping round in the subtraction: 0, 1 and 2 cores give one
    // worker, 4 give three, 8 give four.
    return std::clamp(Cores > 1 ? Cores - 1 : 1u, 1u, 4u);
}

TReview::TReview(const TRecord& R, unsigned Threads, std::function<void(const TTurnReview&)> Found)
    : record_(R), found_(std::move(Found)), taken_(R.Turns.size(), false),
      left_(R.Turns.size())
{
    // No more workers than turns; a record without turns starts none, and Wait returns at once as
    // left_ is 0.
    for (unsigned K = 0; K < std::max(Threads, 1u) && K < R.Turns.size(); ++K)
        workers_.emplace_back([this] { Work(); });
}

// Blocks until searches under way have ended. As it joins the workers, it must not run on one of
// them, that is, from inside Found.
TReview::~TReview()
{
    Cancel();
    for (std::thread& W : workers_)
        W.join();
}

void TReview::Prefer(size_t K)
{
    const std::lock_guard<std::mutex> Hold(lock_);
    // Takes effect when a worker next picks a turn. A K past the end is clamped, which leaves the
    // choice to the first turn still free.
    next_ = std::min(K, taken_.size());
}

void TReview::Cancel()
{
    cancelled_ = true;
    done_.notify_all();
}

void TReview::Wait()
{
    std::unique_lock<std::mutex> Hold(lock_);
    done_.wait(Hold, [this] { return left_ == 0 || cancelled_; });
}

void TReview::Work()
{
    // The positions are found by the first worker, off the caller's thread;
    // the others wait for them.
    std::call_once(made_, [this] { before_ = TPositionsBefore(record_); });
    for (;;) {
        size_t K = 0;
        {
            const std::lock_guard<std::mutex> Hold(lock_);
            // The turn asked for, or the first after it not yet taken; then
            // the first before it. Each search goes on from where the last
            // ended, so that a long game costs no more a turn than a short.
            const auto Free = std::find(taken_.begin() + std::ptrdiff_t(next_), taken_.end(), false);
            // Turns are never given back, so first_ only moves forward. With ten turns and
            // Prefer(6) at the start, the order taken is 6 to 9, then 0 to 5.
            first_ = size_t(std::find(taken_.begin() + std::ptrdiff_t(first_), taken_.end(), false) - taken_.begin());
            const auto Any = Free != taken_.end() ? Free : taken_.begin() + std::ptrdiff_t(first_);
            if (cancelled_ || Any == taken_.end())
                return;
            K = size_t(Any - taken_.begin());
            taken_[K] = true;
            next_ = Free != taken_.end() ? K + 1 : taken_.size();
        }
        const TTurnReview T = ReviewTurn(record_, K, before_.At(record_, K));
        if (cancelled_)
            return;
        // Called without lock_ held, so several workers may be in found_ at once, and it may
        // itself call Prefer.
        if (found_)
            found_(T);
        const std::lock_guard<std::mutex> Hold(lock_);
        // Counted only after found_ has returned, so once left_ is 0 every result has been told.
        if (--left_ == 0)
            done_.notify_all();
    }
}

std::vector<TTurnReview> TReview::All(const TRecord& R, unsigned Threads)
{
    std::vector<TTurnReview> Out(R.Turns.size());
    std::mutex Lock;
    TReview Review(R, Threads, [&](const TTurnReview& T) {
        const std::lock_guard<std::mutex> Hold(Lock);
        Out[T.Turn] = T;
    });
    // All results are in Out from here on, since nothing here cancels the review.
    Review.Wait();
    return Out;
}

TTurnReview::TClass TTurnReview::Class() const
{
    const double L = Lost();
    // A loss equal to a threshold falls in the worse class; a negative one, where the push made
    // was valued above the best, counts as best.
    return L <= 0 ? TClass::Best
         : L < INACCURACY ? TClass::Good
         : L < MISTAKE ? TClass::Inaccuracy
         : L < BLUNDER ? TClass::Mistake
                       : TClass::Blunder;
}

double TTurnReview::Accuracy() const
{
    // A negative loss is raised to 0 so that accuracy stays within 100; a loss of 0.2 gives about
    // 36.8.
    return 100 * std::exp(-std::max(0.0, Lost()) / ACCURACY_SCALE);
}

void TSummaries::Add(const TTurnReview& T)
{
    // Player must be 1 or 2, as it indexes the arrays directly.
    TPlayerReview& S = figures_[T.Player - 1];
    ++S.Moves;
    const TTurnReview::TClass C = T.Class();
    S.Best += C == TTurnReview::TClass::Best;
    S.Good += C == TTurnReview::TClass::Good;
    S.Inaccuracies += C == TTurnReview::TClass::Inaccuracy;
    S.Mistakes += C == TTurnReview::TClass::Mistake;
    S.Blunders += C == TTurnReview::TClass::Blunder;
    S.AccuracySum += T.Accuracy();
    S.Lost += T.Lost();
    S.Luck += T.Luck;
    if (T.Mark() == TTurnReview::TMark::None)
        return;
    // After every one as costly: of two as costly, the earlier first.
    std::vector<TTurnReview>& Costly = costliest_[T.Player - 1];
    // With losses 0.20, 0.10, 0.10 kept, a new 0.15 goes second and pushes out the last; a new
    // 0.10 goes to the end and is dropped at once.
    const auto At = std::find_if(Costly.begin(), Costly.end(), [&](const TTurnReview& C) { return C.Lost() < T.Lost(); });
    Costly.insert(At, T);
    if (Costly.size() > 3)
        Costly.pop_back();
    S.Costliest.clear();
    for (const TTurnReview& C : Costly)
        S.Costliest.push_back(C.Turn);
}

// Ask only for turns listed in Costliest: others get a default review. The reference may go stale
// at the next Add.
const TTurnReview& TSummaries::Costly(size_t Turn) const
{
    for (const std::vector<TTurnReview>& Costly : costliest_)
        for (const TTurnReview& C : Costly)
            if (C.Turn == Turn)
                return C;
    static const TTurnReview None;
    return None;
}

void ReviewInOrder(const TRecord& R, unsigned Threads, const std::function<bool(const TTurnReview&)>& InOrder)
{
    Threads = std::max(Threads, 1u);
    TPosition P = R.Opening;
    std::vector<TPosition> Before;
    std::vector<TTurnReview> Found;
    size_t Block = 4 * Threads;
    // From advances by the block just done, as Before still holds it. Two threads give blocks of
    // 8, 16, 32 and so on.
    for (size_t From = 0; From < R.Turns.size(); From += Before.size(), Block = std::min(Block * 2, REVIEW_BLOCK)) {
        const size_t To = std::min(R.Turns.size(), From + Block);
        Before.clear();
        for (size_t K = From; K < To; ++K) {
            Before.push_back(P);
            PlayTurn(P, R.Turns[K].Slot, R.Turns[K].Kind);
        }
        Found.assign(Before.size(), TTurnReview());
        std::atomic<size_t> Next{0};
        const auto Work = [&] {
            // Each index is handed out once, so no two threads write the same element of Found.
            for (size_t K; (K = Next++) < Before.size();)
                Found[K] = ReviewTurn(R, From + K, Before[K]);
        };
        std::vector<std::thread> Workers;
        for (unsigned K = 1; K < Threads && K < Before.size(); ++K)
            Workers.emplace_back(Work);
        // The caller's thread works too, hence the count from 1 above; one thread starts no
        // worker.
        Work();
        for (std::thread& W : Workers)
            W.join();
        // Read only after the joins. When InOrder returns false, the rest of this block has been
        // reviewed but is not told.
        for (const TTurnReview& T : Found)
            if (!InOrder(T))
                return;
    }
}
