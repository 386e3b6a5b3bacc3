/*
 * Turns a network message into one line of text and back, and makes the short check by which two
 * sides compare positions. KINDS_OF gives both directions the name of each kind, and ParseMessage
 * also takes the number of words from it. ParseMessage then checks each word by its kind before it
 * fills the message, while MessageLine writes the fields in the same order without checking them.
 * A change to one of the two switches therefore needs the same change in the other.
 */
#include "game/netmessage.h"

#include "game/linewords.h"
#include "game/players.h"
#include "game/sha256.h"

#include <algorithm>

namespace {

constexpr std::string_view MAGIC = "kamene-net";
// No message has more words.
constexpr size_t MOST_WORDS = 4;

struct TKindName {
    TNetMessage::TKind Kind;
    std::string_view Name;
    // The words after the name.
    size_t Words;
};
// Each kind needs a row here, since NameOf uses what it finds without checking for the end of the
// table. Words has to match what both switches read and write, and may not exceed MOST_WORDS less
// the name.
constexpr TKindName KINDS_OF[] = {
    {TNetMessage::TKind::Hello, MAGIC, 2},
    {TNetMessage::TKind::Join, "join", 2},
    {TNetMessage::TKind::Welcome, "welcome", 3},
    {TNetMessage::TKind::Refused, "refused", 1},
    {TNetMessage::TKind::Commit, "commit", 2},
    {TNetMessage::TKind::Reveal, "reveal", 1},
    {TNetMessage::TKind::Resume, "resume", 3},
    {TNetMessage::TKind::Aim, "aim", 1},
    {TNetMessage::TKind::Push, "push", 3},
    {TNetMessage::TKind::TakeBack, "takeback", 2},
    {TNetMessage::TKind::NewGame, "newgame", 1},
    {TNetMessage::TKind::Ping, "ping", 0},
    {TNetMessage::TKind::Pong, "pong", 0},
    {TNetMessage::TKind::Leave, "leave", 0},
};

// The order is that of TNetMessage::TAnswer: ParseMessage casts the index found here to the
// answer, and MessageLine uses the answer as the index.
constexpr std::string_view ANSWERS[] = {"ask", "yes", "no"};
// Why a host refuses: the code was wrong, the seat is taken, the code has
// had all its tries.
constexpr std::string_view REFUSALS[] = {"code", "seat", "tries"};

const TKindName& NameOf(TNetMessage::TKind Kind)
{
    return *std::find_if(
        std::begin(KINDS_OF), std::end(KINDS_OF), [Kind](const TKindName& K) { return K.Kind == Kind; });
}

// A whole number 0 ... High.
bool Number(std::string_view Word, int64_t High, int64_t& Out)
{
    // Twelve digits hold the largest bound used here, 999999999999. A word such as 007 is refused
    // for its leading zeros, so a number has one spelling only.
    return WholeNumber(Word, 12, Out) && Out <= High;
}

} // namespace

// Compares the word with SHAPE character by character: d stands for a digit, and the rest must be
// the same character. Only the form is checked, not whether such a day or hour exists.
bool NetDate(std::string_view Word)
{
    constexpr std::string_view SHAPE = "dddd-dd-ddTdd:dd:ddZ";
    if (Word.size() != SHAPE.size())
        return false;
    for (size_t K = 0; K < SHAPE.size(); ++K)
        if (SHAPE[K] == 'd' ? Word[K] < '0' || Word[K] > '9' : Word[K] != SHAPE[K])
            return false;
    return true;
}

namespace {

// The length is checked first, two hex digits to a byte, so that a proof of 32 bytes is a word of
// exactly 64 characters.
bool HexOf(std::string_view Word, size_t Bytes, std::string& Out)
{
    return Word.size() == 2 * Bytes && FromHex(Word, Out);
}

} // namespace

// Makes received bytes fit for an error text: whatever is not printable ASCII becomes a backslash,
// an x and two hex digits, so a line break shows as \x0a. The backslash is written this way too,
// so that it cannot be mistaken for the start of such a code. Only the first 40 bytes are shown.
std::string Quoted(std::string_view Line)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string Out;
    for (const char C : Line.substr(0, 40)) {
        if (C >= ' ' && C < 127 && C != '\\') {
            Out += C;
        } else {
            Out += "\\x";
            // Without the cast a char above 127 could be negative and index before DIGITS. Byte
            // 233 gives 14 and 9, written e9.
            Out += DIGITS[uint8_t(C) >> 4];
            Out += DIGITS[uint8_t(C) & 15];
        }
    }
    if (Line.size() > 40)
        Out += "...";
    return Out;
}

