#include "window/unit1.h"

#include "platform/inputgate.h"
#include "platform/language.h"
#include "platform/readahead.h"
#include "platform/rtl.h"
#include "platform/sound.h"
#include "window/kept.h"

#include <QCoreApplication>
#include <QDateTime>

#include <memory>
#include <random>

TForm1* Form1 = nullptr;
THra* HRA1 = nullptr;

namespace {

// The board picture's 640 x 480 surface, which FormCreate makes.
const bool BOARD_SURFACE_AHEAD = SurfaceAtStart(640, 480);

// A computer's turn: it aims this long after the hand-over, and pushes this
// long after its aim (so that players see where it pushes from).
constexpr int32_t AIM_AFTER = 300;
constexpr int32_t AIM_SHOWN = 700;
// The cue of an aim that leaves the stone where it stands: hidden, shown,
// hidden, shown again, a step each CUE_STEP, well before the push.
constexpr int32_t CUE_STEP = 150, CUE_STEPS = 3;

TGameSettings& Settings()
{
    static TGameSettings It;
    return It;
}

// The choices for each side in the menu.
constexpr int32_t CHOICES = 5;
const TPlayer PLAYERS[CHOICES] = {TPlayer::Human, TPlayer::Easy, TPlayer::Normal, TPlayer::Hard, TPlayer::Expert};

// The record's words for who plays each side.
void WordsFor(const TPlayers& Players, std::string (&Words)[2])
{
    for (int Side = 0; Side < 2; ++Side)
        Words[Side] = PlayerWord(Players.Side[Side]).toStdString();
}

// The stones as they came: the generator taken back to where the record's
// first stone left it, then one stone drawn a turn for its first Turns
// turns. The stone then in hand; nothing, and Why and the line it stands on,
// when the generator's state cannot be taken up or a turn's stone is not the
// one drawn.
std::optional<int32_t> StonesAsDrawn(const TRecord& R, size_t Turns, QString& Why, size_t& Line)
{
    if (!SetRandomState(R.Generator)) {
        Why = QStringLiteral("the state of its stones' generator cannot be taken up");
        Line = GENERATOR_LINE;
        return std::nullopt;
    }
    int32_t Stone = R.FirstStone;
    for (size_t K = 0; K < Turns; ++K) {
        if (R.Turns[K].Kind != Stone) {
            Why = QStringLiteral("turn %1's stone is not the one its generator draws").arg(K + 1);
            Line = LineOfTurn(R, K);
            return std::nullopt;
        }
        Stone = Random(KINDS);
    }
    return Stone;
}

} // namespace

void SpeakDesktopLanguage()
{
    // Written in Slovak, which is also what a desktop with no language set gets.
    const QString Language = DesktopLanguage(GAME_LANGUAGES, QStringLiteral("sk"), QStringLiteral("en"));
    SpeakLanguage(Language, QStringLiteral(":/i18n"), QStringLiteral("kamene"), QStringLiteral("sk"));
}

void PlayWith(const TGameSettings& S)
{
    Settings() = S;
    if (S.Seed)
        RandomizeFrom(*S.Seed);
}

