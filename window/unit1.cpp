#include "window/unit1.h"

#include "platform/inputgate.h"
#include "platform/messagebox.h"
#include "platform/readahead.h"
#include "platform/rtl.h"
#include "platform/sound.h"
#include "window/commandline.h"
#include "window/reviewtext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTimer>

TForm1* Form1 = nullptr;
THra* HRA1 = nullptr;

namespace {

// A game's date as its record keeps it.
std::string NowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
}

// How long a word of the game's own stays in the banners' line.
constexpr int NOTE_SHOWN = 4000;

// The board picture's 640 x 480 surface, which FormCreate makes.
const bool BOARD_SURFACE_AHEAD = SurfaceAtStart(640, 480);

// The stones in hand come from the run-time library's generator.
TMatch::TStones GameStones()
{
    return {[] { return RandomState(); }, [](const std::string& State) { return SetRandomState(State); },
            [] { return Random(KINDS); }};
}

} // namespace

TForm1::TForm1() : match_(GameStones(), recorder_.Keeper())
{
    // So that the desktop matches the running window to the game's entry.
    SetApplicationId(QStringLiteral(APP_ID));
    LoadLayout(*this);
    // A designer layout gives a top-level window only its size.
    PlaceAt(417, 271);
    // Asked for during a push, these wait for its turn to pass, not dropped;
    // the window's size is no play, and changes at once.
    for (const QKeyCombination Key : {Qt::CTRL | Qt::Key_N, QKeyCombination(Qt::Key_F1), Qt::CTRL | Qt::Key_Q,
                                      Qt::CTRL | Qt::Key_Z, QKeyCombination(Qt::Key_F11), QKeyCombination(Qt::Key_Escape),
                                      Qt::CTRL | Qt::SHIFT | Qt::Key_F})
        PassThroughGate(Key);
    Label5 = new TLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(QRect(178, 12, 286, 21));
    Label5->setFontName(QStringLiteral("Times New Roman"));
    Label5->setFontHeight(-16);
    Label5->setFontColor(QColor(255, 255, 255));
    Label5->setAlignment(Qt::AlignCenter);
    Label5->hide();
    noteShown_ = new QTimer(this);
    noteShown_->setSingleShot(true);
    QObject::connect(noteShown_, &QTimer::timeout, Label5, &QWidget::hide);
    Timer1 = new TTimer(this);
    Timer1->SetEnabled(false);
    Timer1->SetInterval(PAUSE);
    Timer2 = new TTimer(this);
    Timer3 = new TTimer(this);
    computer_ = std::make_unique<TComputerTurn>(this, Timer2, Timer3, Image2);
    computer_->Push = [this] { StartPush(); };
    spoken_ = std::make_unique<TSpoken>(TGameControls{this, Image1, Image2, Image3, Image4, Label1, Label2, Label3, Label4});

    SetOnCreate([this](QObject* S) { FormCreate(S); });
    SetOnDensityChange([this](QObject* S) { FormDensityChange(S); });
    SetOnKeyDown([this](QObject* S, int Key, Qt::KeyboardModifiers M) { FormKeyDown(S, Key, M); });
    SetOnClose([this](QObject* S) { FormClose(S); });
    // The winner's OK ends the program without closing the window.
    haltHook_ = AddHaltHook([this] { FormClose(this); });
    Image1->SetOnClick([this](QObject* S) { Image1Click(S); });
    Image1->SetOnMouseMove([this](QObject* S, Qt::KeyboardModifiers M, int32_t X, int32_t Y) {
        Image1MouseMove(S, M, X, Y);
    });
    Image1->SetOnContextPopup([this](QObject* S, const QPoint& At) { Image1ContextPopup(S, At); });
    Image2->SetOnClick([this](QObject* S) { Image2Click(S); });
    Image2->SetOnContextPopup([this](QObject* S, const QPoint& At) { Image1ContextPopup(S, At); });
    Timer1->SetOnTimer([this](QObject* S) { Timer1Timer(S); });
}

TForm1::~TForm1()
{
    RemoveHaltHook(haltHook_);
}

