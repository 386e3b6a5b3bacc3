/*
 * Announces a game to the Avahi daemon and lists the games that others announce, each service
 * lasting as long as its object. Both kinds of object own a TClient, which runs Avahi's event loop
 * on its own thread and goes before the state its callbacks use. One event leads to the next
 * there: client running, browse, resolve, tell. The list then crosses to the main thread as a
 * queued call with its own copy.
 */
#include "platform/netdiscovery.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/thread-watch.h>

#include <net/if.h>

#include <map>
#include <memory>
#include <tuple>

namespace {

// Publishing and browsing both use this type; changed in one place alone, games would no longer
// find each other.
constexpr const char* SERVICE = "_kamene._tcp";

// A client of the daemon on a thread of Avahi's own, where every callback
// runs; what the program is told goes to its main thread.
class TClient {
public:
    // Null when the daemon cannot be reached.
    static std::unique_ptr<TClient> Make(AvahiClientCallback Callback, void* Data)
    {
        // make_unique cannot reach the private constructor. On an early return below, the
        // destructor frees what was made so far, testing each handle for null.
        std::unique_ptr<TClient> C(new TClient);
        C->poll_ = avahi_threaded_poll_new();
        if (!C->poll_)
            return nullptr;
        int Error = 0;
        // Without AVAHI_CLIENT_NO_FAIL: no daemon, no client.
        C->client_ = avahi_client_new(avahi_threaded_poll_get(C->poll_), AvahiClientFlags(0), Callback, Data, &Error);
        // The client is made before the thread starts, so making it needs no lock.
        // avahi_client_new already calls Callback from inside, while the owner's client_ is still
        // null; callbacks therefore use the AvahiClient they are given.
        if (!C->client_ || avahi_threaded_poll_start(C->poll_) < 0)
            return nullptr;
        return C;
    }
    ~TClient()
    {
        // The thread first: no callback runs while the rest goes.
        if (poll_)
            avahi_threaded_poll_stop(poll_);
        // This also frees the entry groups and browsers made on the client, so their owners do not
        // free them. It must come before the poll that the client is attached to.
        if (client_)
            avahi_client_free(client_);
        if (poll_)
            avahi_threaded_poll_free(poll_);
    }
    AvahiClient* Client() const { return client_; }
    // Needed around a client call from outside Avahi's thread. Callbacks run with the lock held
    // already and must not take it.
    void Lock() { avahi_threaded_poll_lock(poll_); }
    void Unlock() { avahi_threaded_poll_unlock(poll_); }

private:
    TClient() = default;
    AvahiThreadedPoll* poll_ = nullptr;
    AvahiClient* client_ = nullptr;
};

class TAnnouncement : public TNetAnnouncement {
public:
    TAnnouncement(const std::string& Name, uint16_t Port) : port_(Port)
    {
        // Copied with Avahi's allocator, since a later name comes from Avahi and both are freed by
        // avahi_free.
        name_ = avahi_strdup(Name.c_str());
    }
    ~TAnnouncement() override
    {
        // Callbacks read name_, so the client and its thread go before it is freed.
        client_.reset();
        avahi_free(name_);
    }
    bool Start()
    {
        client_ = TClient::Make(&TAnnouncement::ClientChanged, this);
        return client_ != nullptr;
    }

private:
    static void ClientChanged(AvahiClient* Client, AvahiClientState State, void* Data)
    {
        auto* Self = static_cast<TAnnouncement*>(Data);
        // While the host's own name is being registered or collides, the group is emptied; the
        // next running state then finds it empty and adds the service again.
        if (State == AVAHI_CLIENT_S_RUNNING)
            Self->Publish(Client);
        else if (State == AVAHI_CLIENT_S_COLLISION || State == AVAHI_CLIENT_S_REGISTERING)
            if (Self->group_)
                avahi_entry_group_reset(Self->group_);
    }
    static void GroupChanged(AvahiEntryGroup* Group, AvahiEntryGroupState State, void* Data)
    {
        auto* Self = static_cast<TAnnouncement*>(Data);
        if (State != AVAHI_ENTRY_GROUP_COLLISION)
            return;
        // Another game on the network has the name: the next free one.
        char* Other = avahi_alternative_service_name(Self->name_);
        // Other is made from the old name, which is therefore freed after it: "Game" becomes "Game
        // #2", then "Game #3".
        avahi_free(Self->name_);
        Self->name_ = Other;
        // Without the reset, Publish would return at its test for an empty group.
        avahi_entry_group_reset(Group);
        Self->Publish(avahi_entry_group_get_client(Group));
    }
    void Publish(AvahiClient* Client)
    {
        if (!group_)
            group_ = avahi_entry_group_new(Client, &TAnnouncement::GroupChanged, this);
        if (!group_ || !avahi_entry_group_is_empty(group_))
            return;
        // Offered on every interface and over both protocols. The null after "version=1" ends the
        // list of text records, and nothing is announced before the commit.
        if (avahi_entry_group_add_service(group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0), name_, SERVICE,
                                          nullptr, nullptr, port_, "version=1", nullptr)
            == 0)
            avahi_entry_group_commit(group_);
    }

    char* name_ = nullptr;
    uint16_t port_;
    AvahiEntryGroup* group_ = nullptr;
    std::unique_ptr<TClient> client_;
};