TForm1::TForm1()
{
    // So that the desktop matches the running window to the game's entry.
    SetApplicationId(QStringLiteral(APP_ID));
    LoadLayout(*this);
    // A designer layout gives a top-level window only its size.
    PlaceAt(417, 271);
    // Asked for during a push, these wait for its turn to pass; not dropped.
    PassThroughGate(Qt::CTRL | Qt::Key_N);
    PassThroughGate(QKeyCombination(Qt::Key_F1));
    PassThroughGate(Qt::CTRL | Qt::Key_Q);
    PassThroughGate(Qt::CTRL | Qt::Key_Z);
    // The window's size is no play: it changes at once.
    PassThroughGate(QKeyCombination(Qt::Key_F11));
    PassThroughGate(QKeyCombination(Qt::Key_Escape));
    PassThroughGate(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
    Timer1 = new TTimer(this);
    Timer1->SetEnabled(false);
    Timer1->SetInterval(PAUSE);
    Timer2 = new TTimer(this);
    Timer2->SetEnabled(false);
    thinker_ = new TBackgroundWork(this);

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
    Timer2->SetOnTimer([this](QObject* S) { Timer2Timer(S); });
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
    // A game left unfinished goes on, unless a seed asks for a new one.
    const std::optional<TGoingOn> On = Settings().Seed ? std::nullopt : Unfinished();
    if (On)
        HRA1 = new THra(Image1, Image2, Image3, Image4, Label1, Label2, On->Then.Position, On->Stone,
                        On->Record.Turns.empty());
    else
        HRA1 = new THra(Image1, Image2, Image3, Image4, Label1, Label2);
    HRA1->SetOnWin([this](int32_t Winner) { GameWon(Winner); });

    // With a seed the computer's choices are played again too.
    const std::optional<uint32_t> Seed = Settings().Seed;
    std::random_device Device;
    const uint64_t Base = Seed ? uint64_t(*Seed) << 2 : uint64_t(Device()) << 32 | Device();
    for (int Side = 0; Side < 2; ++Side)
        random_[Side] = TChoiceRandom(Base + uint64_t(Side));
    hintRandom_ = TChoiceRandom(Base + 2);
    if (On) {
        GoOnWith(*On);
    } else {
        SetPlayers(Settings().Players);
        BeginRecord();
    }
    // The names in the desktop's language.
    ShowNames();
    SetSoundOn(Settings().Sound);
    ApplyPace(Settings().Pace);
    // The size and state the window was closed with; nothing kept: the
    // layout's, where it was placed.
    if (!Settings().Geometry.isEmpty())
        RestoreGeometry(Settings().Geometry);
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
    if (Key == Qt::Key_N && (Shift & Qt::ControlModifier)) {
        NewGame();
        return;
    }
    if (Key == Qt::Key_F1) {
        ShowRules();
        return;
    }
    if (Key == Qt::Key_Q && (Shift & Qt::ControlModifier)) {
        Quit();
        return;
    }
    if (Key == Qt::Key_Z && (Shift & Qt::ControlModifier)) {
        TakeBack();
        return;
    }
    if (Key == Qt::Key_F11 || (Key == Qt::Key_F && (Shift & Qt::ControlModifier) && (Shift & Qt::ShiftModifier))) {
        FullScreen();
        return;
    }
    // As in any full-screen window, Esc leaves it.
    if (Key == Qt::Key_Escape) {
        if (isFullScreen())
            FullScreen();
        return;
    }
    // The desktop's keys for a menu: it opens at the stone in hand.
    if (Key == Qt::Key_Menu || (Key == Qt::Key_F10 && (Shift & Qt::ShiftModifier))) {
        Image1ContextPopup(Sender, Image2->mapToGlobal(QPoint(Image2->width() / 2, Image2->height() / 2)));
        return;
    }
    // Keys of play act exactly when the mouse would: not while a push runs,
    // nor on the computer's turn.
    if (!HRA1 || Timer1->Enabled() || ComputerOnMove())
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
    // The computer's stone is not the other player's to push.
    if (!HRA1 || ComputerOnMove())
        return;
    StartPush();
}

void TForm1::StartPush()
{
    StopCue();
    if (!lineup_)
        lineup_ = players_;
    pushing_ = {Mover() + 1, HRA1->StoneKind(), HRA1->StoneSlot(), 0};
    scoreBefore_ = HRA1->Position().MoverScore();
    HRA1->CLICK();
    Timer1->SetEnabled(true);
    // Nothing of sound until a push is to be heard: its sound comes with its
    // first drawing, a tick or more from now, in time.
    PrepareSounds();
}

void TForm1::Image1MouseMove(QObject*, Qt::KeyboardModifiers, int32_t X, int32_t Y)
{
    if (!HRA1 || Timer1->Enabled() || ComputerOnMove())
        return;
    HRA1->POHNIKAMEN(X, Y);
}

void TForm1::Image2Click(QObject* Sender)
{
    Image1Click(Sender);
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
        pushing_.Points = HRA1->Position().MoverScore() - scoreBefore_;
        recorder_.Turn(pushing_);
        Timer1->SetEnabled(false);
        // Clicks and keys made while this push was on show belong to it; held
        // back by the pauses, they must not play the next player's turn.
        DropInputMadeUntilNow();
        if (!HRA1->NOVYTAH())
            newGamePending_ = true;
        TurnPassed();
    }
}

