// libFuzzer entry for what a network game receives: the input, a few bytes
// at a time, is cut into lines within bounds, and its lines go to one side
// of a game (a host or a guest just connected, a host joined and playing,
// or a host or a guest that has a game to go on with, joined and waiting
// to hear how far the other has it), which never crashes, takes nothing after it has refused a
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

TNetSession::TSetup Setup(TNetSession::TRole Role, bool WithGame = false)
{
    TNetSession::TSetup S;
    S.Role = Role;
    S.Code = "ACD-EFG";
    S.RandomBytes = Bytes;
    S.Now = [] { return std::string("2027-01-05T10:20:30Z"); };
    if (WithGame)
        S.Game = [Role] {
            TNetSession::TSetup::TGame G;
            G.Date = "2027-01-05T10:20:30Z";
            G.Seat = Role == TNetSession::TRole::Host ? 0 : 1;
            G.Slots = {3, 4, 5};
            for (char C = 'a'; C <= 'd'; ++C)
                G.Checks.push_back(std::string(CHECK_BYTES, C));
            return std::optional(G);
        };
    return S;
}

bool Printable(const std::string& Text)
{
    for (const char C : Text)
        if (C < ' ' || C > '~')
            return false;
    return true;
}

// Side and a well-behaved Other as far as Side's phase Until: Side goes on
// with the input.
void Joined(TNetSession& Side, TNetSession& Other, TNetSession::TPhase Until)
{
    std::string ToOther = Side.Hello(), ToSide = Other.Hello();
    while (!ToOther.empty() || !ToSide.empty()) {
        std::string NextToSide, NextToOther, Reply;
        for (size_t From = 0; From < ToOther.size(); From = ToOther.find('\n', From) + 1) {
            Other.Receive(ToOther.substr(From, ToOther.find('\n', From) - From), Reply);
            NextToSide += Reply;
        }
        for (size_t From = 0; From < ToSide.size(); From = ToSide.find('\n', From) + 1) {
            Side.Receive(ToSide.substr(From, ToSide.find('\n', From) - From), Reply);
            NextToOther += Reply;
            if (Side.Phase() == Until)
                return;
        }
        ToOther = NextToOther;
        ToSide = NextToSide;
    }
    if (Side.Phase() != Until)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1 || Size > 64 * 1024)
        return -1;
    const std::string_view Text(reinterpret_cast<const char*>(Data) + 1, Size - 1);
    using TRole = TNetSession::TRole;
    const int Mode = Data[0] % 5;
    const TRole Role = Mode == 1 || Mode == 4 ? TRole::Guest : TRole::Host;
    TNetSession Side(Setup(Role, Mode >= 3));
    TNetSession Other(Setup(Role == TRole::Host ? TRole::Guest : TRole::Host, Mode >= 3));
    if (Mode >= 2)
        Joined(Side, Other, Mode == 2 ? TNetSession::TPhase::Playing : TNetSession::TPhase::Resume);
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
