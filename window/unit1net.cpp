// The window's side of a game over the network: hosting or joining, the
// game both sides make and what the other side does to it, a lost link
// found again.
#include "window/unit1.h"

#include "platform/messagebox.h"
#include "platform/rtl.h"
#include "window/commandline.h"
#include "window/netwindow.h"

#include <QCoreApplication>
#include <QTimer>

// ---------------------------------------------------------------- a game over the network

bool TForm1::StartNetwork(const TNetStart& Start, QString& Why)
{
    netSeat_ = Start.Host ? Start.Seat : 1;
    netLocal_ = Start.Local;
    TNetPlay::THandlers H;
    H.Ready = [this] { NetReady(); };
    H.Aimed = [this](int32_t Slot) {
        if (RemoteOnMove() && !Timer1->Enabled())
            HRA1->NASTAVKAMEN(Slot);
    };
    H.Pushed = [this](const TNetSession::TEvent& Push) {
        remotePush_ = Push;
        PlayRemotePush();
    };
    H.Told = [](const std::string& What) { SayOnTerminal(QString::fromStdString(What)); };
    H.Ended = [this](const std::string& Why) { NetEnded(Why); };
    H.Game = [this] { return NetGame(); };
    H.Lost = [this](const std::string& Why) { NetLost(Why); };
    H.Resumed = [this](int64_t Turns) { NetResumed(Turns); };
    H.TakeBackAsked = [this](int64_t Turns) {
        netAskedTurns_ = Turns;
        NetAsked(TNetMessage::TKind::TakeBack);
    };
    H.TakeBackAnswered = [this](bool Yes, int64_t Turns) {
        netAsking_ = false;
        if (Yes)
            NetTakeBack(netSeat_, Turns);
        else
            ShowNote(QCoreApplication::translate("Game", "Súper nesúhlasil."));
    };
    H.NewGameAsked = [this] { NetAsked(TNetMessage::TKind::NewGame); };
    H.NewGameAnswered = [this](bool Yes) {
        netAsking_ = false;
        // Yes: the new game begins once its seed is made.
        if (!Yes)
            ShowNote(QCoreApplication::translate("Game", "Súper nesúhlasil."));
    };
    std::string Failed;
    const std::string Word(WordOf(netLocal_));
    if (Start.Host) {
        net_ = TNetPlay::Host(Start.Port, Word, std::move(H), Failed);
        if (net_)
            net_->SetHostSeat(Start.Seat);
    } else {
        net_ = TNetPlay::Join(Start.Address.toStdString(), Start.Port, Start.Code.toStdString(), Word, std::move(H), Failed);
    }
    if (!net_) {
        Why = QString::fromStdString(Failed);
        return false;
    }
    // This side's aims go to the other as they are made.
    HRA1->SetOnAimed([this](int32_t Slot) {
        if (net_ && netPlaying_ && !RemoteOnMove())
            net_->Aim(Slot);
    });
    // Whatever is on show ends; the game on the board waits.
    computer_->StopCue();
    computer_->Stop();
    if (Start.Host) {
        QStringList Addresses;
        for (const std::string& A : net_->Addresses())
            Addresses << QString::fromStdString(A);
        SayOnTerminal(QStringLiteral("hosting on port %1 at %2; join code %3")
                          .arg(net_->Port())
                          .arg(Addresses.join(QStringLiteral(", ")), QString::fromStdString(net_->Code())));
        ShowNote(QCoreApplication::translate("Game", "Čaká sa na súpera: kód %1, port %2")
                     .arg(QString::fromStdString(net_->Code()))
                     .arg(net_->Port()));
        if (NetWindow)
            NetWindow->Hosting(Addresses, net_->Port(), QString::fromStdString(net_->Code()));
    } else {
        ShowNote(QCoreApplication::translate("Game", "Pripája sa k hre…"));
        if (NetWindow)
            NetWindow->Joining();
    }
    return true;
}