// ---------------------------------------------------------------- players

int TForm1::Mover() const
{
    return HRA1->Position().PRVY ? 0 : 1;
}

bool TForm1::ComputerOnMove() const
{
    return HRA1 && IsComputer(players_.Side[Mover()]);
}

void TForm1::SetPlayers(const TPlayers& Players)
{
    if (!HRA1 || Timer1->Enabled()) {
        pending_ = Players;
        return;
    }
    pending_.reset();
    if (Players == players_)
        return;
    // A computer already at work on its turn goes on if it still plays it.
    const bool MoverChanged = Players.Side[Mover()] != players_.Side[Mover()];
    ApplyPlayers(Players);
    if (MoverChanged) {
        StopComputerTurn();
        if (ComputerOnMove())
            BeginComputerTurn();
    }
}

void TForm1::ApplyPlayers(const TPlayers& Players)
{
    if (Players == players_)
        return;
    players_ = Players;
    if (lineup_)
        lineupChanged_ = true;
    std::string Words[2];
    WordsFor(Players, Words);
    recorder_.Players(Words);
    ShowNames();
}

void TForm1::ApplyPendingPlayers()
{
    if (!pending_)
        return;
    ApplyPlayers(*pending_);
    pending_.reset();
}

void TForm1::ShowNames()
{
    const QString One = PlayerName(players_, 0), Two = PlayerName(players_, 1);
    if (Label3->Caption() != One)
        Label3->SetCaption(One);
    if (Label4->Caption() != Two)
        Label4->SetCaption(Two);
    HRA1->SetNames(One, Two);
}

void TForm1::TurnPassed()
{
    ++turn_;
    // A hint asked for on the turn before comes too late.
    thinker_->Cancel();
    if (newGamePending_) {
        StartNewGame();
        return;
    }
    quiet_.TurnPlayed(HRA1->Position());
    ApplyPendingPlayers();
    if (pendingPace_)
        ApplyPace(pendingPace_);
    if (takeBackPending_)
        ApplyTakeBack();
    else if (ComputerOnMove())
        BeginComputerTurn();
}

// ---------------------------------------------------------------- games

void TForm1::NewGame()
{
    if (!HRA1)
        return;
    if (Timer1->Enabled()) {
        newGamePending_ = true;
        return;
    }
    StartNewGame();
}

void TForm1::StartNewGame()
{
    newGamePending_ = false;
    StopCue();
    StopComputerTurn();
    // Answers still to come belong to the game before.
    ++turn_;
    quiet_ = TQuietSpell();
    ApplyPendingPlayers();
    lineup_.reset();
    lineupChanged_ = false;
    takeBackPending_ = false;
    if (pendingPace_)
        ApplyPace(pendingPace_);
    HRA1->NewGame();
    BeginRecord();
    if (ComputerOnMove())
        BeginComputerTurn();
}

void TForm1::BeginRecord()
{
    TRecord R;
    R.Date = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    WordsFor(players_, R.Players);
    R.Opening = HRA1->Position();
    R.FirstStone = HRA1->StoneKind();
    // The stones to come follow from here.
    R.Generator = RandomState();
    recorder_.Begin(R);
    tookBack_ = false;
}

std::optional<TForm1::TGoingOn> TForm1::Unfinished()
{
    std::optional<TRecorder::TUnfinished> Found = recorder_.Unfinished();
    if (!Found)
        return std::nullopt;
    TGoingOn On;
    On.Record = std::move(Found->Record);
    On.Then = std::move(Found->Then);
    const TRecord* R = &On.Record;
    // Who played at the first push, and who plays now (the reader has
    // checked every word names a player).
    const auto Named = [](const std::string& Word) { return PlayerOfWord(Word).value_or(TPlayer::Human); };
    for (int Side = 0; Side < 2; ++Side)
        On.Now.Side[Side] = On.Lineup.Side[Side] = Named(R->Players[Side]);
    for (const TRecordPlayers& C : R->Changes)
        for (int Side = 0; Side < 2; ++Side) {
            On.Now.Side[Side] = Named(C.Players[Side]);
            if (C.Before == 0)
                On.Lineup.Side[Side] = On.Now.Side[Side];
            else
                On.Changed = true;
        }
    QString Why;
    size_t Line = 0;
    const std::optional<int32_t> Stone = StonesAsDrawn(*R, R->Turns.size(), Why, Line);
    if (!Stone) {
        recorder_.SetAside(Why, Line);
        return std::nullopt;
    }
    On.Stone = *Stone;
    return On;
}