void TForm1::FormCreate(QObject*)
{
    // Also makes the board picture's 640 x 480 drawing surface.
    Image1->Canvas().FillRect(Rect(0, 0, ClientWidth(), ClientHeight()));
    // Beside the picture, in a larger window, its pattern goes on.
    Image1->SetMarginPattern(BACKGROUND_PATTERN);
    SetClientHeight(480);
    SetClientWidth(640);
    // A game left unfinished goes on, unless a seed asks for a new one;
    // over the network, only a network game, once the other side has it too.
    const bool Network = PlayedWith().Host || PlayedWith().Join;
    std::optional<TMatch::TGoingOn> On = PlayedWith().Seed ? std::nullopt : recorder_.GoingOn(match_);
    if (On && Network && RemoteSide(On->Record) < 0)
        On.reset();
    if (On)
        HRA1 = new THra(Image1, Image2, Image3, Image4, Label1, Label2, On->Position, On->Stone, On->Record.Turns.empty());
    else
        HRA1 = new THra(Image1, Image2, Image3, Image4, Label1, Label2);
    HRA1->SetOnWin([this](int32_t Winner) { return GameWon(Winner); });
    spoken_->SetGame(HRA1);
    computer_->SetGame(HRA1);
    // With a seed the computer's choices are played again too.
    computer_->Seed(PlayedWith().Seed);
    if (On)
        match_.GoOn(*On);
    if (On && !Network) {
        // The sides the command line names are played so, as if the menu set them.
        TPlayers Asked = On->Now;
        for (int Side = 0; Side < 2; ++Side) {
            if (PlayedWith().Named[Side])
                Asked.Side[Side] = PlayedWith().Players.Side[Side];
            // A network game kept goes on here at one mouse.
            if (Asked.Side[Side] == TPlayer::Remote)
                Asked.Side[Side] = TPlayer::Human;
        }
        match_.SetPlayers(Asked, Mover());
        if (ComputerOnMove())
            BeginComputerTurn();
    } else if (Network) {
        const TGameSettings& S = PlayedWith();
        TNetStart Start;
        Start.Host = S.Host.has_value();
        Start.Port = S.Host ? *S.Host : S.Join->Port;
        if (S.Join) {
            Start.Address = S.Join->Address;
            Start.Code = S.Code;
        }
        // Who plays this side: the side the command line named, or a person.
        // A host told only who plays player 2 plays player 2.
        Start.Local = S.Named[0] ? S.Players.Side[0] : S.Named[1] ? S.Players.Side[1] : TPlayer::Human;
        Start.Seat = S.Host && !S.Named[0] && S.Named[1] ? 1 : 0;
        QString Why;
        if (!StartNetwork(Start, Why)) {
            SayOnTerminal(QStringLiteral("no game over the network: %1").arg(Why));
            ShowNote(QCoreApplication::translate("Game", "Hra cez sieť sa nedá začať: %1").arg(Why));
        }
        // Until the game over the network begins, this one waits; a kept
        // one waits as it was kept, its sides as they were.
        if (!On) {
            SetPlayers(TPlayers());
            BeginGame();
        }
    } else {
        SetPlayers(PlayedWith().Players);
        BeginGame();
    }
    // The names in the desktop's language.
    ShowNames();
    SetSoundOn(PlayedWith().Sound);
    ApplyPace(PlayedWith().Pace);
    // The size and state the window was closed with; nothing kept: the
    // layout's, where it was placed.
    if (!PlayedWith().Geometry.isEmpty())
        RestoreGeometry(PlayedWith().Geometry);
    SayWhatWasKept(On.has_value());
}

