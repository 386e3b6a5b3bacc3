// The game window: its components and the handlers that pass the players'
// input to the game, and the computer's turns for a side it plays.
#pragma once

#include "game/hraunit.h"
#include "platform/background.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/popupmenu.h"
#include "platform/timer.h"
#include "window/kept.h"
#include "window/players.h"
#include "window/recorder.h"
#include "window/resultswindow.h"
#include "window/ruleswindow.h"

#include "ui_unit1.h"

class TForm1 : public TForm, public Ui::TForm1 {
public:
    TForm1();
    ~TForm1() override;

    TTimer* Timer1 = nullptr;
    // Paces a computer's turn: from the hand-over to its aim, and from its
    // aim to its push.
    TTimer* Timer2 = nullptr;
    // Paces the stone's blink, the cue of an aim that leaves it where it
    // stands; made when first needed.
    TTimer* Timer3 = nullptr;
    // The board's right-click menu; made when first asked for.
    TPopupMenu* PopupMenu1 = nullptr;
    // Made when first opened.
    TResultsWindow* ResultsWindow = nullptr;
    TRulesWindow* RulesWindow = nullptr;

    void FormCreate(QObject* Sender);
    void FormDensityChange(QObject* Sender);
    void FormKeyDown(QObject* Sender, int Key, Qt::KeyboardModifiers Shift);
    void Image1Click(QObject* Sender);
    void Image1ContextPopup(QObject* Sender, const QPoint& Global);
    void Image1MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y);
    void Image2Click(QObject* Sender);
    void PopupMenu1Popup(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    void Timer2Timer(QObject* Sender);
    void Timer3Timer(QObject* Sender);

    // Who plays each side: takes effect at once when no push is on show,
    // else as soon as the turn has passed.
    void SetPlayers(const TPlayers& Players);
    // Who plays now, and who will once the turn has passed.
    const TPlayers& Players() const { return players_; }
    const TPlayers& PlayersNext() const { return pending_ ? *pending_ : players_; }
    // Aims a person's stone where the hard level would push from, as the
    // pointer would; does nothing while a push is on show or the computer
    // is on the move.
    void Hint();
    // A new game with the same players; while a push is on show, once its
    // turn has passed, instead of the next turn.
    void NewGame();
    bool NewGamePending() const { return newGamePending_; }
    void ShowResults();
    void ShowRules();
    // Ends the program as closing the window does.
    void Quit();
    // Full screen, or back to the size before.
    void FullScreen();
    void FormClose(QObject* Sender);
    // Takes the last push back (against the computer, back to the person's
    // turn before the computer's push); while a push is on show, once its
    // turn has passed. Nothing on the opening board, nor when two computers
    // play.
    void TakeBack();
    bool TakeBackPending() const { return takeBackPending_; }
    // The game's record, as kept.
    const TRecord& Record() const { return recorder_.Record(); }
    // Sound on or off, at once; kept.
    void SetSound(bool On);
    // The pace of every step and pause (one of PACES); while a push is on
    // show, from the next turn on; kept.
    void SetPace(int32_t Milliseconds);
    int32_t PaceNext() const;

private:
    enum class TComputerStep { None, Thinking, AimDue, Aimed };

    int Mover() const;
    bool ComputerOnMove() const;
    // The stone in hand goes in, from the slot it faces: what a click does.
    void StartPush();
    void TurnPassed();
    void ShowNames();
    void BeginComputerTurn();
    void StopComputerTurn();
    void ComputerAims();
    // The hard level's choice (ForHint) or the computer's on the move, in
    // the background; then the hint or the computer's aim.
    void Think(bool ForHint);
    void MakePopupMenu();
    // Aims the stone at Slot, as the pointer would; where it stands there
    // already, it blinks, so that the aim is seen all the same.
    void AimOrCue(int32_t Slot);
    void StopCue();
    void StartNewGame();
    // Who plays each side from now on (the turn is not on show).
    void ApplyPlayers(const TPlayers& Players);
    // The players asked for during the push on show, if any, from now on.
    void ApplyPendingPlayers();
    void ApplyPace(int32_t Milliseconds);
    // A person's game against one level from its first push to its end counts.
    void GameWon(int Winner);
    // The game an earlier run left unfinished, checked to be playable (its
    // stones drawn again to where it stands), if there is one.
    struct TGoingOn {
        TRecord Record;
        // Who played at the first push, whether that changed, who plays now.
        TPlayers Lineup, Now;
        bool Changed = false;
        TReplayed Then;
        int32_t Stone = 0;
    };
    std::optional<TGoingOn> Unfinished();
    // Goes on with it, the game made at its position.
    void GoOnWith(const TGoingOn& On);
    // The record of the game that has just begun.
    void BeginRecord();
    void ApplyTakeBack();
    bool CanTakeBack() const;

    TPlayers players_;
    std::optional<TPlayers> pending_;
    // The computer's own choices for each side, and for hints.
    TChoiceRandom random_[2] = {TChoiceRandom(1), TChoiceRandom(2)};
    TChoiceRandom hintRandom_ = TChoiceRandom(3);
    TBackgroundWork* thinker_ = nullptr;
    TQuietSpell quiet_;
    // Counts the hand-overs, so that an answer for an earlier turn is dropped.
    uint64_t turn_ = 0;
    TComputerStep step_ = TComputerStep::None;
    int32_t chosen_ = -1;
    TMenuItem playerItems_[2][5];
    TMenuItem hintItem_;
    TMenuItem takeBackItem_;
    TMenuItem soundItem_;
    TMenuItem fullScreenItem_;
    bool geometryKept_ = false;
    int haltHook_ = 0;
    TMenuItem paceItems_[PACE_CHOICES];
    // A pace asked for during a push, or 0.
    int32_t pendingPace_ = 0;
    TRecorder recorder_;
    // The push on show: who pushed what from where, and the mover's score before.
    TRecordTurn pushing_;
    int32_t scoreBefore_ = 0;
    bool takeBackPending_ = false;
    // A move was taken back in this game: it does not count.
    bool tookBack_ = false;
    bool newGamePending_ = false;
    // The blink's steps so far.
    int32_t cueStep_ = 0;
    // Who played at the game's first push, and whether that changed since.
    std::optional<TPlayers> lineup_;
    bool lineupChanged_ = false;
    bool countFailed_ = false;
};

// How the window's game is to be played; before the window is made.
void PlayWith(const TGameSettings& Settings);

// The languages the game speaks, the first of which the desktop asks for:
// Slovak, English, Czech, German.
inline const QStringList GAME_LANGUAGES{QStringLiteral("sk"), QStringLiteral("en"), QStringLiteral("cs"),
                                        QStringLiteral("de")};
// From now on the game speaks the desktop's language; once the application
// object is made, before the window is.
void SpeakDesktopLanguage();

extern TForm1* Form1;
// The game; null when it could not be set up, and then every handler does nothing.
extern THra* HRA1;