void TForm1::GoOnWith(const TGoingOn& On)
{
    quiet_ = On.Then.Quiet;
    recorder_.GoOn(On.Record);
    players_ = On.Now;
    if (!On.Record.Turns.empty()) {
        lineup_ = On.Lineup;
        lineupChanged_ = On.Changed;
    }
    tookBack_ = On.Record.TakenBack;
    // The sides the command line names are played so, as if the menu set them.
    TPlayers Asked = On.Now;
    for (int Side = 0; Side < 2; ++Side)
        if (Settings().Named[Side])
            Asked.Side[Side] = Settings().Players.Side[Side];
    ApplyPlayers(Asked);
    if (ComputerOnMove())
        BeginComputerTurn();
}

bool TForm1::CanTakeBack() const
{
    if (!HRA1 || (IsComputer(players_.Side[0]) && IsComputer(players_.Side[1])))
        return false;
    return Timer1->Enabled() || !recorder_.Record().Turns.empty();
}

void TForm1::TakeBack()
{
    if (!CanTakeBack())
        return;
    if (Timer1->Enabled()) {
        takeBackPending_ = true;
        return;
    }
    ApplyTakeBack();
}

void TForm1::ApplyTakeBack()
{
    takeBackPending_ = false;
    TRecord R = recorder_.Record();
    if (!CanTakeBack() || R.Turns.empty())
        return;
    // The last push; against the computer, back to the person's turn.
    size_t Keep = R.Turns.size() - 1;
    while (Keep > 0 && IsComputer(players_.Side[Keep % 2]))
        --Keep;
    StopCue();
    StopComputerTurn();
    // Answers still to come belong to the position before.
    ++turn_;
    // The stones come as they came (the record's were checked as it was read
    // or written).
    QString Why;
    size_t Line = 0;
    const int32_t Stone = StonesAsDrawn(R, Keep, Why, Line).value_or(R.FirstStone);
    const TReplayed Then = Replay(R, Keep);
    HRA1->Restore(Then.Position, Stone, Keep == 0);
    quiet_ = Then.Quiet;
    // The record: the turns kept, and who plays now.
    std::string Playing[2] = {R.Players[0], R.Players[1]};
    std::vector<TRecordPlayers> Changes;
    for (const TRecordPlayers& C : R.Changes)
        if (C.Before <= Keep) {
            Changes.push_back(C);
            Playing[0] = C.Players[0];
            Playing[1] = C.Players[1];
        }
    std::string Words[2];
    WordsFor(players_, Words);
    if (Playing[0] != Words[0] || Playing[1] != Words[1])
        Changes.push_back({Keep, {Words[0], Words[1]}});
    R.Changes = Changes;
    R.Turns.resize(Keep);
    R.TakenBack = true;
    recorder_.Rewrite(R);
    tookBack_ = true;
    if (Keep == 0)
        lineup_.reset();
    if (ComputerOnMove())
        BeginComputerTurn();
}

void TForm1::GameWon(int Winner)
{
    recorder_.Won(Winner + 1);
    // Counted by the one program that keeps the games.
    if (!lineup_ || lineupChanged_ || tookBack_ || !recorder_.Keeper())
        return;
    const TPlayers& P = *lineup_;
    if (IsComputer(P.Side[0]) == IsComputer(P.Side[1]))
        return;
    const int Person = IsComputer(P.Side[0]) ? 1 : 0;
    if (!CountResult(LevelOf(P.Side[1 - Person]), Winner == Person))
        countFailed_ = true;
}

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
    if (Timer1->Enabled()) {
        pendingPace_ = Milliseconds;
        return;
    }
    ApplyPace(Milliseconds);
}

int32_t TForm1::PaceNext() const
{
    return pendingPace_ ? pendingPace_ : HRA1 ? HRA1->Pace() : PAUSE;
}