// Takes a line without its line break, as TNetFrame::Next gives it. On failure Error quotes the
// line, and the message may be reset or half filled, so it is to be used only after true.
bool ParseMessage(std::string_view Line, TNetMessage& M, std::string& Error)
{
    const auto Fail = [&](const std::string& What) {
        Error = What + ": '" + Quoted(Line) + "'";
        return false;
    };
    if (Line.size() > MAX_LINE)
        return Fail("a line longer than " + std::to_string(MAX_LINE) + " bytes");
    // Splitting stops at one word more than MOST_WORDS, so a longer line has a Count of 5, which
    // no kind accepts. An empty line gives one empty word, which is no kind's name.
    const TLineWords<MOST_WORDS> Word = LineWords<MOST_WORDS>(Line);
    const size_t Count = Word.Count;
    const TKindName* Kind
        = std::find_if(std::begin(KINDS_OF), std::end(KINDS_OF), [&](const TKindName& K) { return K.Name == Word[0]; });
    if (Kind == std::end(KINDS_OF))
        return Fail("not a message of this game");
    // Count includes the name: a push has three words after it, so four in all. Past this check
    // the cases can read their words by index without looking at Count again.
    if (Count != Kind->Words + 1)
        return Fail("the wrong number of words for " + std::string(Kind->Name));
    M = TNetMessage();
    M.Kind = Kind->Kind;
    int64_t N = 0;
    switch (M.Kind) {
    case TNetMessage::TKind::Hello:
        if (!Number(Word[1], 999, N) || N != NET_VERSION)
            return Fail("another version of the protocol, this program speaks " + std::to_string(NET_VERSION));
        M.Version = int32_t(N);
        if (!HexOf(Word[2], NONCE_BYTES, M.Bytes))
            return Fail("expected a nonce of " + std::to_string(NONCE_BYTES) + " bytes in hex");
        break;
    case TNetMessage::TKind::Join:
    case TNetMessage::TKind::Welcome:
        if (!HexOf(Word[1], 32, M.Bytes))
            return Fail("expected a proof of 32 bytes in hex");
        // A word of more than 16 characters is refused before it is looked up.
        if (Word[2].size() > 16 || !PlayerOfWord(Word[2]))
            return Fail("a player that is not known");
        M.Word = std::string(Word[2]);
        if (M.Kind == TNetMessage::TKind::Welcome) {
            if (!Number(Word[3], 2, N) || N < 1)
                return Fail("expected the host's seat, 1 or 2");
            M.Seat = int32_t(N);
        }
        break;
    case TNetMessage::TKind::Refused:
        if (std::find(std::begin(REFUSALS), std::end(REFUSALS), Word[1]) == std::end(REFUSALS))
            return Fail("a refusal that is not known");
        M.Word = std::string(Word[1]);
        break;
    case TNetMessage::TKind::Commit:
        if (!HexOf(Word[1], 32, M.Bytes))
            return Fail("expected a digest of 32 bytes in hex");
        if (!NetDate(Word[2]))
            return Fail("expected the date, as 2027-01-05T10:20:30Z");
        M.Word = std::string(Word[2]);
        break;
    case TNetMessage::TKind::Reveal:
        if (!HexOf(Word[1], HALF_BYTES, M.Bytes))
            return Fail("expected a half of the seed, " + std::to_string(HALF_BYTES) + " bytes in hex");
        break;
    case TNetMessage::TKind::Resume:
        if (!NetDate(Word[1]))
            return Fail("expected the game's date, as 2027-01-05T10:20:30Z");
        M.Word = std::string(Word[1]);
        // Zero is allowed here, for a side that has no turns yet, whereas a push counts its turn
        // from 1.
        if (!Number(Word[2], 999999999999, M.Turn))
            return Fail("expected the turns this side has");
        if (!HexOf(Word[3], CHECK_BYTES, M.Bytes))
            return Fail("expected the position's check, " + std::to_string(CHECK_BYTES) + " bytes in hex");
        break;
    case TNetMessage::TKind::Aim:
        if (!Number(Word[1], SLOTS - 1, N))
            return Fail("expected a slot, 0 to 14");
        M.Slot = int32_t(N);
        break;
    case TNetMessage::TKind::Push:
        if (!Number(Word[1], 999999999999, M.Turn) || M.Turn < 1)
            return Fail("expected the turn, from 1");
        if (!Number(Word[2], SLOTS - 1, N))
            return Fail("expected a slot, 0 to 14");
        M.Slot = int32_t(N);
        if (!HexOf(Word[3], CHECK_BYTES, M.Bytes))
            return Fail("expected the position's check, " + std::to_string(CHECK_BYTES) + " bytes in hex");
        break;
    case TNetMessage::TKind::TakeBack:
    case TNetMessage::TKind::NewGame: {
        const auto* A = std::find(std::begin(ANSWERS), std::end(ANSWERS), Word[1]);
        if (A == std::end(ANSWERS))
            return Fail("expected ask, yes or no");
        M.Answer = TNetMessage::TAnswer(A - std::begin(ANSWERS));
        // Only a take-back carries a turn; a new game has no third word to read.
        if (M.Kind == TNetMessage::TKind::TakeBack && !Number(Word[2], 999999999999, M.Turn))
            return Fail("expected the turns the take-back was asked at");
        break;
    }
    case TNetMessage::TKind::Ping:
    case TNetMessage::TKind::Pong:
    case TNetMessage::TKind::Leave:
        break;
    }
    return true;
}