void TForm1::ShowNetwork()
{
    if (!NetWindow) {
        TNetWindow::THandlers H;
        H.Host = [this](int Seat) {
            TNetStart Start;
            Start.Seat = Seat;
            Start.Local = IsComputer(Players().Side[Seat]) ? Players().Side[Seat] : TPlayer::Human;
            QString Why;
            // The usual port, or where another program holds it, any.
            if (!net_ && !StartNetwork(Start, Why) && !(Start.Port = 0, StartNetwork(Start, Why)))
                NetWindow->Failed(Why);
        };
        H.Join = [this](const QString& Address, const QString& Code) {
            QString Why;
            const std::optional<TGameSettings::TJoin> J = JoinAddress(Address, Why);
            TNetStart Start;
            Start.Host = false;
            Start.Local = IsComputer(Players().Side[1]) ? Players().Side[1] : TPlayer::Human;
            Start.Code = Code;
            if (J) {
                Start.Address = J->Address;
                Start.Port = J->Port;
            }
            if (!J)
                NetWindow->Failed(QCoreApplication::translate("Network", "toto nie je adresa: %1").arg(Address));
            else if (PlainCode(Code.toStdString()).empty())
                NetWindow->Failed(QCoreApplication::translate("Network", "kód je šesť písmen a číslic, napríklad ACD-EFG"));
            else if (!net_ && !StartNetwork(Start, Why))
                NetWindow->Failed(Why);
        };
        H.GiveUp = [this] {
            // Not within the window's own handler.
            QTimer::singleShot(0, this, [this] {
                if (netPlaying_)
                    return;
                net_.reset();
                ShowNote(QCoreApplication::translate("Game", "Hra cez sieť sa nezačala."));
                if (ComputerOnMove())
                    BeginComputerTurn();
            });
        };
        NetWindow = new TNetWindow(this, std::move(H));
    }
    NetWindow->ShowOver();
}

void TForm1::NetReady()
{
    // Both sides draw the same board and stones from the seed both made.
    RandomizeFromBytes(net_->Session()->Seed());
    netSeat_ = net_->Session()->Seat();
    TPlayers P;
    P.Side[netSeat_] = netLocal_;
    P.Side[1 - netSeat_] = TPlayer::Remote;
    netPlaying_ = true;
    netAsking_ = false;
    netBack_.reset();
    remotePush_.reset();
    SayOnTerminal(QStringLiteral("playing over the network as player %1").arg(netSeat_ + 1));
    if (NetWindow)
        NetWindow->Playing();
    // The game before is kept as it was played; this one is the network's,
    // dated as the host dates it, so that both keep the same record.
    StartNewGame(P, net_->Session()->Date());
}

void TForm1::NetAsked(TNetMessage::TKind What)
{
    const bool TakeBack = What == TNetMessage::TKind::TakeBack;
    // A computer agrees; a person is asked, once the link has been read.
    if (IsComputer(netLocal_)) {
        if (net_->Answer(What, true) && TakeBack)
            NetTakeBack(1 - netSeat_, netAskedTurns_);
        return;
    }
    QTimer::singleShot(0, this, [this, What, TakeBack] {
        const bool Yes = Confirm(TakeBack ? QCoreApplication::translate("Game", "Súper chce vziať späť svoj posledný ťah. Súhlasíte?")
                                          : QCoreApplication::translate("Game", "Súper chce začať novú hru. Súhlasíte?"),
                                 this);
        // A question the link took with it when it was lost is answered
        // to no one.
        if (!net_ || !netPlaying_)
            return;
        if (net_->Answer(What, Yes) && Yes && TakeBack)
            NetTakeBack(1 - netSeat_, netAskedTurns_);
    });
}

void TForm1::NetTakeBack(int Asker, int64_t Turns)
{
    // Back to before the asker's last push.
    int64_t Keep = Turns - 1;
    while (Keep >= 0 && Keep % 2 != Asker)
        --Keep;
    if (Keep < 0)
        return;
    netBack_ = size_t(Keep);
    // A push of the other side not shown yet goes with what is taken back.
    remotePush_.reset();
    ApplyNetTakeBack();
}

void TForm1::ApplyNetTakeBack()
{
    if (!netBack_ || !HRA1 || Timer1->Enabled() || passing_)
        return;
    const size_t Keep = *std::exchange(netBack_, std::nullopt);
    const std::optional<TMatch::TTakenBack> Back = match_.TakeBackTo(Keep);
    if (Back && net_)
        net_->SetTurns(int64_t(Keep));
    ShowTakenBack(Back);
}