void TForm1::SayWhatWasKept(bool GoesOn)
{
    if (GoesOn) {
        // As the window opens, once the event loop runs (a posted call: it
        // goes with the window, should the program end first).
        QMetaObject::invokeMethod(
            this, [this] { ShowNote(QCoreApplication::translate("Game", "Pokračuje nedohraná hra")); }, Qt::QueuedConnection);
        return;
    }
    const std::optional<TRecorder::TSetAside>& Aside = recorder_.SetAsideNow();
    if (!Aside)
        return;
    const QString Why = UnreadText(Aside->Why);
    const QString Text =
        Aside->Aside.isEmpty()
            ? QCoreApplication::translate("Game", "Nedohranú hru sa nedá dohrať: %1. Zostáva, kde je (%2), a hry sa teraz "
                                                  "neukladajú. Začína nová hra.")
                  .arg(Why, QDir::toNativeSeparators(Aside->Path))
            : QCoreApplication::translate("Game", "Nedohranú hru sa nedá dohrať: %1. Je odložená ako %2. Začína nová hra.")
                  .arg(Why, QDir::toNativeSeparators(Aside->Aside));
    // Over the window as it opens; the game is playable beside it.
    QMetaObject::invokeMethod(this, [Text] { ShowNotice(Text); }, Qt::QueuedConnection);
}

void TForm1::ShowNote(const QString& Text, bool Stays)
{
    Label5->SetCaption(Text);
    Label5->show();
    Label5->raise();
    if (Stays)
        noteShown_->stop();
    else
        noteShown_->start(NOTE_SHOWN);
    spoken_->Tell(Text);
}

void TForm1::FormClose(QObject*)
{
    if (std::exchange(geometryKept_, true))
        return;
    KeepGeometry(SaveGeometry());
}

void TForm1::FormDensityChange(QObject*)
{
    if (HRA1)
        HRA1->RedrawAtDensity();
}

void TForm1::FormKeyDown(QObject* Sender, int Key, Qt::KeyboardModifiers Shift)
{
    if (CommandKey(commands_, Key, Shift))
        return;
    // Keys of play act exactly when the mouse would: not while a push runs,
    // nor on the computer's turn.
    if (!HRA1 || Timer1->Enabled() || InputHeld())
        return;
    switch (Key) {
    case Qt::Key_Up: HRA1->StepAim(TRimStep::Up); break;
    case Qt::Key_Down: HRA1->StepAim(TRimStep::Down); break;
    case Qt::Key_Left: HRA1->StepAim(TRimStep::Left); break;
    case Qt::Key_Right: HRA1->StepAim(TRimStep::Right); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: Image1Click(Sender); break;
    case Qt::Key_H: Hint(); break;
    default: break;
    }
}

void TForm1::Image1Click(QObject*)
{
    // The computer's stone is not the other player's to push. A push on show
    // is the one begun: the stone picture may show a stone it pushed out,
    // which is no one's to push.
    if (!HRA1 || InputHeld() || Timer1->Enabled())
        return;
    StartPush();
}

void TForm1::StartPush()
{
    const TPosition Before = HRA1->Position();
    if (!match_.PushBegins(Before, HRA1->StoneKind(), HRA1->StoneSlot()))
        return;
    // This side's push goes to the other at once, with the position the
    // rules make of it.
    if (net_ && netPlaying_ && !RemoteOnMove()) {
        TPosition After = Before;
        PlayTurn(After, HRA1->StoneSlot(), HRA1->StoneKind());
        net_->Push(HRA1->StoneSlot(), After);
    }
    computer_->StopCue();
    HRA1->CLICK();
    Timer1->SetEnabled(true);
    // Nothing of sound until a push is to be heard: its sound comes with its
    // first drawing, a tick or more from now, in time.
    PrepareSounds();
}

void TForm1::Image1MouseMove(QObject*, Qt::KeyboardModifiers, int32_t X, int32_t Y)
{
    if (!HRA1 || Timer1->Enabled() || InputHeld())
        return;
    HRA1->POHNIKAMEN(X, Y);
}

