// "Hrať cez sieť": host a game (the addresses, the port and the code to
// tell the friend) or join one (the host's address, picked from the games
// on the local network or typed, and its code). It asks the
// window to host, join or give up, and shows how it goes; it closes once
// the game begins.
#pragma once

#include "platform/dialog.h"
#include "platform/netlink.h"

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TNetWindow : public TDialog {
public:
    struct THandlers {
        // Seat: the one the host plays (0: player 1, 1: player 2).
        std::function<void(int Seat)> Host;
        // Address as a person writes it (with a port or not), and the code.
        std::function<void(const QString& Address, const QString& Code)> Join;
        // Closed before the game began: no game over the network after all.
        std::function<void()> GiveUp;
    };
    TNetWindow(QWidget* Owner, THandlers Handlers);

    // Waiting for a guest at these addresses with this code.
    void Hosting(const QStringList& Addresses, uint16_t Port, const QString& Code);
    void Joining();
    // It did not come to a game: why, and the window ready to try again.
    void Failed(const QString& Why);
    // The game has begun: the window goes.
    void Playing();

private:
    void Busy(bool Busy);
    // The games on the local network, shown while there are any.
    void Seen(const std::vector<TNetGameSeen>& Games);

    THandlers handlers_;
    QLabel* status_ = nullptr;
    QLabel* gamesLabel_ = nullptr;
    QListWidget* games_ = nullptr;
    std::unique_ptr<TNetBrowser> browser_;
    QLineEdit* address_ = nullptr;
    QLineEdit* code_ = nullptr;
    QPushButton* host_ = nullptr;
    QCheckBox* second_ = nullptr;
    QPushButton* join_ = nullptr;
    bool busy_ = false;
};
