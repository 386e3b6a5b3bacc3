// How true the review's chance of winning is. Positions are drawn from
// fresh games of the hard level against itself; each is judged as the review
// judges it (the mover's chance after the best push, and after the push the
// game made), then played on to the end with fresh stones by a level
// against itself: after the best push, and, where the game's push was
// another, after that one too with the same stones. What the games then did
// is the truth the chance is held against, beside a baseline that knows only
// the lead (a logistic fitted on the other half of the positions). Prints
// one JSON object.
//
//     calibration POSITIONS [expert|hard] [FIRST_GAME]
//
// The continuations are played by the expert (the chance is the expert's
// own) unless "hard" is named, which is about thirty times cheaper. The
// positions come from the games numbered from FIRST_GAME on (0 unless
// given), so that a judgement fitted on some games can be held against
// others. With
// CALIBRATION_SAMPLES=FILE, every position's figures are written to FILE as
// tab-separated lines too (lead, worth after the best push and after the
// one played, what the games did after each), to fit a judgement to.
#include "game/computer.h"
#include "game/review.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr int32_t POSITIONS_A_GAME = 4;
// Far beyond the longest game seen; one that reaches it counts as half won.
constexpr int32_t MAX_TURNS = 5000;
constexpr int32_t BINS = 10;

struct TSample {
    TPosition Before;
    int32_t Kind = 0, Played = 0, Best = 0;
    int32_t Lead = 0;
    // The mover's chance after the best push and after the one played, as
    // the review says it, and the search's worths it comes from.
    double Chance = 0, PlayedChance = 0;
    double Worth = 0, PlayedWorth = 0;
    // What the games did for the mover (1 won, 0 lost) after each; the
    // second only where the push played was another.
    double Won = 0, PlayedWon = -1;
    // The baseline's chance, from the lead alone.
    double Baseline = 0;
    int32_t Game = 0;
};

// Plays P (its mover to push Kind from Slot) on to the end, Level against
// itself, the stones drawn from Seed: 1 if P's mover wins, 0 if not.
double PlayOn(TPosition P, int32_t Kind, int32_t Slot, TLevel Level, uint64_t Seed)
{
    const bool MoverIsFirst = P.PRVY;
    TChoiceRandom Stones(Seed), Choices(Seed ^ 0x9E3779B97F4A7C15ull);
    TQuietSpell Quiet;
    for (int32_t Turn = 0; Turn < MAX_TURNS; ++Turn) {
        const bool FirstMoves = P.PRVY;
        PlayTurn(P, Slot, Kind);
        Quiet.TurnPlayed(P);
        if (WinningLead(P))
            return FirstMoves == MoverIsFirst ? 1 : 0;
        Kind = int32_t(Stones.Below(KINDS));
        Slot = ChooseSlot(P, Kind, Level, Choices, Quiet.Turns());
    }
    return 0.5;
}

// Positions from games of the hard level against itself, a few from each.
std::vector<TSample> Draw(int32_t Count, int32_t FirstGame)
{
    std::vector<TSample> Samples;
    std::mt19937_64 Pick(2027 + uint64_t(FirstGame));
    for (int32_t Game = FirstGame; int32_t(Samples.size()) < Count; ++Game) {
        TChoiceRandom Stones(uint64_t(Game) * 7919 + 11), Choices[2] = {TChoiceRandom(uint64_t(Game) + 101),
                                                                          TChoiceRandom(uint64_t(Game) + 202)};
        TPosition P;
        FillFresh(P, Stones);
        TQuietSpell Quiet;
        std::vector<TSample> Played;
        for (int32_t Turn = 0; Turn < MAX_TURNS && !WinningLead(P); ++Turn) {
            TSample S;
            S.Before = P;
            S.Kind = int32_t(Stones.Below(KINDS));
            S.Played = ChooseSlot(P, S.Kind, TLevel::Hard, Choices[P.PRVY ? 0 : 1], Quiet.Turns());
            S.Lead = P.MoverScore() - P.OtherScore();
            S.Game = Game;
            Played.push_back(S);
            PlayTurn(P, S.Played, S.Kind);
            Quiet.TurnPlayed(P);
        }
        for (int32_t K = 0; K < POSITIONS_A_GAME && int32_t(Samples.size()) < Count; ++K)
            Samples.push_back(Played[std::uniform_int_distribution<size_t>(0, Played.size() - 1)(Pick)]);
    }
    return Samples;
}

// P(win) = 1 / (1 + e^-(A + B lead)), fitted by Newton's method.
struct TLogistic {
    double A = 0, B = 0;
    double Of(double Lead) const { return 1 / (1 + std::exp(-(A + B * Lead))); }
};

