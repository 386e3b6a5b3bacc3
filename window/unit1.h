// The game window: its components, and the handlers that pass the players'
// input to the game on screen (THra) and to the match (who plays, the
// record, taking back), and show what they say.
#pragma once

#include "game/hraunit.h"
#include "game/match.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/popupmenu.h"
#include "platform/timer.h"
#include "window/computerturn.h"
#include "window/gamemenu.h"
#include "window/kept.h"
#include "window/netplay.h"
#include "window/players.h"
#include "window/gameswindow.h"
#include "window/recorder.h"
#include "window/replaywindow.h"
#include "window/resultswindow.h"
#include "window/ruleswindow.h"
#include "window/spoken.h"
#include "window/startup.h"

#include "ui_unit1.h"

#include <memory>

class QTimer;

class TForm1 : public TForm, public Ui::TForm1 {
public:
    TForm1();
    ~TForm1() override;

    TTimer* Timer1 = nullptr;
    // Pace a computer's turn (from the hand-over to its aim, and from its
    // aim to its push) and the stone's blink, the cue of an aim that leaves
    // it where it stands.
    TTimer* Timer2 = nullptr;
    TTimer* Timer3 = nullptr;
    // A word of the game's own in the banners' line, for a moment (a kept
    // game goes on, say).
    TLabel* Label5 = nullptr;
    // The board's right-click menu; made when first asked for.
    TPopupMenu* PopupMenu1 = nullptr;
    // Made when first opened.
    TResultsWindow* ResultsWindow = nullptr;
    TRulesWindow* RulesWindow = nullptr;
    TGamesWindow* GamesWindow = nullptr;
    TReplayWindow* ReplayWindow = nullptr;
    class TNetWindow* NetWindow = nullptr;

    void FormCreate(QObject* Sender);
    void FormDensityChange(QObject* Sender);
    void FormKeyDown(QObject* Sender, int Key, Qt::KeyboardModifiers Shift);
    void FormClose(QObject* Sender);
    void Image1Click(QObject* Sender);
    void Image1ContextPopup(QObject* Sender, const QPoint& Global);
    void Image1MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y);
    // A click on the stone picture is a click on the board.
    void Image2Click(QObject* Sender) { Image1Click(Sender); }
    void PopupMenu1Popup(QObject* Sender);
    void Timer1Timer(QObject* Sender);

    // Who plays each side: takes effect at once when no push is on show,
    // else as soon as the turn has passed.
    void SetPlayers(const TPlayers& Players);
    // Who plays now, and who will once the turn has passed.
    const TPlayers& Players() const { return match_.Players(); }
    const TPlayers& PlayersNext() const { return match_.PlayersNext(); }
    // Aims a person's stone where the hard level would push from, as the
    // pointer would; does nothing while a push is on show or the computer
    // is on the move.
    void Hint();
    // Whether a hint, or taking a move back, can be asked for now.
    bool CanHint() const;
    bool CanTakeBack() const;
    // A new game with the same players; while a push is on show, once its
    // turn has passed, instead of the next turn.
    void NewGame();
    bool NewGamePending() const { return match_.NewGamePending(); }
    void ShowResults();
    void ShowRules();
    // The kept games, and the replay and review of one.
    void ShowGames();
    void ShowReplay(const TRecord& R);
    // Goes on with R's game from its turn Turns (from 0), with the same
    // stones, as a game with a move taken back (it does not count); the game
    // before is kept among the games.
    void PlayFrom(const TRecord& R, size_t Turns);
    // Ends the program as closing the window does.
    void Quit() { close(); }
    // Full screen, or back to the size before.
    void FullScreen() { ToggleFullScreen(); }
    // Takes the last push back (against the computer, back to the person's
    // turn before the computer's push); while a push is on show, once its
    // turn has passed. Nothing on the opening board, nor when two computers
    // play.
    void TakeBack();
    bool TakeBackPending() const { return match_.TakeBackPending(); }
    // The game's record, as kept.
    const TRecord& Record() const { return match_.Record(); }
    // Sound on or off, at once; kept.
    void SetSound(bool On);
    // The pace of every step and pause (one of PACES); while a push is on
    // show, from the next turn on; kept.
    void SetPace(int32_t Milliseconds);
    int32_t PaceNext() const;

