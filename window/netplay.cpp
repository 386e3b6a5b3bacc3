/*
 * Runs one side of a network game on the Qt event loop. Bytes from a link go through Received into
 * that side's frame, whole lines go to its session, and the events that result go out through the
 * handlers; Aim, Push, Ask and Answer go the other way, through the seated session and Send. A
 * host holds guests in joining_ until one gives the right code and moves to seated_, while a
 * guest's own side is seated from the start. Beat drives the timeouts, pings and reconnecting;
 * lostSince_ marks a lost link, and ended_ a game that is over.
 */
#include "window/netplay.h"

#include <QDateTime>
#include <QSysInfo>
#include <QTimer>

#include <chrono>
#include <random>

namespace {

// A steady clock, so a change of the system time neither cuts a wait short nor draws it out. Only
// differences between these values mean anything.
uint64_t NowMs()
{
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Random bytes the system gives: nonces, halves of seeds, join codes.
std::string RandomBytes(size_t Count)
{
    static std::random_device Device;
    std::string Out(Count, '\0');
    for (char& C : Out)
        C = char(Device() & 0xff);
    return Out;
}

std::string FreshCode()
{
    static std::random_device Device;
    // The remainder keeps each draw below N, so N must not be 0.
    return NewJoinCode([](uint32_t N) { return uint32_t(Device() % N); });
}

} // namespace

TNetPlay::TNetPlay(THandlers Handlers, const std::string& Player) : handlers_(std::move(Handlers)), player_(Player)
{
    // The timer belongs to owner_, which is declared after the sides and the listener and so is
    // destroyed before them: no Beat can run on sides already gone.
    beat_ = new QTimer(&owner_);
    beat_->setInterval(int(PING_EVERY_MS));
    QObject::connect(beat_, &QTimer::timeout, &owner_, [this] { Beat(); });
    beat_->start();
}

TNetPlay::~TNetPlay() = default;

// Takes the code and seat as they stand now: a later SetHostSeat does not reach a session already
// made, and a guest still joining keeps the old code when code_ is replaced.
TNetSession::TSetup TNetPlay::Setup(TNetSession::TRole Role) const
{
    TNetSession::TSetup S;
    S.Role = Role;
    S.Code = code_;
    S.Player = player_;
    S.RandomBytes = RandomBytes;
    S.Now = [] { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString(); };
    S.Game = handlers_.Game;
    S.HostSeat = hostSeat_;
    return S;
}

std::unique_ptr<TNetPlay> TNetPlay::Host(uint16_t Port, const std::string& Player, THandlers Handlers, std::string& Why)
{
    TNetFactory* Factory = NetFactory(Why);
    if (!Factory)
        return nullptr;
    std::unique_ptr<TNetPlay> Play(new TNetPlay(std::move(Handlers), Player));
    // Made before Listen, so that no guest can arrive while there is no code.
    Play->code_ = FreshCode();
    TNetPlay* Self = Play.get();
    TNetHandlers H;
    // The handlers hold a bare pointer to the object. Returning the unique_ptr to the caller does
    // not move the object itself, so the pointer stays good while Play lives.
    H.Received = [Self](TNetLink& L, const std::string& Bytes) { Self->Received(L, Bytes); };
    H.Closed = [Self](TNetLink& L, const std::string& W) { Self->Closed(L, W); };
    Play->listener_ = Factory->Listen(Port, [Self](std::unique_ptr<TNetLink> L) { Self->Guest(std::move(L)); }, H, Why);
    if (!Play->listener_)
        return nullptr;
    Play->Announce();
    return Play;
}

std::unique_ptr<TNetPlay> TNetPlay::Join(const std::string& Address, uint16_t Port, const std::string& Code,
                                         const std::string& Player, THandlers Handlers, std::string& Why)
{
    // A malformed code is caught here, before a connection is made and one of the host's tries is
    // spent on it.
    if (PlainCode(Code).empty()) {
        Why = "a join code is six letters and digits, such as ACD-EFG";
        return nullptr;
    }
    TNetFactory* Factory = NetFactory(Why);
    if (!Factory)
        return nullptr;
    std::unique_ptr<TNetPlay> Play(new TNetPlay(std::move(Handlers), Player));
    Play->code_ = Code;
    Play->address_ = Address;
    Play->port_ = Port;
    TNetPlay* Self = Play.get();
    // Kept in a member, because Reconnect passes the same handlers to every new link.
    TNetHandlers& H = Play->linkHandlers_;
    H.Connected = [Self](TNetLink& L) {
        // Reconnect may have seated a newer link since; a late word from an old one must not send
        // a hello.
        if (Self->seated_ && Self->seated_->Link.get() == &L)
            Self->Send(Self->seated_->Session->Hello());
    };
    H.Received = [Self](TNetLink& L, const std::string& Bytes) { Self->Received(L, Bytes); };
    H.Closed = [Self](TNetLink& L, const std::string& W) { Self->Closed(L, W); };
    Play->Reconnect();
    return Play;
}

void TNetPlay::Announce()
{
    std::string Why;
    TNetFactory* Factory = NetFactory(Why);
    const QString User = qEnvironmentVariable("USER", QStringLiteral("kamene"));
    // The announcement is only a help: when none can be made, the game is still hosted and no
    // error is passed on.
    if (Factory && listener_)
        announcement_ = Factory->Announce((User + QLatin1Char('@') + QSysInfo::machineHostName()).toStdString(),
                                          listener_->Port());
}

void TNetPlay::Reconnect()
{
    std::string Why;
    TNetFactory* Factory = NetFactory(Why);
    auto Side = std::make_unique<TSide>();
    // Each link starts the handshake afresh, so it needs a new session. Setup hands it
    // handlers_.Game, through which a game under way can be taken up again.
    Side->Session = std::make_unique<TNetSession>(Setup(TNetSession::TRole::Guest));
    Side->Since = NowMs();
    Side->Link = Factory->Connect(address_, port_, linkHandlers_);
    // The old side is left to the event loop, since one of its calls may still be under way.
    if (seated_)
        Later(std::move(seated_));
    seated_ = std::move(Side);
}

uint16_t TNetPlay::Port() const
{
    return listener_ ? listener_->Port() : 0;
}

std::vector<std::string> TNetPlay::Addresses() const
{
    return listener_ ? listener_->Addresses() : std::vector<std::string>();
}

void TNetPlay::Guest(std::unique_ptr<TNetLink> Link)
{
    // One guest plays; a stranger who comes meanwhile gets nothing of it.
    if ((seated_ && seated_->Live) || joining_.size() >= JOINING_AT_ONCE || ended_) {
        // With JOINING_AT_ONCE at 4, a fifth guest is refused. A seat whose link was lost is not
        // Live, so its guest can come back this way. The word seat tells a returning guest to try
        // again later instead of giving up.
        TNetMessage R;
        R.Kind = TNetMessage::TKind::Refused;
        R.Word = "seat";
        if (handlers_.Told)
            handlers_.Told("refused " + Link->PeerAddress() + ": the seat is taken");
        Link->Send(MessageLine(R));
        Link->Close();
        Later(std::move(Link));
        return;
    }
    auto Side = std::make_unique<TSide>();
    Side->Session = std::make_unique<TNetSession>(Setup(TNetSession::TRole::Host));
    // Beat counts the time allowed for joining from here.
    Side->Since = NowMs();
    Side->Link = std::move(Link);
    Side->Link->Send(Side->Session->Hello());
    joining_.push_back(std::move(Side));
}

// Null means a link held in neither place, already dropped or replaced; Received ignores what such
// a link still brings.
TNetPlay::TSide* TNetPlay::SideOf(TNetLink& Link)
{
    if (seated_ && seated_->Link.get() == &Link)
        return seated_.get();
    for (const std::unique_ptr<TSide>& S : joining_)
        if (S->Link.get() == &Link)
            return S.get();
    return nullptr;
}

// Searches only the joining guests, so it does nothing for the seated link or one already dropped.
// It erases from joining_, which a caller looping over that vector must allow for.
void TNetPlay::Drop(TNetLink& Link)
{
    for (auto It = joining_.begin(); It != joining_.end(); ++It)
        if ((*It)->Link.get() == &Link) {
            (*It)->Link->Close();
            // Not now: the link may be in the middle of telling.
            Later(std::move(*It));
            joining_.erase(It);
            return;
        }
}

void TNetPlay::Later(std::shared_ptr<void> Gone)
{
    // The empty lambda owns Gone, which is destroyed along with it once the event loop has run it.
    // A shared_ptr<void> remembers how to delete what it was made from, so both a TSide and a
    // TNetLink can be passed.
    QTimer::singleShot(0, &owner_, [Gone = std::move(Gone)] {});
}

void TNetPlay::Send(const std::string& Line)
{
    // An empty line means the session has nothing to send. A line for a lost link is dropped, not
    // queued.
    if (seated_ && seated_->Live && !Line.empty())
        seated_->Link->Send(Line);
}

void TNetPlay::Received(TNetLink& Link, const std::string& Bytes)
{
    TSide* Side = SideOf(Link);
    if (!Side || ended_)
        return;
    bool Seated = Side == seated_.get();
    // Bad framing from the seated side ends the game; from a joining guest it costs only that
    // guest's link.
    if (!Side->Frame.Feed(Bytes, NowMs())) {
        if (Seated)
            return End(Side->Frame.Error());
        if (handlers_.Told)
            handlers_.Told("refused " + Link.PeerAddress() + ": " + Side->Frame.Error());
        return Drop(Link);
    }
    std::string Line, Reply;
    // One piece of bytes may hold several lines or part of one; an unfinished line waits in Frame
    // for the next call.
    while (Side->Frame.Next(Line)) {
        const TNetSession::TEvent E = Side->Session->Receive(Line, Reply);
        // Sent before the event is acted on, so that a refusal goes out before Drop closes the
        // link.
        Link.Send(Reply);
        using TKind = TNetSession::TEvent::TKind;
        if (!Seated) {
            if (E.Kind == TKind::Failed || E.Kind == TKind::Refused || E.Kind == TKind::Left) {
                // Wrong codes are counted over all guests together: four leave the code standing,
                // and the fifth, whoever sends it, replaces it and starts the count at 0.
                if (E.Kind == TKind::Refused && ++wrongTries_ >= TRIES_PER_CODE) {
                    // Guessing is bounded: a code that has had its tries is
                    // spent, and the host is told the new one.
                    // Guests still joining had the spent code: let go.
                    wrongTries_ = 0;
                    code_ = FreshCode();
                    // Gathered first, because Drop erases from joining_ and would upset a loop
                    // over it. Side is left out: it is dropped last, after its own refusal is
                    // told.
                    std::vector<TNetLink*> Others;
                    for (const std::unique_ptr<TSide>& S : joining_)
                        if (S.get() != Side)
                            Others.push_back(S->Link.get());
                    for (TNetLink* Other : Others) {
                        if (handlers_.Told)
                            handlers_.Told("refused " + Other->PeerAddress() + ": the code it joins with is spent");
                        Drop(*Other);
                    }
                    if (handlers_.Told)
                        handlers_.Told("a wrong code " + std::to_string(TRIES_PER_CODE) + " times: the code is now " + code_);
                }
                if (handlers_.Told)
                    handlers_.Told("refused " + Link.PeerAddress() + ": "
                                   + (E.Kind == TKind::Refused ? std::string("a wrong code") : E.Error));
                return Drop(Link);
            }
            if (Side->Session->Phase() == TNetSession::TPhase::Seed
                || Side->Session->Phase() == TNetSession::TPhase::Resume) {
                // The code was right: this guest is the one (the one whose
                // link was lost, should it have been), and the host listens
                // no more.
                for (auto It = joining_.begin(); It != joining_.end(); ++It)
                    if (It->get() == Side) {
                        if (seated_)
                            Later(std::move(seated_));
                        // Only the pointer moves, not the TSide, so Side and Link stay good for
                        // the lines still to be read.
                        seated_ = std::move(*It);
                        joining_.erase(It);
                        break;
                    }
                listener_->StopListening();
                announcement_.reset();
                for (const std::unique_ptr<TSide>& S : joining_)
                    S->Link->Close();
                for (std::unique_ptr<TSide>& S : joining_)
                    Later(std::move(S));
                joining_.clear();
                Seated = true;
            }
            // Nothing of the handshake so far goes to the window; lines that follow the seating
            // one in the same bytes reach the switch below.
            continue;
        }
        switch (E.Kind) {
        case TKind::Ready:
            began_ = true;
            // Zero means the link is found, so a later loss gets the full LOST_FOR_MS again.
            lostSince_ = 0;
            if (handlers_.Ready)
                handlers_.Ready();
            break;
        case TKind::Resumed:
            began_ = true;
            lostSince_ = 0;
            if (handlers_.Resumed)
                handlers_.Resumed(E.Turn);
            break;
        case TKind::Aim:
            if (handlers_.Aimed)
                handlers_.Aimed(E.Slot);
            break;
        case TKind::Push:
            if (handlers_.Pushed)
                handlers_.Pushed(E);
            break;
        case TKind::Left: return End("the other side left the game");
        // For a returning guest, Lost only closes this link and puts off the next try by RETRY_MS:
        // lostSince_ is already set, so the window is not told twice and the time limit runs on.
        case TKind::Refused:
            // Strangers fill the host's joining seats: the next try may
            // find one free.
            if (lostSince_ && E.Word == "seat")
                return Lost("the host still holds the link that was lost");
            return End(E.Word == "code" ? "the host refused the code" : "the host has its guest already");
        case TKind::Failed: return End(E.Error);
        case TKind::TakeBackAsked:
            if (handlers_.TakeBackAsked)
                handlers_.TakeBackAsked(E.Turn);
            break;
        case TKind::TakeBackAnswered:
            if (handlers_.TakeBackAnswered)
                handlers_.TakeBackAnswered(E.Yes, E.Turn);
            break;
        case TKind::NewGameAsked:
            if (handlers_.NewGameAsked)
                handlers_.NewGameAsked();
            break;
        case TKind::NewGameAnswered:
            if (handlers_.NewGameAnswered)
                handlers_.NewGameAnswered(E.Yes);
            break;
        default: break;
        }
        // A handler may have ended the game, as when Pushed calls Agrees and the positions differ;
        // the remaining lines are then left unread.
        if (ended_)
            return;
    }
}

void TNetPlay::Closed(TNetLink& Link, const std::string& Why)
{
    if (seated_ && seated_->Link.get() == &Link)
        return Lost(Why);
    Drop(Link);
}

void TNetPlay::Lost(const std::string& Why)
{
    if (ended_)
        return;
    // A game that never began has nothing to go on with.
    if (!began_)
        return End("the connection is lost: " + Why);
    if (seated_ && seated_->Live) {
        // Cleared before Close, so nothing more is sent on this link and a further call here does
        // not close it again.
        seated_->Live = false;
        seated_->Link->Close();
    }
    // One loss can bring several calls, one for each failed try. Only the first sets the time and
    // the reason and tells the window, so failed tries do not lengthen the wait.
    if (!lostSince_) {
        lostSince_ = NowMs();
        lostWhy_ = Why;
        if (handlers_.Lost)
            handlers_.Lost(Why);
        // The window may have left the game from within its Lost handler.
        if (ended_)
            return;
    }
    // The host opens its port again and waits; a guest, which has no listener, is due to connect
    // again RETRY_MS from now, at the next Beat after that.
    if (listener_) {
        std::string Failed;
        if (!listener_->ListenAgain(Failed))
            return End("the port cannot be listened on again: " + Failed);
        // Seating the guest took the announcement down; on a repeated loss it may still be up.
        if (!announcement_)
            Announce();
    } else {
        nextTry_ = NowMs() + RETRY_MS;
    }
}

void TNetPlay::Beat()
{
    // The joining guests are walked from the last to the first: Drop erases the one at K, and the
    // lower indexes stay good.
    const uint64_t Now = NowMs();
    // A guest has as long to join as a link may be silent.
    for (size_t K = joining_.size(); K-- > 0;)
        if (Now >= joining_[K]->Since + SILENT_MS)
            Drop(*joining_[K]->Link);
    if (!seated_ || ended_)
        return;
    // Tested before Live, so a new link that has not yet resumed the game is still held to the
    // limit: a loss at 10000 ms ends the game at the first beat from 310000 ms on.
    if (lostSince_ && Now >= lostSince_ + LOST_FOR_MS)
        return End("the connection is lost for good: " + lostWhy_);
    if (!seated_->Live) {
        // Reconnect seats a side that is Live at once, so no other try starts until that link
        // closes, is refused or falls silent.
        if (!listener_ && Now >= nextTry_)
            Reconnect();
        return;
    }
    // Since gives a new link SILENT_MS of grace before its silence counts.
    if (Now >= seated_->Since + SILENT_MS && seated_->Frame.Silent(Now))
        return Lost("nothing has come from the other side for " + std::to_string(SILENT_MS / 1000) + " s");
    Send(seated_->Session->Ping());
}

void TNetPlay::End(const std::string& Why)
{
    if (ended_)
        return;
    // Set before anything else, because the closing and the handler below may lead back here; the
    // second call then returns at once, and Ended is called only once.
    ended_ = true;
    beat_->stop();
    // The other side ends too, and does not wait for this one to come back.
    if (seated_ && seated_->Live) {
        seated_->Link->Send(seated_->Session->Leave());
        seated_->Link->Close();
    }
    if (listener_)
        listener_->StopListening();
    announcement_.reset();
    // Told last, when the timer, link and listener are stopped. The seated side is kept, so
    // Session still answers within the handler.
    if (handlers_.Ended)
        handlers_.Ended(Why);
}

void TNetPlay::Aim(int32_t Slot)
{
    if (Session() && !ended_)
        Send(seated_->Session->Aim(Slot));
}

void TNetPlay::Push(int32_t Slot, const TPosition& After)
{
    // Not refused while the link is lost: the session takes the push all the same, and Send drops
    // the line if the seat is not Live.
    if (Session() && !ended_)
        Send(seated_->Session->Push(Slot, After));
}

bool TNetPlay::Agrees(const TNetSession::TEvent& Push, const TPosition& After)
{
    if (!seated_ || ended_)
        return false;
    std::string Why;
    // When the positions differ, End and its Ended handler have already run by the time the caller
    // sees false.
    if (seated_->Session->Agrees(Push, After, Why))
        return true;
    End(Why);
    return false;
}

void TNetPlay::SetTurns(int64_t Turns)
{
    // Works during a lost link and after the end too, since it touches only the session and sends
    // no line.
    if (seated_)
        seated_->Session->SetTurns(Turns);
}

bool TNetPlay::Ask(TNetMessage::TKind What)
{
    // Refused while the link is lost, where Send would drop the question unnoticed. True means the
    // session made a line, not that the other side has it.
    if (!Session() || ended_ || lostSince_)
        return false;
    const std::string Line = seated_->Session->Ask(What);
    Send(Line);
    return !Line.empty();
}

bool TNetPlay::Answer(TNetMessage::TKind What, bool Yes)
{
    // Bound by the same rule as Ask; an empty line from the session means there is nothing it can
    // answer now.
    if (!Session() || ended_ || lostSince_)
        return false;
    const std::string Line = seated_->Session->Answer(What, Yes);
    Send(Line);
    return !Line.empty();
}

void TNetPlay::Leave()
{
    // Leaving also comes back to the window through Ended, with these words; once the game is over
    // it does nothing.
    End("this side left the game");
}
