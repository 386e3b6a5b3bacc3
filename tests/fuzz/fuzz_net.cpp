// libFuzzer entry for what a network game receives: the input, a few bytes
// at a time, is cut into lines within bounds, and its lines go to one side
// of a game (a host or a guest just connected, or a host joined
// and playing), which never crashes, takes nothing after it has refused a
// line, and says why in words with every control byte escaped. A message
// it reads is written back as the same line.
#include "game/netframe.h"
#include "game/netsession.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string Bytes(size_t Count)
{
    return std::string(Count, '\x5a');
}

TNetSession::TSetup Setup(TNetSession::TRole Role)
{
    TNetSession::TSetup S;
    S.Role = Role;
    S.Code = "ACD-EFG";
    S.RandomBytes = Bytes;
    S.Now = [] { return std::string("2027-01-05T10:20:30Z"); };
    return S;
}

bool Printable(const std::string& Text)
{
    for (const char C : Text)
        if (C < ' ' || C > '~')
            return false;
    return true;
}

// Host and guest as far as the game: the host goes on with the input.
void Joined(TNetSession& Host)
{
    TNetSession Guest(Setup(TNetSession::TRole::Guest));
    std::string ToGuest = Host.Hello(), ToHost = Guest.Hello();
    while (!ToGuest.empty() || !ToHost.empty()) {
        std::string NextToHost, NextToGuest, Reply;
        for (size_t From = 0; From < ToGuest.size(); From = ToGuest.find('\n', From) + 1) {
            Guest.Receive(ToGuest.substr(From, ToGuest.find('\n', From) - From), Reply);
            NextToHost += Reply;
        }
        for (size_t From = 0; From < ToHost.size(); From = ToHost.find('\n', From) + 1) {
            Host.Receive(ToHost.substr(From, ToHost.find('\n', From) - From), Reply);
            NextToGuest += Reply;
        }
        ToGuest = NextToGuest;
        ToHost = NextToHost;
    }
    if (Host.Phase() != TNetSession::TPhase::Playing)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1 || Size > 64 * 1024)
        return -1;
    const std::string_view Text(reinterpret_cast<const char*>(Data) + 1, Size - 1);
    TNetSession Side(Setup(Data[0] % 3 == 1 ? TNetSession::TRole::Guest : TNetSession::TRole::Host));
    if (Data[0] % 3 == 2)
        Joined(Side);
    else
        Side.Hello();
    bool Over = false;
    TNetFrame Frame;
    std::string Line;
    // Seven bytes each tenth of a second: floods and slow lines alike.
    for (size_t From = 0; From < Text.size() && Frame.Feed(Text.substr(From, 7), From / 7 * 100); From += 7)
        while (Frame.Next(Line)) {
            TNetMessage M;
            std::string Error;
            if (Line.size() > MAX_LINE)
                std::abort();
            if (ParseMessage(Line, M, Error) && MessageLine(M) != Line + "\n")
                std::abort();
            std::string Reply;
            const TNetSession::TEvent E = Side.Receive(Line, Reply);
            if (Over && (E.Kind != TNetSession::TEvent::TKind::Failed || !Reply.empty()))
                std::abort();
            if (E.Kind == TNetSession::TEvent::TKind::Failed && (E.Error.empty() || !Printable(E.Error)))
                std::abort();
            if (Reply.size() > 4 * (MAX_LINE + 1))
                std::abort();
            Over = Side.Phase() == TNetSession::TPhase::Over;
        }
    if (!Frame.Error().empty() && !Printable(Frame.Error()))
        std::abort();
    return 0;
}