private:
    // The menu, at Global; opened from the keys, its first item chosen.
    void PopUp(const QPoint& Global, bool FromKeys);
    int Mover() const;
    bool ComputerOnMove() const;
    // The other side of a network game is on the move.
    bool RemoteOnMove() const;
    // The person at this window may not play now: the computer or the
    // other side of a network game moves, or that game has not begun.
    bool InputHeld() const;
    // The stone in hand goes in, from the slot it faces: what a click does.
    void StartPush();
    void TurnPassed();
    void ShowNames();
    void BeginComputerTurn();
    // With, when given, plays the new game from its first turn; Date, when
    // given, is the game's (else now).
    void StartNewGame(const std::optional<TPlayers>& With = std::nullopt, const std::string& Date = {});
    // The game that has just been made on screen begins (its record too).
    void BeginGame(const std::optional<TPlayers>& With = std::nullopt, const std::string& Date = {});
    void ApplyTakeBack();
    // What was taken back shows, and the computer plays on if it moves.
    void ShowTakenBack(const std::optional<TMatch::TTakenBack>& Back);
    void ApplyPace(int32_t Milliseconds);
    // A person's game against one level from its first push to its end
    // counts. What the winner's box says beneath the winner: the final
    // score, and that a game with a move taken back does not count.
    QString GameWon(int Winner);
    // Text in the banners' line for a moment, and to a screen reader.
    // Stays: until the next note (a lost link's, say), not for a while.
    void ShowNote(const QString& Text, bool Stays = false);
    // What the start found of the game kept: going on, or set aside.
    void SayWhatWasKept(bool GoesOn);

    // ---------------------------------------------------------------- a game over the network
    // Hosts (on Port) or joins (Address, with Code) for Local, who plays
    // this side; false, with Why, when it cannot even begin.
    struct TNetStart {
        bool Host = true;
        uint16_t Port = DEFAULT_PORT;
        QString Address;
        QString Code;
        TPlayer Local = TPlayer::Human;
        // Hosting: the seat this side plays (0: player 1).
        int Seat = 0;
    };
    bool StartNetwork(const TNetStart& Start, QString& Why);
    // The window that hosts or joins, from the menu.
    void ShowNetwork();
    // Both sides have made the seed: the game begins.
    void NetReady();
    // The other side's push, played once this side's show has come to it.
    void PlayRemotePush();
    void NetEnded(const std::string& Why);
    // The game on the board, should it be a network game to go on with.
    std::optional<TNetSession::TSetup::TGame> NetGame() const;
    // The link is lost; it is found again and the game goes on at Turns.
    void NetLost(const std::string& Why);
    void NetResumed(int64_t Turns);
    bool netLost_ = false;
    // Both sides agreed to take back the last push of the player in seat
    // Asker, asked at Turns turns: taken back at once, or once the push on
    // show has ended.
    void NetTakeBack(int Asker, int64_t Turns);
    void ApplyNetTakeBack();
    // What the other side asks is answered by this side's person, in a box
    // of its own (not while the link is being read), or by its computer.
    void NetAsked(TNetMessage::TKind What);
    bool netAsking_ = false;
    int64_t netAskedTurns_ = 0;
    std::optional<size_t> netBack_;
    // The seat this side plays, and who plays it.
    int netSeat_ = 0;
    TPlayer netLocal_ = TPlayer::Human;
    std::unique_ptr<TNetPlay> net_;
    bool netPlaying_ = false;
    std::optional<TNetSession::TEvent> remotePush_;
    bool passing_ = false;

    TRecorder recorder_;
    TMatch match_;
    std::unique_ptr<TComputerTurn> computer_;
    // What the menu and the command keys ask of the game, made once.
    TGameCommands Commands();
    const TGameCommands commands_ = Commands();
    std::unique_ptr<TGameMenu> menu_;
    std::unique_ptr<TSpoken> spoken_;
    bool geometryKept_ = false;
    int haltHook_ = 0;
    bool countFailed_ = false;
    QTimer* noteShown_ = nullptr;
};

extern TForm1* Form1;
// The game; null when it could not be set up, and then every handler does nothing.
extern THra* HRA1;
