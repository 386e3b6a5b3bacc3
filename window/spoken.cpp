/*
 * Keeps what a screen reader knows of the game window in step with the game. The constructor hands
 * the controls callbacks that work out their names when asked, and SetGame subscribes to the
 * game's events, which arrive in Shown. A push is remembered as it begins and played again on a
 * copy once the turn has passed, to put its effects into words. Between events a record of the
 * cells and texts last told lets TellChanges report only differences, until Forget makes it tell
 * everything again.
 */
#include "window/spoken.h"

#include "window/words.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>
#include <vector>

namespace {

// Scores grow by tens, so "bodov" ("points") fits every one of them.
QString Points(int32_t Points)
{
    return QCoreApplication::translate("Spoken", "%1 bodov").arg(Points);
}

// EMPTY is no stone, so it is sorted out before the kind is used to look up a name.
QString CellWord(int32_t Kind)
{
    return Kind == EMPTY ? QCoreApplication::translate("Spoken", "prázdne") : ::StoneName(Kind);
}

// Tells the reader again where the focus is whenever the window is active
// again (a dialog closed over it, the desktop switched back).
class TActivation : public QObject {
public:
    // The window becomes the parent and deletes this object, so the caller need not keep the
    // pointer. Active must stay callable for as long as the window lives.
    TActivation(QWidget* Window, std::function<void()> Active) : QObject(Window), active_(std::move(Active))
    {
        Window->installEventFilter(this);
    }
    // Returning false lets every event go on to the window; this filter only watches.
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::WindowActivate && ReadersListen())
            active_();
        return false;
    }

private:
    std::function<void()> active_;
};

} // namespace

// Shown is called afresh for each cell asked about, so the words follow the position on view
// without being told of changes. The callbacks outlive this call and so hold Shown by value.
// Indexes start at 0 but the headers count from 1: the cell with R = 2 and C = 3 stands under
// "Riadok 3" and "Stĺpec 4", three tile widths from the board's left edge and two heights from its
// top.
TCells BoardCells(std::function<TPosition()> Shown)
{
    return {[] { return SIZE; }, [] { return SIZE; },
            [Shown](int32_t R, int32_t C) { return CellWord(Shown().POLE[R][C]); },
            [](int32_t R, int32_t C) { return QRect(BOARD_LEFT + C * TILE_W, BOARD_TOP + R * TILE_H, TILE_W, TILE_H); },
            [](int32_t R) { return QCoreApplication::translate("Spoken", "Riadok %1").arg(R + 1); },
            [](int32_t C) { return QCoreApplication::translate("Spoken", "Stĺpec %1").arg(C + 1); }};
}

void BoardChanged(QWidget* Board)
{
    if (!ReadersListen())
        return;
    for (int32_t I = 0; I < SIZE; ++I)
        for (int32_t J = 0; J < SIZE; ++J)
            CellChanged(Board, I, J);
}

// The callbacks capture this, which is why the class cannot be copied. They look at game_ when
// they run, so they can be set up before SetGame; until then the board reads as empty and the
// names are blank.
TSpoken::TSpoken(const TGameControls& Controls) : controls_(Controls)
{
    // The title stays as it always was; the reader names the game.
    ShowAsFrame(controls_.Window, QStringLiteral("Kamene"));
    news_ = new TNews(controls_.Window);
    news_->setObjectName(QStringLiteral("News"));
    ShowAsTable(controls_.Board, BoardCells([this] { return game_ ? game_->Position() : EmptyPosition(); }));
    controls_.Board->setAccessibleName(QCoreApplication::translate("Spoken", "Doska"));
    // Slots run from 0 to 14, and -1 says that no place is current while there is no game.
    ShowAsPlaces(controls_.Stone, {15, [this] { return StoneName(); }, [this](int32_t Slot) { return PlaceName(Slot); },
                                   [](int32_t Slot) { return QRect(SlotPosition(Slot), QSize(TILE_W, TILE_H)); },
                                   [this] { return game_ ? game_->StoneSlot() : -1; }});
    ShowAsNamed(controls_.OnTurn, TTold::Picture, [this] { return BannerText(true); });
    ShowAsNamed(controls_.Waiting, TTold::Picture, [this] { return BannerText(false); });
    ShowAsNamed(controls_.Name1, TTold::Text, [this] { return PlayerText(0); });
    ShowAsNamed(controls_.Name2, TTold::Text, [this] { return PlayerText(1); });
    // Each player's name tells the score beside it.
    LeaveOut(controls_.Score1);
    LeaveOut(controls_.Score2);
    // Shown does nothing while nobody listens, so the record of what was told goes stale; dropping
    // it makes the next TellChanges tell everything.
    WhenReadersListen(controls_.Window, [this] { Forget(); });
    new TActivation(controls_.Window, [this] { Bearings(); });
}