void TForm1::Timer1Timer(QObject*)
{
    if (!HRA1)
        return;
    if (HRA1->KLIK && HRA1->KROK <= 3)
        HRA1->PUSHKAMEN();
    // Same tick: the tick that ends the push also resolves the runs.
    if (HRA1->KROK > 3) {
        HRA1->NAJDI_NTICE();
        // Kept before the turn passes, and before a win's message.
        match_.PushEnded();
        Timer1->SetEnabled(false);
        // Clicks and keys made while this push was on show belong to it; held
        // back by the pauses, they must not play the next player's turn.
        DropInputMadeUntilNow();
        // The other side's next push waits while the turn passes (and the
        // winner's box, should it show, is open).
        passing_ = true;
        if (!HRA1->NOVYTAH())
            match_.AskNewGame();
        // The game just won, before the next begins.
        const std::optional<TRecord> Won = HRA1->ReviewAsked() ? std::optional(match_.Record()) : std::nullopt;
        TurnPassed();
        passing_ = false;
        ApplyNetTakeBack();
        PlayRemotePush();
        if (Won)
            ShowReplay(*Won);
    }
}

// ---------------------------------------------------------------- players and turns

int TForm1::Mover() const
{
    return HRA1 && !HRA1->Position().PRVY ? 1 : 0;
}

bool TForm1::ComputerOnMove() const
{
    // Over the network, not before both sides have begun the game, nor
    // while the link is lost.
    return HRA1 && match_.ComputerPlays(Mover()) && !(net_ && (!netPlaying_ || netLost_));
}

bool TForm1::RemoteOnMove() const
{
    return HRA1 && Players().Side[Mover()] == TPlayer::Remote;
}

bool TForm1::InputHeld() const
{
    return ComputerOnMove() || RemoteOnMove() || (net_ && (!netPlaying_ || netAsking_ || netLost_));
}

void TForm1::SetPlayers(const TPlayers& Asked)
{
    TPlayers Players = Asked;
    // Over the network the other side is the other side's; a game no more
    // played over it is played here.
    for (int Side = 0; Side < 2; ++Side)
        if (netPlaying_ && Side != netSeat_)
            Players.Side[Side] = TPlayer::Remote;
        else if (Players.Side[Side] == TPlayer::Remote)
            Players.Side[Side] = TPlayer::Human;
    // A computer already at work on its turn goes on if it still plays it.
    if (match_.SetPlayers(Players, Mover()) && HRA1) {
        computer_->Stop();
        if (ComputerOnMove())
            BeginComputerTurn();
    }
    if (HRA1)
        ShowNames();
}

void TForm1::ShowNames()
{
    const QString One = PlayerName(Players(), 0), Two = PlayerName(Players(), 1);
    if (Label3->Caption() != One)
        Label3->SetCaption(One);
    if (Label4->Caption() != Two)
        Label4->SetCaption(Two);
    HRA1->SetNames(One, Two);
}

void TForm1::TurnPassed()
{
    // A hint asked for on the turn before comes too late.
    computer_->Forget();
    const TMatch::TNext Next = match_.TurnPassed(HRA1->Position());
    // Over the network the next game is agreed, and made from a new seed.
    if (Next == TMatch::TNext::NewGame && netPlaying_) {
        ShowNames();
        return NewGame();
    }
    if (Next == TMatch::TNext::NewGame)
        return StartNewGame();
    ShowNames();
    if (const int32_t Pace = match_.TakePace())
        ApplyPace(Pace);
    if (Next == TMatch::TNext::TakeBack)
        ApplyTakeBack();
    else if (ComputerOnMove())
        BeginComputerTurn();
}

void TForm1::BeginComputerTurn()
{
    computer_->Begin(Mover(), LevelOf(Players().Side[Mover()]), match_.Quiet().Turns());
}

void TForm1::Hint()
{
    if (!CanHint())
        return;
    computer_->Hint(match_.Quiet().Turns(), [this] { return CanHint(); });
}

// ---------------------------------------------------------------- games

void TForm1::NewGame()
{
    if (!HRA1)
        return;
    // Over the network, asked of the other side.
    if (net_) {
        if (netPlaying_ && !netAsking_ && net_->Ask(TNetMessage::TKind::NewGame)) {
            netAsking_ = true;
            ShowNote(QCoreApplication::translate("Game", "Čaká sa, či súper súhlasí s novou hrou…"));
        }
        return;
    }
    if (Timer1->Enabled())
        return match_.AskNewGame();
    StartNewGame();
}