void TForm1::PlayRemotePush()
{
    if (!remotePush_ || !net_ || !netPlaying_ || !RemoteOnMove() || Timer1->Enabled() || passing_)
        return;
    const TNetSession::TEvent Push = *std::exchange(remotePush_, std::nullopt);
    // Checked before it is shown: the other side's position after it must be
    // the one the rules make of it here.
    TPosition After = HRA1->Position();
    PlayTurn(After, Push.Slot, HRA1->StoneKind());
    if (!net_->Agrees(Push, After))
        return;
    HRA1->NASTAVKAMEN(Push.Slot);
    StartPush();
}

void TForm1::NetEnded(const std::string& Why)
{
    const bool Began = netPlaying_;
    netPlaying_ = netLost_ = false;
    if (!Began && NetWindow)
        NetWindow->Failed(QString::fromStdString(Why));
    remotePush_.reset();
    SayOnTerminal(QStringLiteral("the game over the network has ended: %1").arg(QString::fromStdString(Why)));
    ShowNote(QCoreApplication::translate("Game", "Hra cez sieť skončila: %1").arg(QString::fromStdString(Why)));
    // Not within its own handler. The game stays as it stood, played on
    // here at one mouse if at all.
    QTimer::singleShot(0, this, [this] {
        computer_->Stop();
        net_.reset();
        SetPlayers(Players());
        if (ComputerOnMove())
            BeginComputerTurn();
    });
}

std::optional<TNetSession::TSetup::TGame> TForm1::NetGame() const
{
    const TRecord& R = match_.Record();
    const int32_t Remote = RemoteSide(R);
    if (!HRA1 || R.Won || Remote < 0 || !NetDate(R.Date))
        return std::nullopt;
    TNetSession::TSetup::TGame G;
    G.Date = R.Date;
    G.Seat = 1 - Remote;
    TPosition Last;
    TPositionsBefore(R, [&](const TPosition& P) {
        G.Checks.push_back(PositionCheck(P));
        Last = P;
    });
    for (const TRecordTurn& T : R.Turns)
        G.Slots.push_back(T.Slot);
    // The push on show is this side's already, kept as it ends.
    if (match_.PushOnShow()) {
        const TRecordTurn& T = match_.PushShown();
        PlayTurn(Last, T.Slot, T.Kind);
        G.Slots.push_back(T.Slot);
        G.Checks.push_back(PositionCheck(Last));
    }
    return G;
}

void TForm1::NetLost(const std::string& Why)
{
    netLost_ = true;
    // What was asked, and a push not shown yet, went with the link: the
    // other side sends the push again as the game goes on.
    netAsking_ = false;
    remotePush_.reset();
    computer_->StopCue();
    computer_->Stop();
    SayOnTerminal(QStringLiteral("the connection is lost (%1); waiting for the other side").arg(QString::fromStdString(Why)));
    ShowNote(QCoreApplication::translate("Game", "Spojenie prerušené – čakám na súpera…"), true);
}

void TForm1::NetResumed(int64_t Turns)
{
    const bool Lost = std::exchange(netLost_, false);
    netSeat_ = net_->Session()->Seat();
    if (!netPlaying_) {
        // A kept game taken up again: its sides as the network plays them.
        TPlayers P;
        P.Side[netSeat_] = netLocal_;
        P.Side[1 - netSeat_] = TPlayer::Remote;
        netPlaying_ = true;
        if (NetWindow)
            NetWindow->Playing();
        SetPlayers(P);
    }
    const size_t Has = match_.Record().Turns.size() + (match_.PushOnShow() ? 1 : 0);
    const bool Back = size_t(Turns) < Has;
    if (Back) {
        netBack_ = size_t(Turns);
        ApplyNetTakeBack();
    }
    SayOnTerminal(QStringLiteral("the game over the network goes on after turn %1").arg(Turns));
    ShowNote(Lost ? QCoreApplication::translate("Game", "Spojenie obnovené – hra pokračuje.")
                  : QCoreApplication::translate("Game", "Hra cez sieť pokračuje."));
    // A take-back begins the computer's turn itself; new players may have
    // begun it already, and it begins once.
    if (!Back && ComputerOnMove() && !Timer1->Enabled()) {
        computer_->Stop();
        BeginComputerTurn();
    }
}
