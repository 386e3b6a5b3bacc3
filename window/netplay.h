// A game over the network, as the window plays it: hosting (a port, a join
// code, the guests that try it) or joining, the session with the other
// side and its heartbeat. It sends what this side does and tells the
// window what the other side did; what either does to the game is the
// window's.
#pragma once

#include "game/netframe.h"
#include "game/netsession.h"
#include "platform/netlink.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTimer;

class TNetPlay {
public:
    struct THandlers {
        // The seed is made: a game begins (again, after a new game agreed).
        std::function<void()> Ready;
        std::function<void(int32_t Slot)> Aimed;
        std::function<void(const TNetSession::TEvent& Push)> Pushed;
        // The other side asks for a take-back (of its last push, asked at
        // Turns turns) or a new game, or answers what this side asked.
        std::function<void(int64_t Turns)> TakeBackAsked;
        std::function<void(bool Yes, int64_t Turns)> TakeBackAnswered;
        std::function<void()> NewGameAsked;
        std::function<void(bool Yes)> NewGameAnswered;
        // A guest was refused, or a code had all its tries and is new.
        std::function<void(const std::string& What)> Told;
        // Over for good: the other side left, the link was lost for good,
        // or a line broke the rules. Why says which, as a person reads it.
        std::function<void(const std::string& Why)> Ended;
        // The game to go on with, as it stands, should the other side have
        // it too (the link is found again, or a kept game taken up); none
        // for a new game.
        std::function<std::optional<TNetSession::TSetup::TGame>()> Game;
        // The link is lost: the game waits while the guest connects again.
        std::function<void(const std::string& Why)> Lost;
        // The game goes on, at Turns turns: a side that has more takes them
        // back (a take-back whose answer was lost).
        std::function<void(int64_t Turns)> Resumed;
    };
    // Wrong codes one code takes before it is replaced by a new one.
    static constexpr int32_t TRIES_PER_CODE = 5;
    // Guests that may be joining at once, each until its hello is due.
    static constexpr size_t JOINING_AT_ONCE = 4;
    // A lost link: the guest connects again this often, for this long,
    // while the host listens again on its port.
    static constexpr uint64_t RETRY_MS = 2000;
    static constexpr uint64_t LOST_FOR_MS = 5 * 60 * 1000;

    // Not to be destroyed within one of its own handlers (a queued call
    // does it).
    // Hosts a game for Player (who plays this side) on Port (0: any).
    // Null, with Why, when the port or the network cannot be had.
    static std::unique_ptr<TNetPlay> Host(uint16_t Port, const std::string& Player, THandlers Handlers, std::string& Why);
    static std::unique_ptr<TNetPlay> Join(const std::string& Address, uint16_t Port, const std::string& Code,
                                          const std::string& Player, THandlers Handlers, std::string& Why);
    ~TNetPlay();
    // Hosting, before any guest: the seat the host plays (0: player 1, as
    // it does unless told).
    void SetHostSeat(int32_t Seat) { hostSeat_ = Seat; }

    // Hosting: where the game can be reached and the code to join it.
    uint16_t Port() const;
    std::vector<std::string> Addresses() const;
    const std::string& Code() const { return code_; }

    // The seated session (the guest's, or the host's once its guest is in).
    const TNetSession* Session() const { return seated_ ? seated_->Session.get() : nullptr; }
    // What this side does.
    void Aim(int32_t Slot);
    void Push(int32_t Slot, const TPosition& After);
    // Whether the other side's push comes to After here; if not, it is over.
    bool Agrees(const TNetSession::TEvent& Push, const TPosition& After);
    // The game stands at Turns turns (a take-back both agreed on).
    void SetTurns(int64_t Turns);
    // What this side asks of the other, and answers it; false where it
    // cannot now (asked already, or the link is lost and the question with
    // it).
    bool Ask(TNetMessage::TKind What);
    bool Answer(TNetMessage::TKind What, bool Yes);
    // Whether the link is lost and being found again.
    bool LinkLost() const { return lostSince_ != 0; }
    void Leave();

private:
    struct TSide {
        std::unique_ptr<TNetLink> Link;
        std::unique_ptr<TNetSession> Session;
        TNetFrame Frame;
        uint64_t Since = 0;
        // Until its link is closed or lost.
        bool Live = true;
    };
    TNetPlay(THandlers Handlers, const std::string& Player);
    TNetSession::TSetup Setup(TNetSession::TRole Role) const;
    void Guest(std::unique_ptr<TNetLink> Link);
    void Received(TNetLink& Link, const std::string& Bytes);
    void Closed(TNetLink& Link, const std::string& Why);
    void Beat();
    // The seated link is lost: the game waits for it to be found again.
    void Lost(const std::string& Why);
    void Reconnect();
    // The hosted game is announced on the local network while it listens.
    void Announce();
    void End(const std::string& Why);
    // Drops a joining guest (later: it may be in the middle of a call).
    void Drop(TNetLink& Link);
    // Gone is destroyed once the call that holds it has returned.
    void Later(std::shared_ptr<void> Gone);
    TSide* SideOf(TNetLink& Link);
    void Send(const std::string& Line);

    THandlers handlers_;
    std::string player_;
    int32_t hostSeat_ = 0;
    std::string code_;
    int32_t wrongTries_ = 0;
    std::unique_ptr<TNetListener> listener_;
    std::unique_ptr<TNetAnnouncement> announcement_;
    std::vector<std::unique_ptr<TSide>> joining_;
    std::unique_ptr<TSide> seated_;
    QTimer* beat_ = nullptr;
    QObject owner_;
    bool ended_ = false;
    // A game has begun (or gone on): a lost link is found again.
    bool began_ = false;
    uint64_t lostSince_ = 0, nextTry_ = 0;
    std::string lostWhy_;
    // The guest's way to its host.
    std::string address_;
    uint16_t port_ = 0;
    TNetHandlers linkHandlers_;
};