void TForm1::StartNewGame(const std::optional<TPlayers>& With, const std::string& Date)
{
    computer_->StopCue();
    computer_->Stop();
    // Answers still to come belong to the game before.
    computer_->Forget();
    if (const int32_t Pace = match_.TakePace())
        ApplyPace(Pace);
    HRA1->NewGame();
    BeginGame(With, Date);
    ShowNames();
    if (ComputerOnMove())
        BeginComputerTurn();
}

void TForm1::BeginGame(const std::optional<TPlayers>& With, const std::string& Date)
{
    const std::string When = Date.empty() ? NowText() : Date;
    if (With)
        match_.BeginWith(*With, HRA1->Position(), HRA1->StoneKind(), When);
    else
        match_.Begin(HRA1->Position(), HRA1->StoneKind(), When);
}

void TForm1::TakeBack()
{
    // Over the network, this side's last push, if the other side agrees.
    if (net_) {
        if (!netPlaying_ || netAsking_)
            return;
        if (!CanTakeBack())
            spoken_->NothingToTakeBack();
        else if (net_->Ask(TNetMessage::TKind::TakeBack)) {
            netAsking_ = true;
            ShowNote(QCoreApplication::translate("Game", "Čaká sa, či súper súhlasí, že vezmete ťah späť…"));
        }
        return;
    }
    if (HRA1 && !match_.CanTakeBack())
        spoken_->NothingToTakeBack();
    else if (HRA1 && match_.AskTakeBack())
        ApplyTakeBack();
}

void TForm1::ApplyTakeBack()
{
    ShowTakenBack(match_.TakeBack());
}

void TForm1::ShowTakenBack(const std::optional<TMatch::TTakenBack>& Back)
{
    if (!Back)
        return;
    computer_->StopCue();
    computer_->Stop();
    // Answers still to come belong to the position before.
    computer_->Forget();
    spoken_->TakingBack();
    HRA1->Restore(Back->Position, Back->Stone, Back->Opening);
    if (ComputerOnMove())
        BeginComputerTurn();
}

QString TForm1::GameWon(int Winner)
{
    const TMatch::TResult Result = match_.Won(Winner);
    // Counted by the one program that keeps the games.
    if (Result.Counts && recorder_.Keeps()
        && !(Result.Network ? CountNetworkResult(Result.PersonWon) : CountResult(Result.Level, Result.PersonWon)))
        countFailed_ = true;
    QString Note = QCoreApplication::translate("Game", "Konečné skóre %1 : %2")
                       .arg(HRA1->Position().BODY1)
                       .arg(HRA1->Position().BODY2);
    if (match_.Record().TakenBack)
        Note += QLatin1Char('\n') + QCoreApplication::translate("Game", "V tejto hre bol vrátený ťah: do výsledkov sa nepočíta.");
    return Note;
}

// ---------------------------------------------------------------- the rest of the menu

void TForm1::ShowResults()
{
    if (!ResultsWindow)
        ResultsWindow = new TResultsWindow(this);
    ResultsWindow->Refresh(std::exchange(countFailed_, false));
    ResultsWindow->ShowOver();
}

void TForm1::ShowRules()
{
    if (!RulesWindow)
        RulesWindow = new TRulesWindow(this);
    if (HRA1)
        RulesWindow->ShowTiles(*HRA1);
    RulesWindow->ShowOver();
}

void TForm1::ShowGames()
{
    if (!GamesWindow)
        GamesWindow = new TGamesWindow(this, [this](const TRecord& R) { ShowReplay(R); });
    GamesWindow->Refresh();
    GamesWindow->ShowOver();
}

void TForm1::ShowReplay(const TRecord& R)
{
    if (!HRA1)
        return;
    if (!ReplayWindow)
        ReplayWindow = new TReplayWindow(this, *HRA1, [this](const TRecord& Game, size_t Turns) { PlayFrom(Game, Turns); });
    ReplayWindow->Open(R);
}