// The fields must already be in the form ParseMessage takes, as a space within Word would shift
// the words after it. The closing line break is what TNetFrame cuts at. A take-back agreed to at
// turn 12 becomes "takeback yes 12" and the break.
std::string MessageLine(const TNetMessage& M)
{
    std::string Line(NameOf(M.Kind).Name);
    switch (M.Kind) {
    case TNetMessage::TKind::Hello:
        Line += " " + std::to_string(M.Version) + " " + Hex(M.Bytes);
        break;
    case TNetMessage::TKind::Join:
        Line += " " + Hex(M.Bytes) + " " + M.Word;
        break;
    case TNetMessage::TKind::Welcome:
        Line += " " + Hex(M.Bytes) + " " + M.Word + " " + std::to_string(M.Seat);
        break;
    case TNetMessage::TKind::Refused:
        Line += " " + M.Word;
        break;
    case TNetMessage::TKind::Commit:
        Line += " " + Hex(M.Bytes) + " " + M.Word;
        break;
    case TNetMessage::TKind::Reveal:
        Line += " " + Hex(M.Bytes);
        break;
    case TNetMessage::TKind::Resume:
        Line += " " + M.Word + " " + std::to_string(M.Turn) + " " + Hex(M.Bytes);
        break;
    case TNetMessage::TKind::Aim:
        Line += " " + std::to_string(M.Slot);
        break;
    case TNetMessage::TKind::Push:
        Line += " " + std::to_string(M.Turn) + " " + std::to_string(M.Slot) + " " + Hex(M.Bytes);
        break;
    case TNetMessage::TKind::TakeBack:
        Line += " " + std::string(ANSWERS[int(M.Answer)]) + " " + std::to_string(M.Turn);
        break;
    case TNetMessage::TKind::NewGame:
        Line += " " + std::string(ANSWERS[int(M.Answer)]);
        break;
    case TNetMessage::TKind::Ping:
    case TNetMessage::TKind::Pong:
    case TNetMessage::TKind::Leave:
        break;
    }
    return Line + "\n";
}

std::string PositionCheck(const TPosition& P)
{
    // Both sides have to build this text alike, or equal positions would give different checks.
    // Each cell is one character, row by row.
    std::string Text;
    for (int32_t I = 0; I < SIZE; ++I)
        for (int32_t J = 0; J < SIZE; ++J)
            Text += char('0' + P.POLE[I][J]);
    // The spaces keep the numbers apart: without them 1 and 23 would read the same as 12 and 3.
    // The side on the move is part of the text, so the same board with the other side to move
    // gives another text.
    Text += " " + std::to_string(P.BODY1) + " " + std::to_string(P.BODY2) + (P.PRVY ? " 1" : " 2");
    // Only the first CHECK_BYTES bytes of the digest are kept, the length that ParseMessage asks
    // for in a push and a resume.
    return BytesOf(Sha256(Text)).substr(0, CHECK_BYTES);
}
