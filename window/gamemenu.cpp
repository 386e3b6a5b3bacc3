/*
 * Builds the board's menu and answers its keys, both by calling the functions in TGameCommands, so
 * neither holds any game state. The constructor adds the items once and keeps handles to those
 * whose mark or availability can change. Update then reads the game afresh and sets them, and has
 * to run before the menu is shown. CommandKey works without a TGameMenu and needs only the
 * commands.
 */
#include "window/gamemenu.h"

#include "platform/sound.h"
#include "window/kept.h"
#include "window/players.h"
#include "window/words.h"

#include <QAction>
#include <QCoreApplication>

#include <iterator>

namespace {

// The choices for each side, in the menu's order.
const TPlayer PLAYERS[] = {TPlayer::Human, TPlayer::Easy, TPlayer::Normal, TPlayer::Hard, TPlayer::Expert};

} // namespace

TGameMenu::TGameMenu(TPopupMenu& Menu, TGameCommands Game) : game_(std::move(Game))
{
    // The handlers hold a reference to the member game_, not to the parameter, which has been
    // moved from. This object must therefore stay where it is for as long as the menu can call
    // them.
    const TGameCommands& G = game_;
    // Ties the handle arrays to the lists that fill them: a choice added to one alone doesn't
    // compile.
    static_assert(std::size(PLAYERS) == CHOICES && std::size(PACES) == PACE_CHOICES);
    Menu.AddItem(QCoreApplication::translate("Menu", "Nová hra") + QStringLiteral("\tCtrl+N"), [&G](QObject*) { G.NewGame(); });
    takeBack_ = Menu.AddItem(QCoreApplication::translate("Menu", "Späť ťah") + QStringLiteral("\tCtrl+Z"), [&G](QObject*) { G.TakeBack(); });
    Menu.AddSeparator();
    for (int Side = 0; Side < 2; ++Side) {
        TPopupMenu* Sub = Menu.AddSubmenu(QCoreApplication::translate("Players", "Hráč%1").arg(Side + 1));
        for (int K = 0; K < CHOICES; ++K)
            players_[Side][K] = Sub->AddItem(
                PlayerChoice(PLAYERS[K]), [&G, Side, K](QObject*) {
                    // Starts from the players to come and changes one side, so a choice just made
                    // for the other side isn't lost.
                    TPlayers Next = G.PlayersNext();
                    Next.Side[Side] = PLAYERS[K];
                    G.SetPlayers(Next);
                    // Kept at once: the next start plays so too.
                    KeepPlayer(Side, PLAYERS[K]);
                }, TPopupMenu::TMark::Radio);
    }
    Menu.AddSeparator();
    hint_ = Menu.AddItem(QCoreApplication::translate("Menu", "Poradiť ťah") + QStringLiteral("\tH"), [&G](QObject*) { G.Hint(); });
    // The sound state is read at the click, not when the menu is built.
    sound_ = Menu.AddItem(QCoreApplication::translate("Menu", "Zvuk"), [&G](QObject*) { G.SetSound(!SoundOn()); }, TPopupMenu::TMark::Check);
    TPopupMenu* Pace = Menu.AddSubmenu(QCoreApplication::translate("Menu", "Rýchlosť"));
    for (size_t K = 0; K < size_t(PACE_CHOICES); ++K)
        paces_[K] = Pace->AddItem(PaceName(PACES[K]), [&G, K](QObject*) { G.SetPace(PACES[K]); }, TPopupMenu::TMark::Radio);
    fullScreen_ = Menu.AddItem(QCoreApplication::translate("Menu", "Celá obrazovka") + QStringLiteral("\tF11"), [&G](QObject*) { G.FullScreen(); },
                               TPopupMenu::TMark::Check);
    Menu.AddItem(QCoreApplication::translate("Menu", "Výsledky"), [&G](QObject*) { G.Results(); });
    Menu.AddItem(QCoreApplication::translate("Menu", "Záznamy hier…"), [&G](QObject*) { G.Games(); });
    Menu.AddItem(QCoreApplication::translate("Menu", "Hrať cez sieť…"), [&G](QObject*) { G.Network(); });
    Menu.AddItem(QCoreApplication::translate("Menu", "Ako hrať") + QStringLiteral("\tF1"), [&G](QObject*) { G.Rules(); });
    Menu.AddSeparator();
    Menu.AddItem(QCoreApplication::translate("Menu", "Koniec") + QStringLiteral("\tCtrl+Q"), [&G](QObject*) { G.Quit(); });
}

void TGameMenu::Update()
{
    const TPlayers Next = game_.PlayersNext();
    // One kind matches at most per side, which keeps the radio marks exclusive.
    for (int Side = 0; Side < 2; ++Side)
        for (int K = 0; K < CHOICES; ++K)
            players_[Side][K].SetChecked(Next.Side[Side] == PLAYERS[K]);
    hint_.SetEnabled(game_.CanHint());
    takeBack_.SetEnabled(game_.CanTakeBack());
    sound_.SetChecked(SoundOn());
    fullScreen_.SetChecked(game_.IsFullScreen());
    const int32_t Pace = game_.PaceNext();
    // A pace that isn't in PACES leaves all of them unmarked.
    for (size_t K = 0; K < size_t(PACE_CHOICES); ++K)
        paces_[K].SetChecked(Pace == PACES[K]);
}

bool CommandKey(const TGameCommands& G, int Key, Qt::KeyboardModifiers Shift)
{
    // The modifiers are tested bit by bit, so further ones don't matter: Ctrl+Shift+N starts a new
    // game too.
    const bool Ctrl = Shift & Qt::ControlModifier;
    if (Ctrl && Key == Qt::Key_N)
        G.NewGame();
    else if (Key == Qt::Key_F1)
        G.Rules();
    else if (Ctrl && Key == Qt::Key_Q)
        G.Quit();
    else if (Ctrl && Key == Qt::Key_Z)
        G.TakeBack();
    else if (Key == Qt::Key_F11 || (Key == Qt::Key_F && Ctrl && (Shift & Qt::ShiftModifier)))
        G.FullScreen();
    // As in any full-screen window, Esc leaves it.
    else if (Key == Qt::Key_Escape && G.IsFullScreen())
        G.FullScreen();
    // The desktop's keys for a menu: it opens at the stone in hand.
    else if (Key == Qt::Key_Menu || (Key == Qt::Key_F10 && (Shift & Qt::ShiftModifier)))
        G.OpenMenu();
    else
        return Key == Qt::Key_Escape;
    // Reached once a command was called. Esc outside full screen calls none, yet the branch above
    // returns true for it as well; other keys give false, and H is among them.
    return true;
}
