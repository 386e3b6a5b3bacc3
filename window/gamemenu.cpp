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
    for (int Side = 0; Side < 2; ++Side) {
        TPopupMenu* Sub = Menu.AddSubmenu(QCoreApplication::translate("Players", "Hráč%1").arg(Side + 1));
        for (int K = 0; K < CHOICES; ++K)
            players_[Side][K] = Sub->AddItem(
                PlayerChoice(PLAYERS[K]), [&F, Side, K](QObject*) {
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
    Menu.AddItem(QCoreApplication::translate("Menu", "Záznamy hier…"), [&F](QObject*) { F.ShowGames(); });
    Menu.AddItem(QCoreApplication::translate("Menu", "Ako hrať") + QStringLiteral("\tF1"), [&F](QObject*) { F.ShowRules(); });
    Menu.AddSeparator();
    Menu.AddItem(QCoreApplication::translate("Menu", "Koniec") + QStringLiteral("\tCtrl+Q"), [&F](QObject*) { F.Quit(); });
}

void TGameMenu::Update(const TForm1& F)
{
    for (int Side = 0; Side < 2; ++Side)
        for (int K = 0; K < CHOICES; ++K)
            players_[Side][K].SetChecked(F.PlayersNext().Side[Side] == PLAYERS[K]);
    hint_.SetEnabled(F.CanHint());
    takeBack_.SetEnabled(F.CanTakeBack());
    sound_.SetChecked(SoundOn());
    fullScreen_.SetChecked(F.isFullScreen());
    for (size_t K = 0; K < size_t(PACE_CHOICES); ++K)
        paces_[K].SetChecked(F.PaceNext() == PACES[K]);
}

bool CommandKey(TForm1& F, int Key, Qt::KeyboardModifiers Shift)
{
    const bool Ctrl = Shift & Qt::ControlModifier;
    if (Ctrl && Key == Qt::Key_N)
        F.NewGame();
    else if (Key == Qt::Key_F1)
        F.ShowRules();
    else if (Ctrl && Key == Qt::Key_Q)
        F.Quit();
    else if (Ctrl && Key == Qt::Key_Z)
        F.TakeBack();
    else if (Key == Qt::Key_F11 || (Key == Qt::Key_F && Ctrl && (Shift & Qt::ShiftModifier)))
        F.FullScreen();
    // As in any full-screen window, Esc leaves it.
    else if (Key == Qt::Key_Escape && F.isFullScreen())
        F.FullScreen();
    // The desktop's keys for a menu: it opens at the stone in hand.
    else if (Key == Qt::Key_Menu || (Key == Qt::Key_F10 && (Shift & Qt::ShiftModifier)))
        F.Image1ContextPopup(&F, F.Image2->mapToGlobal(QPoint(F.Image2->width() / 2, F.Image2->height() / 2)));
    else
        return Key == Qt::Key_Escape;
    return true;
}