// Game may be null, which leaves the controls without a game to describe. Nothing is told here:
// forgetting only makes the game's next event tell all of it.
void TSpoken::SetGame(THra* Game)
{
    game_ = Game;
    Forget();
    if (game_)
        game_->SetOnShown([this](TShown What) { Shown(What); });
}

// Once the game is won nobody is on the move, so the mover is left out. The leading :: is needed
// because this member hides the free function of the same name. Passing the three texts to one arg
// call fills them in a single pass, so a percent sign in a player's name is not taken for a
// marker.
QString TSpoken::StoneName() const
{
    if (!game_)
        return QString();
    // Whose turn first: a reader meeting the list (at start, a dialog
    // closed) hears it with the stone.
    if (WinningLead(game_->Position()))
        return QCoreApplication::translate("Spoken", "Kameň v ruke: %1, %2").arg(::StoneName(game_->StoneKind()), SlotName(game_->StoneSlot()));
    return QCoreApplication::translate("Spoken", "Na ťahu %1, kameň v ruke: %2, %3")
        .arg(game_->Name(game_->Position().PRVY ? 0 : 1), ::StoneName(game_->StoneKind()), SlotName(game_->StoneSlot()));
}

// Only the slot the stone faces can carry the mover's name, and only while moverFirst_ is set; the
// other places name the slot and the stone that would go in there.
QString TSpoken::PlaceName(int32_t Slot) const
{
    if (!game_)
        return SlotName(Slot);
    if (moverFirst_ && Slot == game_->StoneSlot())
        return QCoreApplication::translate("Spoken", "Na ťahu %1: %2, %3")
            .arg(game_->Name(game_->Position().PRVY ? 0 : 1), ::StoneName(game_->StoneKind()), SlotName(Slot));
    return QCoreApplication::translate("Spoken", "%1: %2").arg(SlotName(Slot), ::StoneName(game_->StoneKind()));
}

QString TSpoken::PlayerText(int32_t Player) const
{
    if (!game_)
        return QString();
    return QCoreApplication::translate("Spoken", "%1: %2").arg(game_->Name(Player), Points(Player == 0 ? game_->Position().BODY1 : game_->Position().BODY2));
}

// PRVY set means player 0 is on the move, and 1 - Mover is the other one. After a win one banner
// says the game is over and the other says nothing.
QString TSpoken::BannerText(bool OnTurn) const
{
    if (!game_)
        return QString();
    if (WinningLead(game_->Position()))
        return OnTurn ? QCoreApplication::translate("Spoken", "Hra skončila") : QString();
    const int32_t Mover = game_->Position().PRVY ? 0 : 1;
    return OnTurn ? QCoreApplication::translate("Spoken", "Na ťahu: %1").arg(game_->Name(Mover)) : QCoreApplication::translate("Spoken", "Čaká: %1").arg(game_->Name(1 - Mover));
}

namespace {

// What a push did, as the rules play it: the stone that left the board, the
// runs that vanished, in their order.
struct TToldPush : TNoShow {
    // Stays EMPTY when the push moved no stone off the board, which TurnNews takes as nothing to
    // mention.
    int32_t Left = EMPTY;
    std::vector<std::pair<int32_t, int32_t>> Runs;
    void Leaves(int32_t Kind) { Left = Kind; }
    void Vanishes(int32_t Kind, int32_t N) { Runs.emplace_back(Kind, N); }
};

} // namespace

// Needs a game. The winner is whoever has more points, and the larger score is said first: 120
// against 430 names player 1 and reads "430 : 120".
QString TSpoken::ScoresNews() const
{
    const TPosition& Now = game_->Position();
    if (WinningLead(Now)) {
        const int32_t Winner = Now.BODY1 > Now.BODY2 ? 0 : 1;
        return QCoreApplication::translate("Spoken", "%1 vyhral %2 : %3.")
            .arg(game_->Name(Winner))
            .arg(std::max(Now.BODY1, Now.BODY2))
            .arg(std::min(Now.BODY1, Now.BODY2));
    }
    return QCoreApplication::translate("Spoken", "%1 %2, %3 %4.").arg(game_->Name(0)).arg(Now.BODY1).arg(game_->Name(1)).arg(Now.BODY2);
}

// By now the game has moved on to the next player, so the mover is taken from before_ and the push
// is replayed on a copy of it. Only the closing scores come from the live position. The saved
// position, slot and stone must belong to the same push.
QString TSpoken::TurnNews() const
{
    const int32_t Mover = before_.PRVY ? 0 : 1;
    TPosition After = before_;
    TToldPush Told;
    PushAndResolve(After, pushSlot_, pushKind_, Told);
    QString News = QCoreApplication::translate("Spoken", "%1 %2").arg(game_->Name(Mover), PushName(pushSlot_));
    if (Told.Left != EMPTY)
        News += QCoreApplication::translate("Spoken", ", von: %1").arg(::StoneName(Told.Left));
    News += QStringLiteral(". ");
    if (Told.Runs.empty()) {
        News += QCoreApplication::translate("Spoken", "Bez bodov.");
    } else {
        QString Runs;
        // Each further run wraps the text so far, so two runs read as "A, 3 v rade, potom B, 4 v
        // rade", in the order they vanished.
        for (const auto& [Kind, N] : Told.Runs) {
            const QString Run = QCoreApplication::translate("Spoken", "%1, %2 v rade").arg(::StoneName(Kind)).arg(N);
            Runs = Runs.isEmpty() ? Run : QCoreApplication::translate("Spoken", "%1, potom %2").arg(Runs, Run);
        }
        News += QCoreApplication::translate("Spoken", "Zmizlo: %1.").arg(Runs);
    }
    return News + QLatin1Char(' ') + ScoresNews();
}

