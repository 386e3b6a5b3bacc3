// The network module: the connection of a network game on Qt Network's
// sockets, loaded only when a game is played over the network.
#include "platform/netdiscovery.h"
#include "platform/netlink.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// What Qt keeps of a side's bytes before the game has read them: a flood
// waits in the system's buffers, not in the game's memory.
constexpr qint64 READ_BUFFER = 16 * 1024;
// How long a closed link may take to send what was sent last.
constexpr int CLOSING_MS = 2000;

// A link over one socket, which it owns until Close. Close and Ended both set closed_, after which
// nothing more is sent, read or told, so the Closed handler runs at most once and not after Close.
class TLink : public TNetLink {
public:
    TLink(QTcpSocket* Socket, TNetHandlers Handlers) : socket_(Socket), handlers_(std::move(Handlers))
    {
        socket_->setReadBufferSize(READ_BUFFER);
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // A socket taken from the server is connected already and does not give this signal, so
        // Connected is called for a guest's own link alone.
        QObject::connect(socket_, &QTcpSocket::connected, socket_, [this] {
            // A guest's socket has none to take the option before it connects.
            socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            if (handlers_.Connected)
                handlers_.Connected(*this);
        });
        QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] { Read(); });
        QObject::connect(socket_, &QTcpSocket::disconnected, socket_, [this] { Ended("the other side closed the connection"); });
        // A break can raise both this signal and disconnected; the first to arrive gives Why, and
        // closed_ stops the other.
        QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_, [this] {
            Ended(socket_->errorString().toStdString());
        });
    }
    ~TLink() override
    {
        if (socket_) {
            // The lambdas hold this link, so they are cut off before abort can call them.
            socket_->disconnect();
            socket_->abort();
            socket_->deleteLater();
        }
    }
    void Send(const std::string& Bytes) override
    {
        if (socket_ && !closed_)
            socket_->write(Bytes.data(), qint64(Bytes.size()));
    }
    void Close() override
    {
        closed_ = true;
        if (!socket_)
            return;
        // What was sent goes first; the socket goes once it has, or after
        // a while to a side that takes nothing.
        QTcpSocket* Socket = socket_;
        // From here the socket looks after itself: destroying the link no longer aborts what is
        // still being sent.
        socket_ = nullptr;
        // Must come before the connect below, which it would otherwise undo.
        Socket->disconnect();
        QObject::connect(Socket, &QTcpSocket::disconnected, Socket, &QObject::deleteLater);
        // The socket is the timer's context, so if it is deleted sooner the timer does not fire. A
        // socket that was not connected gives no disconnected signal, and is deleted here.
        QTimer::singleShot(CLOSING_MS, Socket, [Socket] {
            Socket->abort();
            Socket->deleteLater();
        });
        Socket->disconnectFromHost();
    }
    std::string PeerAddress() const override
    {
        if (!socket_)
            return {};
        // An IPv4 guest of a host listening on both is an IPv4 address.
        bool Four = false;
        const quint32 V4 = socket_->peerAddress().toIPv4Address(&Four);
        return (Four ? QHostAddress(V4) : socket_->peerAddress()).toString().toStdString();
    }

private:
    void Read()
    {
        // Received may close the link, so each round tests again. A piece is at most 16384 bytes:
        // 40000 waiting bytes take three or more calls, cut without regard to what one Send held.
        while (!closed_ && socket_ && socket_->bytesAvailable() > 0) {
            const QByteArray Bytes = socket_->read(READ_BUFFER);
            if (handlers_.Received)
                handlers_.Received(*this, Bytes.toStdString());
        }
    }
    void Ended(const std::string& Why)
    {
        if (closed_)
            return;
        // Set before the handler runs, since that may call Close, which still lets go of the
        // socket.
        closed_ = true;
        if (handlers_.Closed)
            handlers_.Closed(*this, Why);
    }

    // Turns null when the socket is deleted elsewhere: a host's sockets are children of its
    // QTcpServer and go with the listener, even if their links live on.
    QPointer<QTcpSocket> socket_;
    TNetHandlers handlers_;
    bool closed_ = false;
};

class TListener : public TNetListener {
public:
    TListener(std::function<void(std::unique_ptr<TNetLink>)> Guest, TNetHandlers Handlers)
        : guest_(std::move(Guest)), handlers_(std::move(Handlers))
    {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            // One signal may stand for several waiting guests.
            while (QTcpSocket* S = server_.nextPendingConnection())
                guest_(std::make_unique<TLink>(S, handlers_));
        });
    }
    bool Listen(uint16_t Port, std::string& Why)
    {
        if (server_.listen(QHostAddress::Any, Port)) {
            // For Port 0 this is the port the system picked. It is kept because the server reports
            // 0 once closed, and ListenAgain needs the same port.
            port_ = server_.serverPort();
            return true;
        }
        Why = server_.errorString().toStdString();
        return false;
    }
    uint16_t Port() const override { return port_; }
    std::vector<std::string> Addresses() const override
    {
        std::vector<std::string> Out, Loopback;
        for (const QHostAddress& A : QNetworkInterface::allAddresses()) {
            QHostAddress Plain = A;
            // The scope names an interface of this computer, and is kept for link-local addresses,
            // which cannot be reached without one.
            Plain.setScopeId(QString());
            (A.isLoopback() ? Loopback : Out).push_back(A.isLinkLocal() ? A.toString().toStdString() : Plain.toString().toStdString());
        }
        return Out.empty() ? Loopback : Out;
    }
    void StopListening() override { server_.close(); }
    bool ListenAgain(std::string& Why) override { return server_.isListening() || Listen(port_, Why); }

private:
    QTcpServer server_;
    uint16_t port_ = 0;
    std::function<void(std::unique_ptr<TNetLink>)> guest_;
    TNetHandlers handlers_;
};

class TFactory : public TNetFactory {
public:
    std::unique_ptr<TNetListener> Listen(uint16_t Port, std::function<void(std::unique_ptr<TNetLink>)> Guest,
                                         TNetHandlers Handlers, std::string& Why) override
    {
        auto L = std::make_unique<TListener>(std::move(Guest), std::move(Handlers));
        if (!L->Listen(Port, Why))
            return nullptr;
        return L;
    }
    std::unique_ptr<TNetLink> Connect(const std::string& Host, uint16_t Port, TNetHandlers Handlers) override
    {
        auto* Socket = new QTcpSocket();
        // The link comes first, so that its signals are attached before connecting begins. It is
        // returned not yet connected; a failure is told through Closed.
        auto Link = std::make_unique<TLink>(Socket, std::move(Handlers));
        Socket->connectToHost(QString::fromStdString(Host), Port);
        return Link;
    }
    std::unique_ptr<TNetAnnouncement> Announce(const std::string& Name, uint16_t Port) override
    {
        return AnnounceGame(Name, Port);
    }
    std::unique_ptr<TNetBrowser> Browse(std::function<void(const std::vector<TNetGameSeen>&)> Changed) override
    {
        return BrowseGames(std::move(Changed));
    }
};

} // namespace

// C linkage keeps the plain name that NetFactory resolves. The factory is static, so the caller
// must not delete it.
extern "C" Q_DECL_EXPORT TNetFactory* KameneNetFactory()
{
    static TFactory Factory;
    return &Factory;
}