void TForm1::ApplyPace(int32_t Milliseconds)
{
    pendingPace_ = 0;
    if (!HRA1)
        return;
    // The step timer and every pause alike.
    HRA1->SetPace(Milliseconds);
    Timer1->SetInterval(Milliseconds);
}

void TForm1::FullScreen()
{
    ToggleFullScreen();
}

void TForm1::Quit()
{
    // As closing the window does.
    close();
}

void TForm1::Hint()
{
    if (!HRA1 || Timer1->Enabled() || ComputerOnMove())
        return;
    Think(true);
}

// ---------------------------------------------------------------- the computer's turn

void TForm1::BeginComputerTurn()
{
    chosen_ = -1;
    step_ = TComputerStep::Thinking;
    Think(false);
    Timer2->SetInterval(AIM_AFTER);
    Timer2->SetEnabled(true);
}

void TForm1::StopComputerTurn()
{
    thinker_->Cancel();
    Timer2->SetEnabled(false);
    step_ = TComputerStep::None;
    chosen_ = -1;
}

void TForm1::Think(bool ForHint)
{
    struct TJob {
        TPosition Position;
        int32_t Kind;
        TLevel Level;
        TChoiceRandom Random;
        int32_t Quiet;
        int32_t Slot = 0;
    };
    const int Side = Mover();
    TChoiceRandom& Random = ForHint ? hintRandom_ : random_[Side];
    // The search has its own copy of all it reads.
    auto Job = std::make_shared<TJob>(TJob{HRA1->Position(), HRA1->StoneKind(),
                                           ForHint ? TLevel::Hard : LevelOf(players_.Side[Side]), Random, quiet_.Turns()});
    const uint64_t Turn = turn_;
    thinker_->Start([Job] { Job->Slot = ChooseSlot(Job->Position, Job->Kind, Job->Level, Job->Random, Job->Quiet); },
                    [this, Job, Turn, ForHint, &Random] {
                        if (Turn != turn_)
                            return;
                        Random = Job->Random;
                        if (ForHint) {
                            if (!Timer1->Enabled() && !ComputerOnMove())
                                AimOrCue(Job->Slot);
                            return;
                        }
                        chosen_ = Job->Slot;
                        if (step_ == TComputerStep::AimDue)
                            ComputerAims();
                    });
}

void TForm1::Timer2Timer(QObject*)
{
    Timer2->SetEnabled(false);
    if (step_ == TComputerStep::Thinking) {
        step_ = TComputerStep::AimDue;
        if (chosen_ >= 0)
            ComputerAims();
    } else if (step_ == TComputerStep::Aimed) {
        step_ = TComputerStep::None;
        // The very path a person's click takes.
        StartPush();
    }
}

void TForm1::ComputerAims()
{
    AimOrCue(chosen_);
    step_ = TComputerStep::Aimed;
    Timer2->SetInterval(AIM_SHOWN);
    Timer2->SetEnabled(true);
}

void TForm1::AimOrCue(int32_t Slot)
{
    const bool Stays = Slot == HRA1->StoneSlot();
    HRA1->NASTAVKAMEN(Slot);
    if (!Stays || !Image2->Visible())
        return;
    if (!Timer3) {
        Timer3 = new TTimer(this);
        Timer3->SetInterval(CUE_STEP);
        Timer3->SetOnTimer([this](QObject* S) { Timer3Timer(S); });
    }
    cueStep_ = 0;
    Image2->SetVisible(false);
    Timer3->SetEnabled(true);
}

void TForm1::Timer3Timer(QObject*)
{
    ++cueStep_;
    Image2->SetVisible(cueStep_ % 2 == 1);
    if (cueStep_ >= CUE_STEPS)
        Timer3->SetEnabled(false);
}

void TForm1::StopCue()
{
    if (!Timer3 || !Timer3->Enabled())
        return;
    Timer3->SetEnabled(false);
    Image2->SetVisible(true);
}

// ---------------------------------------------------------------- the menu

void TForm1::Image1ContextPopup(QObject*, const QPoint& Global)
{
    if (!HRA1)
        return;
    if (!PopupMenu1)
        MakePopupMenu();
    PopupMenu1->Popup(Global);
}