// moverFirst_ is set before the focus moves, because PlaceName reads it when the reader asks for
// the name. Recording focused_ keeps a following Aimed at the same slot from moving the focus
// again and dropping the mover.
void TSpoken::FocusWithMover()
{
    ++bearingsGiven_;
    moverFirst_ = !WinningLead(game_->Position());
    FocusPlace(controls_.Stone, focused_ = game_->StoneSlot());
}

// Silent during a push, whose end gives the bearings itself.
void TSpoken::Bearings()
{
    if (game_ && !pushing_ && ReadersListen())
        FocusWithMover();
}

// The check is queued so that the chosen action runs first. If the count was 7 as the menu closed
// and a new game made it 8, the bearings were already given and are not repeated. With the window
// as context, the call is dropped if the window is destroyed first.
void TSpoken::MenuCloses()
{
    if (!ReadersListen())
        return;
    // What was chosen runs first.
    QMetaObject::invokeMethod(
        controls_.Window,
        [this, Given = bearingsGiven_] {
            if (bearingsGiven_ == Given)
                Bearings();
        },
        Qt::QueuedConnection);
}

void TSpoken::NothingToTakeBack()
{
    news_->Say(QCoreApplication::translate("Spoken", "Nie je čo vrátiť."));
}

void TSpoken::Shown(TShown What)
{
    if (!ReadersListen())
        return;
    switch (What) {
    case TShown::PushBegins:
        // Taken before the push changes anything, as TurnNews replays from exactly this state.
        before_ = game_->Position();
        pushSlot_ = game_->StoneSlot();
        pushKind_ = game_->StoneKind();
        pushing_ = true;
        moverFirst_ = false;
        break;
    case TShown::PushedOut: break;
    case TShown::Aimed:
        // The stone's moves in a push are the push's, told in its news.
        if (!pushing_ && game_->StoneSlot() != focused_) {
            moverFirst_ = false;
            FocusPlace(controls_.Stone, focused_ = game_->StoneSlot());
        }
        break;
    case TShown::Drawn:
    case TShown::Scored: TellChanges(); break;
    case TShown::TurnPassed:
        pushing_ = false;
        TellChanges();
        news_->Say(TurnNews());
        // The focus on the new stone's slot, wherever the reader last was,
        // so that its review of the window and the next aim are current;
        // it says whose turn it is and the stone in hand.
        FocusWithMover();
        break;
    case TShown::NewGame:
    case TShown::Restored:
        // Either event can come in place of TurnPassed, and a flag left set would keep Aimed and
        // Bearings silent.
        pushing_ = false;
        TellChanges();
        if (What == TShown::NewGame)
            news_->Say(QCoreApplication::translate("Spoken", "Nová hra."));
        else if (std::exchange(takingBack_, false))
            news_->Say(QCoreApplication::translate("Spoken", "Ťah vrátený.") + QLatin1Char(' ') + ScoresNews());
        FocusWithMover();
        break;
    }
}

// With known_ false all 25 cells and four texts are told; otherwise a single changed stone costs
// one cell notice.
void TSpoken::TellChanges()
{
    const TPosition& P = game_->Position();
    for (int32_t I = 0; I < SIZE; ++I)
        for (int32_t J = 0; J < SIZE; ++J)
            if (!known_ || cells_[I][J] != P.POLE[I][J]) {
                cells_[I][J] = P.POLE[I][J];
                CellChanged(controls_.Board, I, J);
            }
    // The two arrays are matched by index, so their order must agree. The texts come from the same
    // functions the controls' names use, so a difference here is one the reader would hear.
    const QString Texts[4] = {PlayerText(0), PlayerText(1), BannerText(true), BannerText(false)};
    QWidget* const Shows[4] = {controls_.Name1, controls_.Name2, controls_.OnTurn, controls_.Waiting};
    for (int K = 0; K < 4; ++K)
        if (!known_ || texts_[K] != Texts[K]) {
            texts_[K] = Texts[K];
            NameChanged(Shows[K]);
        }
    // Set only after both loops, since each of them tests it.
    known_ = true;
}

void TSpoken::Tell(const QString& Text)
{
    news_->Say(Text);
}
