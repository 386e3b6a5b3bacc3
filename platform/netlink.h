// The connection of a network game: a listening host and the links it
// takes, or a guest's link to a host. Made by the network module, loaded
// the first time a game is played over the network, so that a game that is
// not costs nothing of it. Bytes go as they are; what they say is the
// caller's (game/netframe, game/netsession).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TNetLink {
public:
    virtual ~TNetLink() = default;
    virtual void Send(const std::string& Bytes) = 0;
    // Ends the connection; no handler is called for it after.
    virtual void Close() = 0;
    // The other side's address, as a person reads it.
    virtual std::string PeerAddress() const = 0;
};

// What a link tells. Each handler may end the link (Close), but not
// destroy it; destroy it later (a queued call).
struct TNetHandlers {
    // A guest's link is made.
    std::function<void(TNetLink&)> Connected;
    std::function<void(TNetLink&, const std::string& Bytes)> Received;
    // The other side closed it, or it failed (Why says how).
    std::function<void(TNetLink&, const std::string& Why)> Closed;
};

class TNetListener {
public:
    virtual ~TNetListener() = default;
    virtual uint16_t Port() const = 0;
    // The addresses this computer may be reached at, IPv4 and IPv6, the
    // loopback's only where it has no other.
    virtual std::vector<std::string> Addresses() const = 0;
    // Takes no more guests; the links taken stay.
    virtual void StopListening() = 0;
    // Takes guests again, on the same port; false, with Why, when it cannot.
    virtual bool ListenAgain(std::string& Why) = 0;
};

// A game hosted on the local network, as DNS-SD announces it: the name it
// is announced as, and where to join it, as --join takes it.
struct TNetGameSeen {
    std::string Name;
    std::string Address;
};
// An announcement while it lives; the games seen while it lives.
class TNetAnnouncement {
public:
    virtual ~TNetAnnouncement() = default;
};
class TNetBrowser {
public:
    virtual ~TNetBrowser() = default;
};

// What the module makes.
class TNetFactory {
public:
    virtual ~TNetFactory() = default;
    // Listens on Port (0: one the system picks) on every address; each
    // guest that connects is handed over with Handlers attached. Null, with
    // Why, when the port cannot be had.
    virtual std::unique_ptr<TNetListener> Listen(uint16_t Port, std::function<void(std::unique_ptr<TNetLink>)> Guest,
                                                 TNetHandlers Handlers, std::string& Why)
        = 0;
    // Connects to Host (a name, an IPv4 or an IPv6 address) at Port.
    virtual std::unique_ptr<TNetLink> Connect(const std::string& Host, uint16_t Port, TNetHandlers Handlers) = 0;
    // Announces a game at Port on the local network (DNS-SD, _kamene._tcp)
    // as Name; null where the system's Avahi daemon is not running.
    virtual std::unique_ptr<TNetAnnouncement> Announce(const std::string& Name, uint16_t Port) = 0;
    // The games announced there, all of them each time one comes or goes
    // (told on the program's main thread); null without the daemon.
    virtual std::unique_ptr<TNetBrowser> Browse(std::function<void(const std::vector<TNetGameSeen>&)> Changed) = 0;
};

// The module's factory, loaded at the first call; null, with Why, when the
// module cannot be loaded.
TNetFactory* NetFactory(std::string& Why);