TLogistic Fit(const std::vector<const TSample*>& On)
{
    TLogistic L;
    for (int Step = 0; Step < 50; ++Step) {
        double GA = 0, GB = 0, HAA = 0, HAB = 0, HBB = 0;
        for (const TSample* S : On) {
            const double X = S->Lead / 100.0, P = L.Of(S->Lead), W = P * (1 - P);
            GA += S->Won - P;
            GB += (S->Won - P) * X;
            HAA += W;
            HAB += W * X;
            HBB += W * X * X;
        }
        const double Det = HAA * HBB - HAB * HAB;
        if (Det <= 0)
            break;
        L.A += (HBB * GA - HAB * GB) / Det;
        L.B += (HAA * GB - HAB * GA) / Det / 100;
    }
    return L;
}

struct TScore {
    double Brier = 0, Error = 0, Bias = 0;
    double Count[BINS] = {}, Said[BINS] = {}, Seen[BINS] = {};
};

// Brier score, calibration error over ten bins of the chance said, and the
// mean of what was said less what was seen.
TScore Score(const std::vector<double>& Said, const std::vector<double>& Seen)
{
    TScore S;
    const double N = double(Said.size());
    for (size_t K = 0; K < Said.size(); ++K) {
        S.Brier += (Said[K] - Seen[K]) * (Said[K] - Seen[K]) / N;
        S.Bias += (Said[K] - Seen[K]) / N;
        const int32_t Bin = std::min(BINS - 1, int32_t(Said[K] * BINS));
        ++S.Count[Bin];
        S.Said[Bin] += Said[K];
        S.Seen[Bin] += Seen[K];
    }
    for (int32_t B = 0; B < BINS; ++B)
        if (S.Count[B] > 0)
            S.Error += std::abs(S.Said[B] - S.Seen[B]) / N;
    return S;
}

// The calibration error a chance that is true would show by chance alone,
// with as many positions: its mean and 95th percentile over many draws of
// the outcomes.
std::pair<double, double> NoiseError(const std::vector<double>& Said)
{
    std::mt19937_64 Random(7);
    std::vector<double> Errors;
    const int32_t Draws = 400;
    for (int32_t D = 0; D < Draws; ++D) {
        std::vector<double> Seen(Said.size());
        for (size_t K = 0; K < Said.size(); ++K)
            Seen[K] = std::uniform_real_distribution<double>(0, 1)(Random) < Said[K] ? 1 : 0;
        Errors.push_back(Score(Said, Seen).Error);
    }
    std::sort(Errors.begin(), Errors.end());
    double Sum = 0;
    for (const double E : Errors)
        Sum += E / Draws;
    return {Sum, Errors[size_t(Draws * 95 / 100)]};
}

// Mean and half the 95 % interval of X.
std::pair<double, double> Mean(const std::vector<double>& X)
{
    double M = 0, V = 0;
    for (const double V1 : X)
        M += V1 / double(X.size());
    for (const double V1 : X)
        V += (V1 - M) * (V1 - M) / double(X.size() - 1);
    return {M, 1.96 * std::sqrt(V / double(X.size()))};
}

void PrintScore(const char* Name, const TScore& S)
{
    std::printf("\"%s\": {\"brier\": %.4f, \"calibration_error\": %.4f, \"bias_points\": %.2f, \"bins\": [", Name, S.Brier,
                S.Error, 100 * S.Bias);
    for (int32_t B = 0; B < BINS; ++B)
        std::printf("%s{\"from\": %d, \"n\": %d, \"said\": %.1f, \"seen\": %.1f}", B ? ", " : "", B * 100 / BINS,
                    int32_t(S.Count[B]), S.Count[B] ? 100 * S.Said[B] / S.Count[B] : 0.0,
                    S.Count[B] ? 100 * S.Seen[B] / S.Count[B] : 0.0);
    std::printf("]}");
}

} // namespace