class TBrowser : public TNetBrowser {
public:
    explicit TBrowser(std::function<void(const std::vector<TNetGameSeen>&)> Changed)
        : told_(std::make_shared<std::function<void(const std::vector<TNetGameSeen>&)>>(std::move(Changed)))
    {
    }
    ~TBrowser() override
    {
        client_.reset();
        // Calls still queued for the main thread hold weak pointers to the handler; from here on
        // they find it gone and do nothing.
        told_.reset();
    }
    bool Start()
    {
        client_ = TClient::Make(&TBrowser::ClientChanged, this);
        if (!client_)
            return false;
        // The thread runs by now, hence the lock. The client's callback may have begun browsing
        // already; browser_ is then set and this second Browse does nothing.
        client_->Lock();
        Browse(client_->Client());
        client_->Unlock();
        return true;
    }

private:
    // One announcement as the daemon tells it: on an interface, over IPv4
    // or IPv6, by name.
    using TKey = std::tuple<AvahiIfIndex, AvahiProtocol, std::string>;

    static void ClientChanged(AvahiClient* Client, AvahiClientState State, void* Data)
    {
        auto* Self = static_cast<TBrowser*>(Data);
        if (State == AVAHI_CLIENT_S_RUNNING)
            Self->Browse(Client);
        else if (State == AVAHI_CLIENT_FAILURE) {
            // A lost daemon reports no removals, so the list is emptied here and told as empty.
            Self->seen_.clear();
            Self->Tell();
        }
    }
    void Browse(AvahiClient* Client)
    {
        if (!browser_ && Client)
            browser_ = avahi_service_browser_new(Client, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, SERVICE, nullptr,
                                                 AvahiLookupFlags(0), &TBrowser::Browsed, this);
    }
    static void Browsed(AvahiServiceBrowser* Browser, AvahiIfIndex Interface, AvahiProtocol Protocol,
                        AvahiBrowserEvent Event, const char* Name, const char* Type, const char* Domain,
                        AvahiLookupResultFlags, void* Data)
    {
        auto* Self = static_cast<TBrowser*>(Data);
        // A new name has no address yet and is told once Resolved has one. The resolver is not
        // kept, because Resolved frees it whether or not it found anything. Removing what was
        // never resolved erases nothing and tells nothing.
        if (Event == AVAHI_BROWSER_NEW)
            avahi_service_resolver_new(avahi_service_browser_get_client(Browser), Interface, Protocol, Name, Type,
                                       Domain, AVAHI_PROTO_UNSPEC, AvahiLookupFlags(0), &TBrowser::Resolved, Self);
        else if (Event == AVAHI_BROWSER_REMOVE && Self->seen_.erase({Interface, Protocol, Name}))
            Self->Tell();
    }
    static void Resolved(AvahiServiceResolver* Resolver, AvahiIfIndex Interface, AvahiProtocol Protocol,
                         AvahiResolverEvent Event, const char* Name, const char*, const char*, const char*,
                         const AvahiAddress* Address, uint16_t Port, AvahiStringList*, AvahiLookupResultFlags,
                         void* Data)
    {
        auto* Self = static_cast<TBrowser*>(Data);
        if (Event == AVAHI_RESOLVER_FOUND && Address) {
            char Text[AVAHI_ADDRESS_STR_MAX] = {};
            avahi_address_snprint(Text, sizeof Text, Address);
            std::string Where = Text;
            if (Address->proto == AVAHI_PROTO_INET6) {
                // A link-local address is reached through its interface.
                char Interface_[IF_NAMESIZE] = {};
                if (Where.rfind("fe80:", 0) == 0 && if_indextoname(unsigned(Interface), Interface_))
                    Where += std::string("%") + Interface_;
                Where = "[" + Where + "]";
            }
            // The key holds interface and protocol too, so a game that loses one of its routes
            // stays listed by the others.
            Self->seen_[{Interface, Protocol, Name}] = {Name, Where + ":" + std::to_string(Port)};
            Self->Tell();
        }
        avahi_service_resolver_free(Resolver);
    }
    // Each game once, by name: over IPv4 where it is announced over both.
    void Tell()
    {
        // An IPv6 entry fills a name not yet there; an IPv4 entry replaces what is there. A game
        // seen on interface 2 over both and on interface 3 over IPv6 keeps interface 2's IPv4
        // entry. Of several IPv4 entries the last in key order wins.
        std::map<std::string, TNetGameSeen> ByName;
        for (const auto& [Key, Game] : seen_) {
            auto It = ByName.find(Game.Name);
            if (It == ByName.end() || std::get<1>(Key) == AVAHI_PROTO_INET)
                ByName[Game.Name] = Game;
        }
        std::vector<TNetGameSeen> Games;
        for (auto& [Name, Game] : ByName)
            Games.push_back(std::move(Game));
        std::weak_ptr<std::function<void(const std::vector<TNetGameSeen>&)>> Told = told_;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [Told, Games] {
                if (const auto T = Told.lock())
                    (*T)(Games);
            },
            Qt::QueuedConnection);
    }

    std::shared_ptr<std::function<void(const std::vector<TNetGameSeen>&)>> told_;
    AvahiServiceBrowser* browser_ = nullptr;
    std::map<TKey, TNetGameSeen> seen_;
    std::unique_ptr<TClient> client_;
};

} // namespace

std::unique_ptr<TNetAnnouncement> AnnounceGame(const std::string& Name, uint16_t Port)
{
    auto A = std::make_unique<TAnnouncement>(Name, Port);
    if (!A->Start())
        return nullptr;
    return A;
}

std::unique_ptr<TNetBrowser> BrowseGames(std::function<void(const std::vector<TNetGameSeen>&)> Changed)
{
    auto B = std::make_unique<TBrowser>(std::move(Changed));
    if (!B->Start())
        return nullptr;
    return B;
}