void TForm1::PlayFrom(const TRecord& R, size_t Turns)
{
    std::string Why;
    size_t Line = 0;
    std::optional<TMatch::TGoingOn> On = HRA1 && !Timer1->Enabled() ? match_.From(R, Turns, Why, Line) : std::nullopt;
    if (!On)
        return;
    // A game of its own from now on, begun now: the list tells it from the
    // one it came from.
    On->Record.Date = NowText();
    computer_->StopCue();
    computer_->Stop();
    computer_->Forget();
    // The list of kept games is out of date now.
    if (GamesWindow)
        GamesWindow->close();
    // The game on the board is kept among the games, this one begun anew.
    recorder_.Begin(On->Record);
    match_.GoOn(*On);
    recorder_.Rewrite(On->Record);
    HRA1->Restore(On->Position, On->Stone, On->Record.Turns.empty());
    ShowNames();
    if (ComputerOnMove())
        BeginComputerTurn();
}

void TForm1::SetSound(bool On)
{
    SetSoundOn(On);
    // Switched on, it is ready for the next sound.
    PrepareSounds();
    KeepSound(On);
}

void TForm1::SetPace(int32_t Milliseconds)
{
    KeepPace(Milliseconds);
    if (match_.AskPace(Milliseconds))
        ApplyPace(Milliseconds);
}

int32_t TForm1::PaceNext() const
{
    return match_.PendingPace() ? match_.PendingPace() : HRA1 ? HRA1->Pace() : PAUSE;
}

void TForm1::ApplyPace(int32_t Milliseconds)
{
    if (!HRA1)
        return;
    // The step timer and every pause alike.
    HRA1->SetPace(Milliseconds);
    Timer1->SetInterval(Milliseconds);
}

void TForm1::Image1ContextPopup(QObject*, const QPoint& Global)
{
    PopUp(Global, false);
}

void TForm1::PopUp(const QPoint& Global, bool FromKeys)
{
    if (!HRA1)
        return;
    if (!PopupMenu1) {
        PopupMenu1 = new TPopupMenu(this);
        menu_ = std::make_unique<TGameMenu>(*PopupMenu1, commands_);
        PopupMenu1->SetOnPopup([this](QObject* S) { PopupMenu1Popup(S); });
        PopupMenu1->SetOnClose([this](QObject*) { spoken_->MenuCloses(); });
    }
    PopupMenu1->Popup(Global, FromKeys);
}

void TForm1::PopupMenu1Popup(QObject*)
{
    if (menu_)
        menu_->Update();
}

TGameCommands TForm1::Commands()
{
    TGameCommands C;
    C.NewGame = [this] { NewGame(); };
    C.TakeBack = [this] { TakeBack(); };
    C.Hint = [this] { Hint(); };
    C.FullScreen = [this] { FullScreen(); };
    C.Results = [this] { ShowResults(); };
    C.Games = [this] { ShowGames(); };
    C.Network = [this] { ShowNetwork(); };
    C.Rules = [this] { ShowRules(); };
    C.Quit = [this] { Quit(); };
    C.OpenMenu = [this] {
        PopUp(Image2->mapToGlobal(QPoint(Image2->width() / 2, Image2->height() / 2)), true);
    };
    C.SetPlayers = [this](const TPlayers& P) { SetPlayers(P); };
    C.PlayersNext = [this] { return PlayersNext(); };
    C.SetSound = [this](bool On) { SetSound(On); };
    C.SetPace = [this](int32_t Ms) { SetPace(Ms); };
    C.PaceNext = [this] { return PaceNext(); };
    C.CanHint = [this] { return CanHint(); };
    C.CanTakeBack = [this] { return CanTakeBack(); };
    C.IsFullScreen = [this] { return isFullScreen(); };
    return C;
}

bool TForm1::CanHint() const
{
    return HRA1 && !Timer1->Enabled() && !InputHeld();
}

bool TForm1::CanTakeBack() const
{
    if (net_)
        return HRA1 && netPlaying_ && !netAsking_ && match_.Record().Turns.size() > size_t(netSeat_);
    return HRA1 && match_.CanTakeBack();
}