int main(int argc, char** argv)
{
    const int32_t Count = argc > 1 ? std::max(10, std::atoi(argv[1])) : 1200;
    const bool Hard = argc > 2 && std::strcmp(argv[2], "hard") == 0;
    const TLevel Truth = Hard ? TLevel::Hard : TLevel::Expert;
    const int32_t FirstGame = argc > 3 ? std::max(0, std::atoi(argv[3])) : 0;
    std::vector<TSample> Samples = Draw(Count, FirstGame);

    std::atomic<size_t> Next{0};
    std::vector<std::thread> Workers;
    for (unsigned K = 0; K < std::max(1u, std::thread::hardware_concurrency()); ++K)
        Workers.emplace_back([&] {
            for (size_t I; (I = Next++) < Samples.size();) {
                TSample& S = Samples[I];
                const TExpertJudgement J = ExpertJudges(S.Before, S.Kind, S.Played);
                S.Best = J.BestSlot;
                S.Worth = J.Best;
                S.PlayedWorth = J.Played;
                S.Chance = ChanceOf(J.Best);
                S.PlayedChance = ChanceOf(J.Played);
                // The same stones after either push.
                const uint64_t Seed = 0xC0FFEEull + (I + uint64_t(FirstGame) * POSITIONS_A_GAME) * 1000003;
                S.Won = PlayOn(S.Before, S.Kind, S.Best, Truth, Seed);
                if (S.Best != S.Played)
                    S.PlayedWon = PlayOn(S.Before, S.Kind, S.Played, Truth, Seed);
            }
        });
    for (std::thread& W : Workers)
        W.join();

    // The baseline for each half fitted on the other half's games.
    for (int32_t Half = 0; Half < 2; ++Half) {
        std::vector<const TSample*> Other;
        for (const TSample& S : Samples)
            if (S.Game % 2 != Half)
                Other.push_back(&S);
        const TLogistic L = Fit(Other);
        for (TSample& S : Samples)
            if (S.Game % 2 == Half)
                S.Baseline = L.Of(S.Lead);
    }
    std::vector<const TSample*> All;
    for (const TSample& S : Samples)
        All.push_back(&S);
    const TLogistic Whole = Fit(All);
    if (const char* File = std::getenv("CALIBRATION_SAMPLES"))
        if (FILE* Out = std::fopen(File, "w")) {
            std::fprintf(Out, "game\tlead\tbest_worth\tplayed_worth\twon\tplayed_won\n");
            for (const TSample& S : Samples)
                std::fprintf(Out, "%d\t%d\t%.6f\t%.6f\t%.1f\t%.1f\n", S.Game, S.Lead, S.Worth, S.PlayedWorth, S.Won,
                             S.PlayedWon);
            std::fclose(Out);
        }

    std::vector<double> Said, Baseline, Seen, BrierGain;
    std::vector<double> PlayedBias, BestBias, StatedLost, TrueLost;
    for (const TSample& S : Samples) {
        Said.push_back(S.Chance);
        Baseline.push_back(S.Baseline);
        Seen.push_back(S.Won);
        BrierGain.push_back((S.Baseline - S.Won) * (S.Baseline - S.Won) - (S.Chance - S.Won) * (S.Chance - S.Won));
        if (S.PlayedWon >= 0) {
            PlayedBias.push_back(S.PlayedChance - S.PlayedWon);
            BestBias.push_back(S.Chance - S.Won);
            StatedLost.push_back(S.Chance - S.PlayedChance);
            TrueLost.push_back(S.Won - S.PlayedWon);
        }
    }
    const TScore Chance = Score(Said, Seen), Base = Score(Baseline, Seen);
    const auto [Gain, GainHalf] = Mean(BrierGain);
    std::printf("{\"positions\": %zu, \"truth\": \"%s\", ", Samples.size(), Hard ? "hard" : "expert");
    PrintScore("chance", Chance);
    const auto [Noise, Noise95] = NoiseError(Said);
    std::printf(", \"calibrated_noise\": %.4f, \"calibrated_noise_95\": %.4f, ", Noise, Noise95);
    PrintScore("lead_baseline", Base);
    std::printf(", \"baseline_slope_per_100\": %.3f, \"brier_gain_over_baseline\": %.4f, \"brier_gain_half\": %.4f", 100 * Whole.B,
                Gain, GainHalf);
    if (PlayedBias.size() > 1) {
        const auto [PB, PBH] = Mean(PlayedBias);
        const auto [BB, BBH] = Mean(BestBias);
        const auto [SL, SLH] = Mean(StatedLost);
        const auto [TL, TLH] = Mean(TrueLost);
        std::printf(", \"other_pushes\": %zu, \"bias_after_played_points\": %.2f, \"bias_after_played_half\": %.2f, "
                    "\"bias_after_best_points\": %.2f, \"bias_after_best_half\": %.2f, \"stated_lost_points\": %.2f, "
                    "\"stated_lost_half\": %.2f, \"true_lost_points\": %.2f, \"true_lost_half\": %.2f",
                    PlayedBias.size(), 100 * PB, 100 * PBH, 100 * BB, 100 * BBH, 100 * SL, 100 * SLH, 100 * TL, 100 * TLH);
    }
    std::printf("}\n");
    return 0;
}