void TForm1::MakePopupMenu()
{
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->AddItem(QCoreApplication::translate("Menu", "Nová hra") + QStringLiteral("\tCtrl+N"), [this](QObject*) { NewGame(); });
    takeBackItem_ = PopupMenu1->AddItem(QCoreApplication::translate("Menu", "Späť ťah") + QStringLiteral("\tCtrl+Z"),
                                        [this](QObject*) { TakeBack(); });
    PopupMenu1->AddSeparator();
    const QString Captions[CHOICES] = {QCoreApplication::translate("Menu", "Človek"),
                                       QCoreApplication::translate("Menu", "Počítač – ľahký"),
                                       QCoreApplication::translate("Menu", "Počítač – stredný"),
                                       QCoreApplication::translate("Menu", "Počítač – ťažký"),
                                       QCoreApplication::translate("Menu", "Počítač – expert")};
    for (int Side = 0; Side < 2; ++Side) {
        TPopupMenu* Sub = PopupMenu1->AddSubmenu(QCoreApplication::translate("Players", "Hráč%1").arg(Side + 1));
        for (int K = 0; K < CHOICES; ++K)
            playerItems_[Side][K] = Sub->AddItem(
                Captions[K],
                [this, Side, K](QObject*) {
                    TPlayers Next = PlayersNext();
                    Next.Side[Side] = PLAYERS[K];
                    SetPlayers(Next);
                    // Kept at once: the next start plays so too.
                    KeepPlayer(Side, PLAYERS[K]);
                },
                TPopupMenu::TMark::Radio);
    }
    PopupMenu1->AddSeparator();
    hintItem_ = PopupMenu1->AddItem(QCoreApplication::translate("Menu", "Poradiť ťah") + QStringLiteral("\tH"), [this](QObject*) { Hint(); });
    soundItem_ = PopupMenu1->AddItem(QCoreApplication::translate("Menu", "Zvuk"), [this](QObject*) { SetSound(!SoundOn()); },
                                     TPopupMenu::TMark::Check);
    TPopupMenu* Pace = PopupMenu1->AddSubmenu(QCoreApplication::translate("Menu", "Rýchlosť"));
    const QString PaceNames[PACE_CHOICES] = {QCoreApplication::translate("Menu", "Normálna"),
                                  QCoreApplication::translate("Menu", "Rýchla"),
                                  QCoreApplication::translate("Menu", "Veľmi rýchla")};
    for (int K = 0; K < PACE_CHOICES; ++K)
        paceItems_[K] = Pace->AddItem(PaceNames[K], [this, K](QObject*) { SetPace(PACES[K]); }, TPopupMenu::TMark::Radio);
    fullScreenItem_ = PopupMenu1->AddItem(QCoreApplication::translate("Menu", "Celá obrazovka") + QStringLiteral("\tF11"),
                                          [this](QObject*) { FullScreen(); }, TPopupMenu::TMark::Check);
    PopupMenu1->AddItem(QCoreApplication::translate("Menu", "Výsledky"), [this](QObject*) { ShowResults(); });
    PopupMenu1->AddItem(QCoreApplication::translate("Menu", "Ako hrať") + QStringLiteral("\tF1"), [this](QObject*) { ShowRules(); });
    PopupMenu1->AddSeparator();
    PopupMenu1->AddItem(QCoreApplication::translate("Menu", "Koniec") + QStringLiteral("\tCtrl+Q"), [this](QObject*) { Quit(); });
    PopupMenu1->SetOnPopup([this](QObject* S) { PopupMenu1Popup(S); });
}

void TForm1::PopupMenu1Popup(QObject*)
{
    for (int Side = 0; Side < 2; ++Side)
        for (int K = 0; K < CHOICES; ++K)
            playerItems_[Side][K].SetChecked(PlayersNext().Side[Side] == PLAYERS[K]);
    hintItem_.SetEnabled(HRA1 && !Timer1->Enabled() && !ComputerOnMove());
    takeBackItem_.SetEnabled(CanTakeBack());
    soundItem_.SetChecked(SoundOn());
    fullScreenItem_.SetChecked(isFullScreen());
    for (int K = 0; K < PACE_CHOICES; ++K)
        paceItems_[K].SetChecked(PaceNext() == PACES[K]);
}
