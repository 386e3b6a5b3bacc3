#include "window/gamemenu.h"

#include "platform/sound.h"
#include "window/kept.h"
#include "window/unit1.h"

#include <QAction>
#include <QCoreApplication>

#include <iterator>

namespace {

// The choices for each side, in the menu's order.
const TPlayer PLAYERS[] = {TPlayer::Human, TPlayer::Easy, TPlayer::Normal, TPlayer::Hard, TPlayer::Expert};

} // namespace

TGameMenu::TGameMenu(TPopupMenu& Menu, TForm1& F)
{
    static_assert(std::size(PLAYERS) == CHOICES && std::size(PACES) == PACE_CHOICES);
    Menu.AddItem(QCoreApplication::translate("Menu", "Nová hra") + QStringLiteral("\tCtrl+N"), [&F](QObject*) { F.NewGame(); });
    takeBack_ = Menu.AddItem(QCoreApplication::translate("Menu", "Späť ťah") + QStringLiteral("\tCtrl+Z"), [&F](QObject*) { F.TakeBack(); });
    Menu.AddSeparator();
    const QString Captions[CHOICES] = {QCoreApplication::translate("Menu", "Človek"), QCoreApplication::translate("Menu", "Počítač – ľahký"), QCoreApplication::translate("Menu", "Počítač – stredný"), QCoreApplication::translate("Menu", "Počítač – ťažký"),
                                       QCoreApplication::translate("Menu", "Počítač – expert")};
    for (int Side = 0; Side < 2; ++Side) {
        TPopupMenu* Sub = Menu.AddSubmenu(QCoreApplication::translate("Players", "Hráč%1").arg(Side + 1));
        for (int K = 0; K < CHOICES; ++K)
            players_[Side][K] = Sub->AddItem(
                Captions[K], [&F, Side, K](QObject*) {
                    TPlayers Next = F.PlayersNext();
                    Next.Side[Side] = PLAYERS[K];
                    F.SetPlayers(Next);
                    // Kept at once: the next start plays so too.
                    KeepPlayer(Side, PLAYERS[K]);
                }, TPopupMenu::TMark::Radio);
    }
    Menu.AddSeparator();
    hint_ = Menu.AddItem(QCoreApplication::translate("Menu", "Poradiť ťah") + QStringLiteral("\tH"), [&F](QObject*) { F.Hint(); });
    sound_ = Menu.AddItem(QCoreApplication::translate("Menu", "Zvuk"), [&F](QObject*) { F.SetSound(!SoundOn()); }, TPopupMenu::TMark::Check);
    TPopupMenu* Pace = Menu.AddSubmenu(QCoreApplication::translate("Menu", "Rýchlosť"));
    const QString PaceNames[] = {QCoreApplication::translate("Menu", "Normálna"), QCoreApplication::translate("Menu", "Rýchla"), QCoreApplication::translate("Menu", "Veľmi rýchla")};
    for (size_t K = 0; K < size_t(PACE_CHOICES); ++K)
        paces_[K] = Pace->AddItem(PaceNames[K], [&F, K](QObject*) { F.SetPace(PACES[K]); }, TPopupMenu::TMark::Radio);
    fullScreen_ = Menu.AddItem(QCoreApplication::translate("Menu", "Celá obrazovka") + QStringLiteral("\tF11"), [&F](QObject*) { F.FullScreen(); },
                               TPopupMenu::TMark::Check);
    Menu.AddItem(QCoreApplication::translate("Menu", "Výsledky"), [&F](QObject*) { F.ShowResults(); });
    Menu.AddItem(QCoreApplication::translate("Menu", "Ako hrať") + QStringLiteral("\tF1"), [&F](QObject*) { F.ShowRules(); });
    Menu.AddSeparator();
    Menu.AddItem(QCoreApplication::translate("Menu", "Koniec") + QStringLiteral("\tCtrl+Q"), [&F](QObject*) { F.Quit(); });
}

void TGameMenu::Update(const TState& State)
{
    for (int Side = 0; Side < 2; ++Side)
        for (int K = 0; K < CHOICES; ++K)
            players_[Side][K].SetChecked(State.Players.Side[Side] == PLAYERS[K]);
    hint_.SetEnabled(State.CanHint);
    takeBack_.SetEnabled(State.CanTakeBack);
    sound_.SetChecked(State.Sound);
    fullScreen_.SetChecked(State.FullScreen);
    for (size_t K = 0; K < size_t(PACE_CHOICES); ++K)
        paces_[K].SetChecked(State.Pace == PACES[K]);
}
