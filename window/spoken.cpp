#include "window/spoken.h"

#include "window/words.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// Scores grow by tens, so "bodov" ("points") fits every one of them.
QString Points(int32_t Points)
{
    return QCoreApplication::translate("Spoken", "%1 bodov").arg(Points);
}

QRect CellPlace(int32_t Row, int32_t Column)
{
    return QRect(BOARD_LEFT + Column * TILE_W, BOARD_TOP + Row * TILE_H, TILE_W, TILE_H);
}

// Tells the reader again where the focus is whenever the window is active
// again (a dialog closed over it, the desktop switched back).
class TActivation : public QObject {
public:
    TActivation(QWidget* Window, std::function<void()> Active) : QObject(Window), active_(std::move(Active))
    {
        Window->installEventFilter(this);
    }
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

TSpoken::TSpoken(const TGameControls& Controls) : controls_(Controls)
{
    // The title stays as it always was; the reader names the game.
    controls_.Window->setAccessibleName(QStringLiteral("Kamene"));
    news_ = new TNews(controls_.Window);
    news_->setObjectName(QStringLiteral("News"));
    ShowAsTable(controls_.Board, {[] { return SIZE; }, [] { return SIZE; }, [this](int32_t R, int32_t C) { return CellName(R, C); }, CellPlace});
    controls_.Board->setAccessibleName(QCoreApplication::translate("Spoken", "Doska"));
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
    WhenReadersListen(controls_.Window, [this] { Forget(); });
    new TActivation(controls_.Window, [this] {
        if (game_ && !pushing_)
            FocusPlace(controls_.Stone, focused_ = game_->StoneSlot());
    });
}

void TSpoken::SetGame(THra* Game)
{
    game_ = Game;
    Forget();
    if (game_)
        game_->SetOnShown([this](TShown What) { Shown(What); });
}

QString TSpoken::CellName(int32_t Row, int32_t Column) const
{
    const int32_t Kind = game_ ? game_->Position().POLE[Row][Column] : EMPTY;
    return QCoreApplication::translate("Spoken", "Riadok %1, stĺpec %2: %3")
        .arg(Row + 1)
        .arg(Column + 1)
        .arg(Kind == EMPTY ? QCoreApplication::translate("Spoken", "prázdne") : ::StoneName(Kind));
}

QString TSpoken::StoneName() const
{
    return game_ ? QCoreApplication::translate("Spoken", "Kameň v ruke: %1, %2").arg(::StoneName(game_->StoneKind()), SlotName(game_->StoneSlot())) : QString();
}

QString TSpoken::PlaceName(int32_t Slot) const
{
    return game_ ? QCoreApplication::translate("Spoken", "%1: %2").arg(SlotName(Slot), ::StoneName(game_->StoneKind())) : SlotName(Slot);
}

QString TSpoken::PlayerText(int32_t Player) const
{
    if (!game_)
        return QString();
    return QCoreApplication::translate("Spoken", "%1: %2").arg(game_->Name(Player), Points(Player == 0 ? game_->Position().BODY1 : game_->Position().BODY2));
}

QString TSpoken::BannerText(bool OnTurn) const
{
    if (!game_)
        return QString();
    const int32_t Mover = game_->Position().PRVY ? 0 : 1;
    return OnTurn ? QCoreApplication::translate("Spoken", "Na ťahu: %1").arg(game_->Name(Mover)) : QCoreApplication::translate("Spoken", "Čaká: %1").arg(game_->Name(1 - Mover));
}

QString TSpoken::MoverNews() const
{
    const int32_t Mover = game_->Position().PRVY ? 0 : 1;
    return QCoreApplication::translate("Spoken", "Na ťahu: %1, kameň v ruke: %2, %3.")
        .arg(game_->Name(Mover), ::StoneName(game_->StoneKind()), SlotName(game_->StoneSlot()));
}

QString TSpoken::TurnNews() const
{
    const TPosition& Now = game_->Position();
    const int32_t Mover = before_.PRVY ? 0 : 1;
    const int32_t Gained = Mover == 0 ? Now.BODY1 - before_.BODY1 : Now.BODY2 - before_.BODY2;
    QString News;
    if (pushedOut_ != EMPTY)
        News += QCoreApplication::translate("Spoken", "Vytlačený kameň: %1.").arg(::StoneName(pushedOut_)) + QLatin1Char(' ');
    News += Gained > 0 ? QCoreApplication::translate("Spoken", "%1 získal %2.").arg(game_->Name(Mover), Points(Gained)) : QCoreApplication::translate("Spoken", "%1 nezískal nič.").arg(game_->Name(Mover));
    News += QLatin1Char(' ');
    if (WinningLead(Now)) {
        const int32_t Winner = Now.BODY1 > Now.BODY2 ? 0 : 1;
        return News + QCoreApplication::translate("Spoken", "%1 vyhral %2 : %3.")
                          .arg(game_->Name(Winner))
                          .arg(std::max(Now.BODY1, Now.BODY2))
                          .arg(std::min(Now.BODY1, Now.BODY2));
    }
    return News + QCoreApplication::translate("Spoken", "Skóre: %1 %2, %3 %4.").arg(game_->Name(0)).arg(Now.BODY1).arg(game_->Name(1)).arg(Now.BODY2)
         + QLatin1Char(' ') + MoverNews();
}

void TSpoken::Shown(TShown What)
{
    if (!ReadersListen())
        return;
    switch (What) {
    case TShown::PushBegins:
        before_ = game_->Position();
        pushedOut_ = EMPTY;
        pushing_ = true;
        break;
    case TShown::PushedOut: pushedOut_ = game_->StoneKind(); break;
    case TShown::Aimed:
        // The stone's moves in a push are the push's, told in its news.
        if (!pushing_ && game_->StoneSlot() != focused_)
            FocusPlace(controls_.Stone, focused_ = game_->StoneSlot());
        break;
    case TShown::Drawn:
    case TShown::Scored: TellChanges(); break;
    case TShown::TurnPassed:
        pushing_ = false;
        TellChanges();
        news_->Say(TurnNews());
        // The focus on the new stone's slot, wherever the reader last was,
        // so that its review of the window and the next aim are current.
        FocusPlace(controls_.Stone, focused_ = game_->StoneSlot());
        break;
    case TShown::NewGame:
    case TShown::Restored:
        pushing_ = false;
        TellChanges();
        news_->Say((What == TShown::NewGame ? QCoreApplication::translate("Spoken", "Nová hra.") + QLatin1Char(' ') : QString()) + MoverNews());
        FocusPlace(controls_.Stone, focused_ = game_->StoneSlot());
        break;
    }
}

void TSpoken::TellChanges()
{
    const TPosition& P = game_->Position();
    for (int32_t I = 0; I < SIZE; ++I)
        for (int32_t J = 0; J < SIZE; ++J)
            if (!known_ || cells_[I][J] != P.POLE[I][J]) {
                cells_[I][J] = P.POLE[I][J];
                CellChanged(controls_.Board, I, J);
            }
    const QString Texts[4] = {PlayerText(0), PlayerText(1), BannerText(true), BannerText(false)};
    QWidget* const Shows[4] = {controls_.Name1, controls_.Name2, controls_.OnTurn, controls_.Waiting};
    for (int K = 0; K < 4; ++K)
        if (!known_ || texts_[K] != Texts[K]) {
            texts_[K] = Texts[K];
            NameChanged(Shows[K]);
        }
    known_ = true;
}

void TSpoken::Tell(const QString& Text)
{
    news_->Say(Text);
}
