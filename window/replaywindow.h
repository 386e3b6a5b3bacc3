// A kept game again, turn by turn, with the expert's review beside it: the
// board before any push drawn as the game draws it, the scores, the stone
// in hand at the slot it was pushed from; stepping through the turns (Home,
// Left, Right, End), to the next marked push, or playing the pushes at the
// game's pace; a chart of the lead and of player 1's chance of winning;
// each player's figures and costliest pushes, which jump to their turn; the
// expert's better push, shown when asked, so that a player can guess
// first; and going on with the game from the turn on view.
#pragma once

#include "game/hraunit.h"
#include "game/review.h"
#include "platform/chart.h"
#include "platform/dialog.h"
#include "platform/timer.h"
#include "window/boardview.h"

#include <functional>
#include <memory>

class TReplayWindow : public TDialog {
public:
    // Game's pictures draw the board; PlayFrom goes on with a game from a
    // turn (its record, the turns kept).
    TReplayWindow(QWidget* Owner, const THra& Game, std::function<void(const TRecord&, size_t)> PlayFrom);
    ~TReplayWindow() override;

    // Shows R at Turn, and reviews it (anew if it is another game).
    void Open(const TRecord& R, size_t Turn = 0);

    // The turn on view: the position before turn Turn (from 0); the
    // record's number of turns for the end.
    size_t Turn() const { return turn_; }
    void GoTo(size_t Turn);
    // To the next marked push after the turn on view, if it is known yet.
    void NextMistake();
    // To the last marked push before the turn on view.
    void PreviousMistake();
    // The two look for Player's mistakes only (1 or 2), or both's (0).
    void MistakesOf(int32_t Player);
    // Plays the pushes from the turn on view on, at the game's pace, or stops
    // ("Prehrať" becomes "Zastaviť" meanwhile).
    void Play();
    void ShowBetter();
    // The pace at which Play shows each step; the game's to begin with.
    void SetPace(int32_t Milliseconds);
    int32_t Pace() const { return pace_; }
    // Shows or hides every push of the turn on view, ranked by the mover's
    // chance after it; the one chosen in the list is marked on the board.
    void ShowRanking();
    const TBoardView& Board() const { return *board_; }
    const TRecord& Record() const { return record_; }
    // The review so far: turns reviewed, of all.
    size_t Reviewed() const { return reviewed_; }

    struct TFrame {
        TPosition Board;
        int32_t Slot = -1, Kind = 0;
    };

private:
    void StopPlaying();
    void Found(const TTurnReview& T);
    bool Judged(size_t K) const { return judged_[K].Best >= 0; }
    // Turn K is judged a mistake or a blunder, of the player looked for.
    bool Marked(size_t K) const;
    void ShowSide();
    // Turn K's review, once it is judged.
    TTurnReview Judgement(size_t K) const;
    void Show();
    // The turn on view and its review, said to a screen reader.
    void Say();
    // What the chart says of the position after turn K (0: before any).
    QString ChartText(size_t K) const;
    void ShowFigures();
    // Fills the ranking for the turn on view, while it shows.
    void Rank();
    void PlayStep();
    void Key(int Key);

    const THra& game_;
    std::function<void(const TRecord&, size_t)> playFrom_;
    TRecord record_;
    // Of a long game, only what the window shows is held whole: positions
    // are found again from one in sixty-four, each turn's judgement is its
    // three figures, the players' figures are gathered as turns are judged.
    TPositionsBefore before_;
    struct TJudged {
        double Chance = 0, BestChance = 0;
        float Luck = 0;
        int32_t Best = -1;
    };
    std::vector<TJudged> judged_;
    TSummaries summaries_;
    size_t reviewed_ = 0;
    std::unique_ptr<TReview> reviewer_;
    size_t turn_ = 0;
    // The better push: 0 hidden, 1 marked at its slot, 2 the board after it.
    int32_t betterStep_ = 0;
    class QPushButton* betterButton_;
    class QPushButton* rankingButton_;
    class QListWidget* ranking_;
    // The slot of each of the ranking's rows, best first.
    std::vector<int32_t> rankedSlots_;
    TBoardView* board_;
    class TNews* news_;
    TChart* chart_;
    class QLabel *heading_, *scores_, *move_, *figures_;
    class QPushButton *play_, *side_, *speed_;
    int32_t pace_ = 400;
    int32_t mistakesOf_ = 0;
    TTimer* player_;
    // The drawings of the push on show, each with the stone in hand as it
    // stands then (its slot, -1 once it has gone in, and its kind), and the
    // one on screen.
    std::vector<TFrame> frames_;
    size_t frame_ = 0;
};
