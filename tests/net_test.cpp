// Two sides of a network game as their messages go: the hashes they stand
// on, every message read as written and what is wrong refused by name, two
// sessions back to back joining, making one seed and playing a game through
// the rules, and a side that cheats or breaks found at once.
#include "game/netframe.h"
#include "game/netsession.h"
#include "game/sha256.h"

#include "game/computer.h"

#include <QtTest>

#include <random>

namespace {

using TKind = TNetMessage::TKind;
using TEventKind = TNetSession::TEvent::TKind;

// Random bytes of a fixed generator: the same sessions each run.
std::function<std::string(size_t)> BytesFrom(uint32_t Seed)
{
    // The engine is shared, not copied, because a std::function is copied along with the setup
    // that holds it. Each copy then draws on from where the last one stopped instead of repeating
    // the same bytes.
    auto Engine = std::make_shared<std::mt19937>(Seed);
    return [Engine](size_t Count) {
        std::string Out(Count, '\0');
        for (char& C : Out)
            C = char((*Engine)() & 0xff);
        return Out;
    };
}

// Game and HostSeat stay at their defaults: a session set up this way has no earlier game to
// offer, and the host plays player 1. Tests that need otherwise set them on the result before
// making the session.
TNetSession::TSetup Setup(TNetSession::TRole Role, const std::string& Code, const std::string& Player, uint32_t Seed)
{
    TNetSession::TSetup S;
    S.Role = Role;
    S.Code = Code;
    S.Player = Player;
    S.RandomBytes = BytesFrom(Seed);
    // The two clocks are a second apart, so a test can tell from a date whose clock it came from.
    S.Now = [Role] { return std::string(Role == TNetSession::TRole::Host ? "2027-01-05T10:20:30Z" : "2027-01-05T10:20:31Z"); };
    return S;
}

// Lines, each without its line break.
QStringList LinesOf(const std::string& Text)
{
    // Splitting "a\nb\n" gives "a", "b" and an empty piece after the last break. Removing the
    // empty pieces leaves just the messages, and no text at all gives an empty list.
    QStringList Lines = QString::fromStdString(Text).split('\n');
    Lines.removeAll(QString());
    return Lines;
}

// Delivers Text's lines to To, and what To says back to From, and so on
// until neither has more to say; every event on the way, each side's.
struct TExchange {
    // Events stand in the order in which the lines were received, including those of kind None.
    std::vector<TNetSession::TEvent> AtHost, AtGuest;
};
// The texts are taken by value because each round overwrites them with the next round's. ToGuest
// is what the host said and ToHost what the guest said.
void Deliver(TNetSession& Host, TNetSession& Guest, std::string ToGuest, std::string ToHost, TExchange& Seen)
{
    // There is no limit on the rounds: the loop ends only when both sides have fallen silent, so
    // it suits exchanges that come to an end by themselves.
    while (!ToGuest.empty() || !ToHost.empty()) {
        // One Reply serves all the lines of a round. That works because Receive replaces its
        // content; if it appended, the answer to an earlier line would be delivered twice.
        std::string NextToHost, NextToGuest, Reply;
        for (const QString& L : LinesOf(ToGuest)) {
            Seen.AtGuest.push_back(Guest.Receive(L.toStdString(), Reply));
            NextToHost += Reply;
        }
        // The host reads what the guest said before this round, not its newest replies, so
        // messages cross as they do on a real link.
        for (const QString& L : LinesOf(ToHost)) {
            Seen.AtHost.push_back(Host.Receive(L.toStdString(), Reply));
            NextToGuest += Reply;
        }
        ToGuest = NextToGuest;
        ToHost = NextToHost;
    }
}

bool Has(const std::vector<TNetSession::TEvent>& Events, TEventKind Kind)
{
    return std::any_of(Events.begin(), Events.end(), [Kind](const TNetSession::TEvent& E) { return E.Kind == Kind; });
}

// Host and guest joined and ready to play.
void Join(TNetSession& Host, TNetSession& Guest)
{
    TExchange Seen;
    // Each hello goes to the other side. A failed check below returns from Join only; the calling
    // test goes on to its own next check.
    Deliver(Host, Guest, Host.Hello(), Guest.Hello(), Seen);
    QVERIFY(Has(Seen.AtHost, TEventKind::Ready));
    QVERIFY(Has(Seen.AtGuest, TEventKind::Ready));
}

// A game of Turns turns as a side keeps it to go on with: stones and
// slots of a fixed generator played through the rules, the check after
// each number of turns.
TNetSession::TSetup::TGame GameOf(size_t Turns, int32_t Seat, const std::string& Date = "2027-01-05T10:20:30Z")
{
    // The seat and date do not touch the play: the fixed generators give every call the same game.
    // GameOf(5, 0) is therefore GameOf(4, 1) with one more push, which the tests of a lost push
    // build on.
    TNetSession::TSetup::TGame G;
    G.Date = Date;
    G.Seat = Seat;
    std::mt19937 Stones(11);
    TChoiceRandom Choices(12);
    TPosition P = EmptyPosition();
    FillFresh(P, Choices);
    // The opening board has a check too, so there is one more check than there are slots:
    // Checks[K] is the position after K turns. After 4 turns there are 4 slots and 5 checks.
    G.Checks.push_back(PositionCheck(P));
    for (size_t K = 0; K < Turns; ++K) {
        // The slot is drawn before the kind, in statements of their own. Drawn as two arguments of
        // one call their order would be left to the compiler, and the game could differ.
        const int32_t Slot = int32_t(Stones() % SLOTS);
        PlayTurn(P, Slot, int32_t(Stones() % KINDS));
        G.Slots.push_back(Slot);
        G.Checks.push_back(PositionCheck(P));
    }
    return G;
}

} // namespace

class NetTest : public QObject {
    Q_OBJECT

private slots:
    void theHashesAreTheStandardOnes_data()
    {
        QTest::addColumn<QByteArray>("Key");
        QTest::addColumn<QByteArray>("Message");
        QTest::addColumn<QString>("Digest");
        // FIPS 180-4's examples, and a message of exactly a block's padding.
        QTest::newRow("empty") << QByteArray() << QByteArray()
                               << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
        QTest::newRow("abc") << QByteArray() << QByteArray("abc")
                             << "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
        // The message has 56 bytes. With the padding's first byte and the 8 bytes of length it
        // comes to 65, one more than a block of 64 holds, so a second block is needed.
        QTest::newRow("two blocks") << QByteArray()
                                    << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
                                    << "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1";
        // 1000000 bytes are exactly 15625 blocks of 64, so the padding makes up a whole block of
        // its own.
        QTest::newRow("a million a") << QByteArray() << QByteArray(1000000, 'a')
                                     << "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0";
        // RFC 4231's HMAC-SHA-256 cases 1, 2 and 6 (a key longer than a block).
        QTest::newRow("hmac 1") << QByteArray(20, '\x0b') << QByteArray("Hi There")
                                << "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7";
        QTest::newRow("hmac 2") << QByteArray("Jefe") << QByteArray("what do ya want for nothing?")
                                << "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843";
        // The key's 131 bytes exceed the 64 of a block, so HMAC hashes the key first and uses the
        // digest in its place.
        QTest::newRow("hmac 6") << QByteArray(131, '\xaa')
                                << QByteArray("Test Using Larger Than Block-Size Key - Hash Key First")
                                << "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54";
    }
    void theHashesAreTheStandardOnes()
    {
        QFETCH(QByteArray, Key);
        QFETCH(QByteArray, Message);
        QFETCH(QString, Digest);
        const std::string_view M(Message.constData(), size_t(Message.size()));
        // The row's name picks the function, so a new HMAC row must begin with "hmac". Otherwise
        // its key is ignored and the plain hash is compared.
        const TDigest D = QString(QTest::currentDataTag()).startsWith("hmac")
                              ? HmacSha256(std::string_view(Key.constData(), size_t(Key.size())), M)
                              : Sha256(M);
        QCOMPARE(QString::fromStdString(Hex(D)), Digest);
    }

    void everyMessageReadsBackAsWritten()
    {
        // Several values stand at the edge of their range: slot 14 is the last, slot 0 the first,
        // and turn 999999999999 does not fit in 32 bits.
        const std::vector<std::string> Lines = {
            "kamene-net 1 00112233445566778899aabbccddeeff",
            "join " + std::string(64, 'a') + " human",
            "welcome " + std::string(64, '0') + " expert 2",
            "refused code",
            "commit " + std::string(64, 'f') + " 2027-01-05T10:20:30Z",
            "reveal " + std::string(64, '1'),
            "resume 2027-01-05T10:20:30Z 0 0123456789abcdef",
            "aim 14",
            "push 999999999999 0 0123456789abcdef",
            "takeback ask 12",
            "newgame no",
            "ping",
            "pong",
            "leave",
        };
        for (const std::string& L : Lines) {
            TNetMessage M;
            std::string Error;
            QVERIFY2(ParseMessage(L, M, Error), Error.c_str());
            // ParseMessage takes a line without its break and MessageLine writes one with it.
            // MAX_LINE does not count the break, hence the one byte more in the check that
            // follows.
            QCOMPARE(MessageLine(M), L + "\n");
            QVERIFY(MessageLine(M).size() <= MAX_LINE + 1);
        }
    }

    void whatIsNotAMessageIsRefusedByName_data()
    {
        QTest::addColumn<QByteArray>("Line");
        QTest::addColumn<QString>("Error");
        // Each error quotes the line, cut after 40 characters with "..." added. In the row for
        // another version, "kamene-net 2 " takes 13 of them and 27 hex digits follow.
        QTest::newRow("another word") << QByteArray("move 3") << "not a message of this game: 'move 3'";
        QTest::newRow("a word too many") << QByteArray("aim 3 4") << "the wrong number of words for aim: 'aim 3 4'";
        // The two spaces enclose an empty word, which counts as a word: aim is seen with two
        // values instead of one.
        QTest::newRow("two spaces") << QByteArray("aim  3") << "the wrong number of words for aim: 'aim  3'";
        QTest::newRow("another version") << QByteArray("kamene-net 2 00112233445566778899aabbccddeeff")
                                         << "another version of the protocol, this program speaks 1: "
                                            "'kamene-net 2 00112233445566778899aabbccd...'";
        QTest::newRow("hex in capitals") << QByteArray("commit " + QByteArray(64, 'A') + " 2027-01-05T10:20:30Z")
                                         << "expected a digest of 32 bytes in hex: 'commit "
                                            "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA...'";
        QTest::newRow("a date not as a record keeps it") << QByteArray("commit " + QByteArray(64, 'a') + " 2027-01-05")
                                                         << "expected the date, as 2027-01-05T10:20:30Z: 'commit aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...'";
        // The line has as many words as a resume needs, so the count passes and the first word
        // that is wrong, the date, is named.
        QTest::newRow("a resume without its date") << QByteArray("resume 12 0123456789abcdef x")
                                                   << "expected the game's date, as 2027-01-05T10:20:30Z: 'resume 12 0123456789abcdef x'";
        QTest::newRow("a slot past the last") << QByteArray("aim 15") << "expected a slot, 0 to 14: 'aim 15'";
        // 3 would be a valid slot, but a number may be written in one way only. The same
        // strictness refuses hex in capitals above.
        QTest::newRow("a leading zero") << QByteArray("aim 03") << "expected a slot, 0 to 14: 'aim 03'";
        QTest::newRow("turn 0") << QByteArray("push 0 3 0123456789abcdef")
                                << "expected the turn, from 1: 'push 0 3 0123456789abcdef'";
        QTest::newRow("a short check") << QByteArray("push 1 3 0123")
                                       << "expected the position's check, 8 bytes in hex: 'push 1 3 0123'";
        QTest::newRow("an unknown player") << QByteArray("join " + QByteArray(64, 'a') + " wizard")
                                           << "a player that is not known: 'join "
                                              "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...'";
        QTest::newRow("a seat 3") << QByteArray("welcome " + QByteArray(64, 'a') + " human 3")
                                  << "expected the host's seat, 1 or 2: 'welcome "
                                     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...'";
        QTest::newRow("an answer not known")
            << QByteArray("takeback maybe 3") << "expected ask, yes or no: 'takeback maybe 3'";
        QTest::newRow("a take-back of no turn") << QByteArray("takeback ask x")
                                                << "expected the turns the take-back was asked at: 'takeback ask x'";
        // The escape character and the carriage return come out as \x1b and \x0d in the error, so
        // showing it cannot make a terminal act on what the other side sent.
        QTest::newRow("control bytes") << QByteArray("aim \x1b[2J\r")
                                       << "expected a slot, 0 to 14: 'aim \\x1b[2J\\x0d'";
        // The bytes are escaped one by one, not read as UTF-8, so one accented letter appears as
        // two escapes.
        QTest::newRow("not ASCII") << QByteArray("aim \xc3\xa9") << "expected a slot, 0 to 14: 'aim \\xc3\\xa9'";
        // 4 letters and 200 spaces make 204 bytes, over the limit of 160. The length is what gets
        // reported, although the count of words is wrong as well. The quote holds "ping" and 36 of
        // the spaces.
        QTest::newRow("too long") << QByteArray("ping" + QByteArray(200, ' '))
                                  << "a line longer than 160 bytes: 'ping          "
                                     "                          ...'";
    }
    void whatIsNotAMessageIsRefusedByName()
    {
        QFETCH(QByteArray, Line);
        QFETCH(QString, Error);
        TNetMessage M;
        std::string Said;
        QVERIFY(!ParseMessage(std::string_view(Line.constData(), size_t(Line.size())), M, Said));
        QCOMPARE(QString::fromStdString(Said), Error);
    }

    void theBytesAreCutIntoLinesWithinBounds()
    {
        // Lines split anywhere come out whole, a byte a second too; a link
        // is silent only once nothing at all has come for a while.
        TNetFrame Slow;
        // The 8 bytes arrive at 1000, 2000 and so on up to 8000, and Now ends at 9000, a second
        // after the last one.
        uint64_t Now = 1000;
        for (const char C : std::string("aim 3\npi")) {
            QVERIFY(Slow.Feed(std::string_view(&C, 1), Now));
            Now += 1000;
        }
        // The last byte came at Now - 1000, so this asks at SILENT_MS - 1 after it, still within
        // the limit. The next check asks 1000 ms past the limit.
        QVERIFY(!Slow.Silent(Now + SILENT_MS - 1001));
        QVERIFY(Slow.Silent(Now + SILENT_MS));
        // These bytes finish the "pi" left from before and add an empty line, which is handed out
        // as an empty string and not skipped.
        QVERIFY(Slow.Feed("ng\n\n", Now));
        std::string Line;
        QStringList Lines;
        while (Slow.Next(Line))
            Lines << QString::fromStdString(Line);
        QCOMPARE(Lines, QStringList({"aim 3", "ping", ""}));

        // A line that never ends is refused once it is longer than any
        // message, whatever comes after: 100 MB cost no more than a line.
        TNetFrame Endless;
        const std::string Chunk(64 * 1024, 'x');
        // Only the bytes since the last break count towards the limit: after "ping" exactly
        // MAX_LINE bytes still pass, and the single byte that follows is the one too many.
        QVERIFY(Endless.Feed("ping\n" + std::string(MAX_LINE, 'x'), 0));
        QVERIFY(!Endless.Feed("x", 0));
        QCOMPARE(
            QString::fromStdString(Endless.Error()), "a line longer than 160 bytes: '" + QString(40, 'x') + "...'");
        // 1600 chunks of 64 KiB are 104857600 bytes. Each one must be refused, since a frame that
        // has failed stays failed.
        for (int K = 0; K < 1600; ++K)
            QVERIFY(!Endless.Feed(Chunk, 0));
        // Even the whole "ping" that came before the endless line is no longer handed out once the
        // frame has failed.
        QVERIFY(!Endless.Next(Line));

        // A person and a heartbeat send a few messages a second: thirty a
        // second go on for as long as they come, a flood is cut off.
        TNetFrame Steady;
        for (int K = 0; K < 300; ++K) {
            // Multiplying before dividing keeps the rate true: at 30 a second the times are 0, 33,
            // 66, 100. With 1000 / 30 rounded first, the fourth would come at 99 and the messages
            // would drift ahead of the rate.
            QVERIFY2(Steady.Feed("ping\n", uint64_t(K) * 1000 / MESSAGES_A_SECOND), Steady.Error().c_str());
            QVERIFY(Steady.Next(Line));
        }
        TNetFrame Flood;
        std::string Many;
        // The <= makes one message more than may come at once. All arrive at the same time, so no
        // allowance is regained between them.
        for (int K = 0; K <= MESSAGES_AT_ONCE; ++K)
            Many += "pong\n";
        QVERIFY(!Flood.Feed(Many, 5));
        QCOMPARE(Flood.Error(), std::string("more than 30 messages a second"));
    }

    void aJoinCodeIsShortAndReadLeniently()
    {
        std::mt19937 Engine(5);
        // The function must return a number below the N it is given. A fixed engine gives the same
        // code each run.
        const std::string Code = NewJoinCode([&](uint32_t N) { return uint32_t(Engine() % N); });
        // CODE_LENGTH counts the letters alone; the one more is the dash after the third.
        QCOMPARE(Code.size(), CODE_LENGTH + 1);
        QCOMPARE(Code[3], '-');
        QCOMPARE(PlainCode(Code), Code.substr(0, 3) + Code.substr(4));
        QString Typed = QString::fromStdString(Code).toLower();
        // Small letters, and two spaces in place of the dash: PlainCode must bring both back to
        // the form the sessions compare.
        Typed.replace('-', "  ");
        QCOMPARE(PlainCode(Typed.toStdString()), PlainCode(Code));
        // Too short, too long, a digit 0, a letter O and nothing at all. The 0 and the O fail
        // although the length is right, so neither may occur in a code. An empty result is how
        // PlainCode refuses.
        for (const char* Wrong : {"ABC-DE", "ABC-DEFG", "ABC-DE0", "ABC-DEO", ""})
            QCOMPARE(PlainCode(Wrong), std::string());
    }

    void bothSidesMakeOneSeedAndPlayAGameThroughTheRules()
    {
        TNetSession Host(Setup(TNetSession::TRole::Host, "ACD-EFG", "human", 1));
        // The guest's code is typed in another form than the host's. Joining works only if both
        // are brought to the same plain code before they are compared.
        TNetSession Guest(Setup(TNetSession::TRole::Guest, "acd efg", "hard", 2));
        Join(Host, Guest);
        QCOMPARE(Host.Seed().size(), size_t(32));
        QCOMPARE(Host.Seed(), Guest.Seed());
        // Dated as the host dates it, whatever the guest's clock says.
        QCOMPARE(Guest.Date(), std::string("2027-01-05T10:20:30Z"));
        QCOMPARE(Host.Date(), Guest.Date());
        QCOMPARE(Host.OtherPlayer(), std::string("hard"));
        QCOMPARE(Guest.OtherPlayer(), std::string("human"));
        // Seat counts from 0, while the welcome message counts the host's seat from 1.
        QCOMPARE(Host.Seat(), 0);
        QCOMPARE(Guest.Seat(), 1);
        // A host that plays player 2 says so, and the guest moves first.
        TNetSession::TSetup Second = Setup(TNetSession::TRole::Host, "ACD-EFG", "human", 4);
        // Seat 1 is player 2. The seat is the host's to give: the guest's setup says nothing of it
        // and the guest gets the other one.
        Second.HostSeat = 1;
        TNetSession Host1(Second), Guest1(Setup(TNetSession::TRole::Guest, "ACD-EFG", "human", 5));
        Join(Host1, Guest1);
        QCOMPARE(Host1.Seat(), 1);
        QCOMPARE(Guest1.Seat(), 0);
        QVERIFY(Guest1.OnMove() && !Host1.OnMove());
        // Other halves, another seed: each side's half counts.
        TNetSession Host2(Setup(TNetSession::TRole::Host, "ACD-EFG", "human", 1));
        // The host draws the same bytes as in the first pair and only the guest's differ, so a
        // different seed shows that the guest's half went into it.
        TNetSession Guest2(Setup(TNetSession::TRole::Guest, "ACD-EFG", "hard", 3));
        Join(Host2, Guest2);
        QVERIFY(Host2.Seed() != Host.Seed());

        // A game to its end, both sides playing each push through the rules
        // with the stones the seed draws, each checking the other's.
        std::seed_seq Words(Host.Seed().begin(), Host.Seed().end());
        // One generator serves both boards here, since the two seeds were found equal above. It is
        // drawn from once per turn, as each side would do by itself.
        std::mt19937 Stones(Words);
        // Here is the host's board and There the guest's. They start equal, and from then on each
        // push is played on both separately, so a difference would show in the check.
        TPosition Here = EmptyPosition(), There;
        TChoiceRandom Choices(9);
        FillFresh(Here, Choices);
        There = Here;
        int64_t Turns = 0;
        // The limit keeps a game that is never won from running for ever; the check of WinningLead
        // after the loop then fails.
        while (!WinningLead(Here) && Turns < 2000) {
            const int32_t Kind = int32_t(Stones() % KINDS);
            const bool HostMoves = Host.OnMove();
            // Exactly one side is on the move at any time; every later choice in the loop rests on
            // this.
            QCOMPARE(HostMoves, !Guest.OnMove());
            TNetSession& Mover = HostMoves ? Host : Guest;
            TNetSession& Other = HostMoves ? Guest : Host;
            TPosition& MoverSees = HostMoves ? Here : There;
            TPosition& OtherSees = HostMoves ? There : Here;
            const int32_t Slot = ChooseSlot(MoverSees, Kind, TLevel::Normal, Choices);
            std::string Reply;
            // An aim leaves the move where it is, so the push from the same side is still accepted
            // after it. value(0) gives an empty string if nothing was sent, so the comparison
            // fails instead of the list being read out of range.
            QCOMPARE(Other.Receive(LinesOf(Mover.Aim(Slot)).value(0).toStdString(), Reply).Kind, TEventKind::Aim);
            // The mover plays first because the push message carries the check of the position
            // after the push, not before it.
            PlayTurn(MoverSees, Slot, Kind);
            const TNetSession::TEvent Push
                = Other.Receive(LinesOf(Mover.Push(Slot, MoverSees)).value(0).toStdString(), Reply);
            QCOMPARE(Push.Kind, TEventKind::Push);
            QCOMPARE(Push.Slot, Slot);
            // The receiver needs three steps in this order: Receive gives the slot, the rules play
            // it on its own board, and Agrees compares the result with the check that came.
            PlayTurn(OtherSees, Push.Slot, Kind);
            std::string Error;
            QVERIFY2(Other.Agrees(Push, OtherSees, Error), Error.c_str());
            ++Turns;
        }
        QVERIFY(WinningLead(Here));
        QCOMPARE(Host.Turns(), Turns);
        QCOMPARE(Guest.Turns(), Turns);
    }

    void aWrongCodeIsRefusedAndTheCodeNeverSent()
    {
        TNetSession Host(Setup(TNetSession::TRole::Host, "ACD-EFG", "human", 1));
        TNetSession Guest(Setup(TNetSession::TRole::Guest, "ACD-EFH", "human", 2));
        // Both hellos are made before anything is received, since neither side waits for the
        // other's.
        const std::string HostHello = Host.Hello(), GuestHello = Guest.Hello();
        std::string Join, Reply;
        Guest.Receive(LinesOf(HostHello)[0].toStdString(), Join);
        QVERIFY(Join.rfind("join ", 0) == 0);
        // "ACDEF" is the part that both codes share, so the search finds either one in full, with
        // or without its dash.
        QVERIFY(Join.find("ACDEF") == std::string::npos && Join.find("ACD-EF") == std::string::npos);
        // The host needs the guest's hello before its join; the other way round the join would
        // come out of order and the code would not be what is judged.
        Host.Receive(LinesOf(GuestHello)[0].toStdString(), Reply);
        const TNetSession::TEvent AtHost = Host.Receive(LinesOf(Join)[0].toStdString(), Reply);
        QCOMPARE(AtHost.Kind, TEventKind::Refused);
        QCOMPARE(Reply, std::string("refused code\n"));
        QCOMPARE(Host.Phase(), TNetSession::TPhase::Over);
        std::string Nothing;
        // The refusal is a message like others: the host's Reply is fed to the guest, which learns
        // the reason as a single word.
        const TNetSession::TEvent AtGuest = Guest.Receive(LinesOf(Reply)[0].toStdString(), Nothing);
        QCOMPARE(AtGuest.Kind, TEventKind::Refused);
        QCOMPARE(AtGuest.Word, std::string("code"));
        // A host with its guest already refuses before any hello.
        TNetSession Late(Setup(TNetSession::TRole::Guest, "ACD-EFG", "human", 3));
        // The hello has gone out and no hello has come back, so the refusal is the first thing
        // this guest receives. It must be understood there and gets no reply.
        Late.Hello();
        const TNetSession::TEvent Seat = Late.Receive("refused seat", Nothing);
        QVERIFY(Seat.Kind == TEventKind::Refused && Seat.Word == "seat" && Nothing.empty());
    }

    void aSideThatCheatsOrBreaksIsFoundAtOnce_data()
    {
        // What the host receives from a guest that has joined and made the
        // seed with it, in place of a well-behaved guest's next line; the
        // host is player 1 and on the move.
        QTest::addColumn<QByteArray>("Line");
        QTest::addColumn<QString>("Error");
        // Apart from the random bytes each row is a well formed message, so it is the moment at
        // which it comes that makes it wrong, not its form.
        QTest::newRow("a push out of turn")
            << QByteArray("push 1 3 0123456789abcdef") << "the other side pushes while this side is on the move";
        QTest::newRow("an aim out of turn")
            << QByteArray("aim 3") << "the other side aims while this side is on the move";
        QTest::newRow("an answer to nothing asked")
            << QByteArray("takeback yes 0") << "an answer to nothing asked: 'takeback yes 0'";
        QTest::newRow("a commitment again") << "commit " + QByteArray(64, 'a') + " 2027-01-05T10:20:30Z"
                                            << "a message out of order: 'commit "
                                               "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...'";
        QTest::newRow("a hello again") << QByteArray("kamene-net 1 00112233445566778899aabbccddeeff")
                                       << "a message out of order: 'kamene-net 1 "
                                          "00112233445566778899aabbccd...'";
        QTest::newRow("random bytes") << QByteArray("\x01\x02\xff") << "not a message of this game: '\\x01\\x02\\xff'";
    }
    void aSideThatCheatsOrBreaksIsFoundAtOnce()
    {
        QFETCH(QByteArray, Line);
        QFETCH(QString, Error);
        TNetSession Host(Setup(TNetSession::TRole::Host, "ACD-EFG", "human", 1));
        TNetSession Guest(Setup(TNetSession::TRole::Guest, "ACD-EFG", "human", 2));
        Join(Host, Guest);
        // The first two rows depend on this: a push or an aim from the guest is an error only
        // while the host is on the move.
        QVERIFY(Host.OnMove());
        std::string Reply;
        const TNetSession::TEvent E = Host.Receive(Line.toStdString(), Reply);
        QCOMPARE(E.Kind, TEventKind::Failed);
        QCOMPARE(QString::fromStdString(E.Error), Error);
        QCOMPARE(Host.Phase(), TNetSession::TPhase::Over);
        // Nothing more is taken from it.
        QCOMPARE(Host.Receive("ping", Reply).Kind, TEventKind::Failed);
        // A ping to a running session asks for an answer; after a failure the session stays silent
        // and reports Failed again.
        QVERIFY(Reply.empty());
    }

    void pushesComeInOrderAndAgreeOrTheGameEnds()
    {
        TNetSession Host(Setup(TNetSession::TRole::Host, "ACD-EFG", "human", 1));
        TNetSession Guest(Setup(TNetSession::TRole::Guest, "ACD-EFG", "human", 2));
        Join(Host, Guest);
        // The session passes on the position's check without judging the push by the rules, so an
        // empty board serves as well as a played one.
        TPosition P = EmptyPosition();
        const std::string First = Host.Push(4, P);
        QVERIFY(!First.empty());
        // Not this side's move now: nothing to send.
        QVERIFY(Host.Push(5, P).empty());
        // Push and Aim answer with an empty string when it is the other side's move, and the
        // session goes on. A wrong message that is received ends it.
        QVERIFY(Host.Aim(5).empty());
        std::string Reply;
        // Taking the push puts the guest on the move and its count at 1, which is why the same
        // line sent again is reported as out of turn.
        const TNetSession::TEvent Push = Guest.Receive(LinesOf(First)[0].toStdString(), Reply);
        QCOMPARE(Push.Turn, int64_t(1));
        // The same push again (replayed): turn 1 is not due.
        QCOMPARE(Guest.Receive(LinesOf(First)[0].toStdString(), Reply).Error,
            std::string("the other side pushes while this side is on the move"));
        // A position that is not the one the push made here.
        TNetSession Host2(Setup(TNetSession::TRole::Host, "ACD-EFG", "human", 1));
        // The failure above ended that guest's session, so each further case needs a fresh pair.
        TNetSession Guest2(Setup(TNetSession::TRole::Guest, "ACD-EFG", "human", 2));
        Join(Host2, Guest2);
        const TNetSession::TEvent Pushed = Guest2.Receive(LinesOf(Host2.Push(4, P))[0].toStdString(), Reply);
        TPosition Other = P;
        // The board is the same and only BODY1 differs, so this shows that the check covers the
        // points as well as the stones.
        Other.BODY1 = 10;
        std::string Error;
        QVERIFY(!Guest2.Agrees(Pushed, Other, Error));
        QCOMPARE(Error, std::string("after turn 1 the other side's position is not this side's"));
        // Agrees does more than compare: a difference ends the session, as a wrong message would.
        QCOMPARE(Guest2.Phase(), TNetSession::TPhase::Over);
        // A push for a later turn than is due.
        TNetSession Host3(Setup(TNetSession::TRole::Host, "ACD-EFG", "human", 1));
        TNetSession Guest3(Setup(TNetSession::TRole::Guest, "ACD-EFG", "human", 2));
        Join(Host3, Guest3);
        // The host is on the move and may push, so the turn's number is what gets judged: 2 came
        // where the guest's count of 0 makes 1 the next.
        QCOMPARE(Guest3.Receive("push 2 4 0123456789abcdef", Reply).Error,
            std::string("a push for turn 2 where turn 1 is due"));
    }

    void aTakeBackAndANewGameAreAskedAndAnswered()
    {
        TNetSession Host(Setup(TNetSession::TRole::Host, "ACD-EFG", "human", 1));
        TNetSession Guest(Setup(TNetSession::TRole::Guest, "ACD-EFG", "human", 2));
        Join(Host, Guest);
        // Kept as a copy, because the new game agreed on at the end replaces the session's seed.
        const std::string FirstSeed = Host.Seed();
        std::string Reply;
        // Asked and refused, then asked and agreed, each answer naming the
        // turns it was asked at.
        QVERIFY(!Host.Push(2, EmptyPosition()).empty());
        // The host's push is not delivered. SetTurns brings the guest to the same count instead,
        // so that the question finds both at turn 1.
        Guest.SetTurns(1);
        TNetSession::TEvent E = Guest.Receive(LinesOf(Host.Ask(TKind::TakeBack))[0].toStdString(), Reply);
        QCOMPARE(E.Kind, TEventKind::TakeBackAsked);
        QCOMPARE(E.Turn, int64_t(1));
        // While a question is open a second one gives no line to send.
        QVERIFY(Host.Ask(TKind::TakeBack).empty());
        const std::string No = Guest.Answer(TKind::TakeBack, false);
        QCOMPARE(No, std::string("takeback no 1\n"));
        E = Host.Receive(LinesOf(No)[0].toStdString(), Reply);
        QVERIFY(E.Kind == TEventKind::TakeBackAnswered && !E.Yes);
        // The question was closed by the first answer, so there is nothing left to say yes to.
        QVERIFY(Guest.Answer(TKind::TakeBack, true).empty());
        Guest.Receive(LinesOf(Host.Ask(TKind::TakeBack))[0].toStdString(), Reply);
        E = Host.Receive(LinesOf(Guest.Answer(TKind::TakeBack, true))[0].toStdString(), Reply);
        // The yes does not change the counts: the next question is asked at turn 1 again. Going
        // back is up to the caller, who reports it through SetTurns.
        QVERIFY(E.Kind == TEventKind::TakeBackAnswered && E.Yes && E.Turn == 1);
        // Asked while a push crossed it, or while this side asks too: the
        // answer is no, at once.
        const std::string Late = Host.Ask(TKind::TakeBack);
        // The guest now stands at 2 while the question names 1. It is refused without an event, so
        // the guest's player is never asked.
        Guest.SetTurns(2);
        E = Guest.Receive(LinesOf(Late)[0].toStdString(), Reply);
        QCOMPARE(E.Kind, TEventKind::None);
        QCOMPARE(Reply, std::string("takeback no 1\n"));
        E = Host.Receive(LinesOf(Reply)[0].toStdString(), Reply);
        QVERIFY(E.Kind == TEventKind::TakeBackAnswered && !E.Yes);
        Guest.SetTurns(1);
        // Both lines are made before either is received, so each side gets a question while its
        // own is still open.
        const std::string FromHost = Host.Ask(TKind::TakeBack), FromGuest = Guest.Ask(TKind::TakeBack);
        std::string GuestSays, HostSays;
        Guest.Receive(LinesOf(FromHost)[0].toStdString(), GuestSays);
        Host.Receive(LinesOf(FromGuest)[0].toStdString(), HostSays);
        QCOMPARE(GuestSays, std::string("takeback no 1\n"));
        QCOMPARE(HostSays, std::string("takeback no 1\n"));
        // Each automatic no has to be delivered as well, since it is what closes the question on
        // the side that asked.
        E = Host.Receive(LinesOf(GuestSays)[0].toStdString(), Reply);
        QVERIFY(E.Kind == TEventKind::TakeBackAnswered && !E.Yes);
        E = Guest.Receive(LinesOf(HostSays)[0].toStdString(), Reply);
        QVERIFY(E.Kind == TEventKind::TakeBackAnswered && !E.Yes);
        // Both go back to 0 turns, an even count, which puts the host on the move. Without that
        // its next push would give nothing to send.
        Host.SetTurns(0);
        Guest.SetTurns(0);
        // A new game agreed comes with a new seed, made as the first was.
        QVERIFY(!Host.Push(2, EmptyPosition()).empty());
        Guest.SetTurns(1);
        E = Guest.Receive(LinesOf(Host.Ask(TKind::NewGame))[0].toStdString(), Reply);
        QCOMPARE(E.Kind, TEventKind::NewGameAsked);
        TExchange Seen;
        // Only the guest's yes starts this exchange. Deliver then carries the messages that make
        // the new seed until both sides are ready, so no second hello is needed.
        Deliver(Host, Guest, std::string(), Guest.Answer(TKind::NewGame, true), Seen);
        QVERIFY(Has(Seen.AtHost, TEventKind::NewGameAnswered));
        QVERIFY(Has(Seen.AtHost, TEventKind::Ready) && Has(Seen.AtGuest, TEventKind::Ready));
        QCOMPARE(Host.Seed(), Guest.Seed());
        QVERIFY(Host.Seed() != FirstSeed);
        QCOMPARE(Host.Turns(), int64_t(0));
        QVERIFY(Host.OnMove());
    }

    void aLostGameGoesOnWhereItStood_data()
    {
        // How far each side has the game as they join again (-1: no game),
        // and where it goes on: the turns both keep, and which side's push
        // crosses again (the host's turns are odd when it pushed last).
        QTest::addColumn<int>("HostHas");
        QTest::addColumn<int>("GuestHas");
        QTest::addColumn<int>("Kept");
        QTest::addColumn<QString>("Sent");
        QTest::newRow("both had every push") << 4 << 4 << 4 << "";
        // Turn 5 is odd and so the host's push. The guest stands at 4, the host sends push 5 once
        // more, and both go on at 5.
        QTest::newRow("the host's last push was lost") << 5 << 4 << 5 << "push 5";
        // Turn 6 is even and so the guest's push. The host stands at 5 and receives it again, and
        // both go on at 6.
        QTest::newRow("the guest's last push was lost") << 5 << 6 << 6 << "push 6";
        // The counts are two apart, more than one lost push explains. The shorter game holds: both
        // go on at 4 and no push is sent.
        QTest::newRow("a take-back's yes was lost") << 6 << 4 << 4 << "";
        QTest::newRow("at the opening board") << 0 << 0 << 0 << "";
    }
    void aLostGameGoesOnWhereItStood()
    {
        QFETCH(int, HostHas);
        QFETCH(int, GuestHas);
        QFETCH(int, Kept);
        QFETCH(QString, Sent);
        TNetSession::TSetup H = Setup(TNetSession::TRole::Host, "ACD-EFG", "human", 1);
        TNetSession::TSetup G = Setup(TNetSession::TRole::Guest, "ACD-EFG", "expert", 2);
        // The game is given as a function returning an optional, so a side can also say that it
        // has none. The two sides get opposite seats, which going on requires.
        H.Game = [=] { return std::optional(GameOf(size_t(HostHas), 0)); };
        G.Game = [=] { return std::optional(GameOf(size_t(GuestHas), 1)); };
        TNetSession Host(H), Guest(G);
        TExchange Seen;
        Deliver(Host, Guest, Host.Hello(), Guest.Hello(), Seen);
        // Ready stands for a newly made seed. A game that goes on must not report it, or a caller
        // would start from the opening board.
        QVERIFY(!Has(Seen.AtHost, TEventKind::Ready) && !Has(Seen.AtGuest, TEventKind::Ready));
        for (const auto* Events : {&Seen.AtHost, &Seen.AtGuest}) {
            const auto R = std::find_if(Events->begin(), Events->end(),
                [](const TNetSession::TEvent& E) { return E.Kind == TEventKind::Resumed; });
            QVERIFY(R != Events->end());
            // The side that lacks the last push resumes one turn earlier and gets the rest as a
            // push. With 5 and 4, a side that reports 4 is right as long as push 5 follows.
            QVERIFY(R->Turn == Kept || (R->Turn == Kept - 1 && !Sent.isEmpty()));
        }
        QVERIFY(!Has(Seen.AtHost, TEventKind::Failed) && !Has(Seen.AtGuest, TEventKind::Failed));
        // The push that crossed again is taken as any push, and checked.
        const bool HostGot = Has(Seen.AtHost, TEventKind::Push), GuestGot = Has(Seen.AtGuest, TEventKind::Push);
        QCOMPARE(HostGot || GuestGot, !Sent.isEmpty());
        if (!Sent.isEmpty()) {
            // At most one push crosses again, so the events of the side that received one are the
            // place to look.
            const auto& Events = HostGot ? Seen.AtHost : Seen.AtGuest;
            const TNetSession::TEvent& P = *std::find_if(Events.begin(), Events.end(),
                [](const TNetSession::TEvent& E) { return E.Kind == TEventKind::Push; });
            QCOMPARE("push " + QString::number(P.Turn), Sent);
            // The seat given here does not matter, since the check depends on the position alone.
            QCOMPARE(P.Check, GameOf(size_t(Kept), 0).Checks.back());
        }
        QCOMPARE(Host.Turns(), int64_t(Kept));
        QCOMPARE(Guest.Turns(), int64_t(Kept));
        QCOMPARE(Host.Phase(), TNetSession::TPhase::Playing);
        QCOMPARE(Guest.Date(), std::string("2027-01-05T10:20:30Z"));
        // The host has seat 0 and makes the odd turns, so after an even number of turns it is on
        // the move again.
        QCOMPARE(Host.OnMove(), Kept % 2 == 0);
        QCOMPARE(Guest.OnMove(), Kept % 2 == 1);
    }

    void aGameOnlyOneSideHasBeginsAnew_data()
    {
        // Who has what: a new game is made in its place, with a new seed.
        QTest::addColumn<bool>("HostHasIt");
        QTest::addColumn<bool>("GuestHasIt");
        QTest::addColumn<QString>("GuestsDate");
        QTest::addColumn<int>("GuestsSeat");
        // The date and seat are used only if the guest has a game; in this row they are fillers.
        QTest::newRow("the guest has none") << true << false << "" << 1;
        QTest::newRow("the host has none") << false << true << "2027-01-05T10:20:30Z" << 1;
        QTest::newRow("the guest has another") << true << true << "2026-12-24T18:00:00Z" << 1;
        // The date and the turns agree, but both sides claim seat 0. Two players cannot go on from
        // the same seat, so a new game is made.
        QTest::newRow("the guest played the other seat") << true << true << "2027-01-05T10:20:30Z" << 0;
    }
    void aGameOnlyOneSideHasBeginsAnew()
    {
        QFETCH(bool, HostHasIt);
        QFETCH(bool, GuestHasIt);
        QFETCH(QString, GuestsDate);
        QFETCH(int, GuestsSeat);
        TNetSession::TSetup H = Setup(TNetSession::TRole::Host, "ACD-EFG", "human", 1);
        TNetSession::TSetup G = Setup(TNetSession::TRole::Guest, "ACD-EFG", "human", 2);
        if (HostHasIt)
            H.Game = [] { return std::optional(GameOf(6, 0)); };
        if (GuestHasIt)
            G.Game = [=] { return std::optional(GameOf(6, GuestsSeat, GuestsDate.toStdString())); };
        TNetSession Host(H), Guest(G);
        // Join itself checks that both sides report Ready, which is the sign of a new seed and not
        // of a game that goes on.
        Join(Host, Guest);
        QCOMPARE(Host.Seed(), Guest.Seed());
        // The games offered had 6 turns, so 0 shows that nothing of them was carried over.
        QCOMPARE(Host.Turns(), int64_t(0));
        QCOMPARE(Guest.Date(), std::string("2027-01-05T10:20:30Z"));
        QCOMPARE(Host.Seat(), 0);
        QVERIFY(Host.OnMove());
    }

    void aGameThatIsNotTheSameEndsOnGoingOn()
    {
        // Same date and turns, another position: not the same game.
        TNetSession::TSetup H = Setup(TNetSession::TRole::Host, "ACD-EFG", "human", 1);
        TNetSession::TSetup G = Setup(TNetSession::TRole::Guest, "ACD-EFG", "human", 2);
        H.Game = [] { return std::optional(GameOf(4, 0)); };
        G.Game = [] {
            TNetSession::TSetup::TGame Other = GameOf(4, 1);
            // Only the last check is altered; the opening's and those after turns 1 to 3 still
            // agree. CHECK_BYTES counts raw bytes, each of which takes two hex digits in a
            // message.
            Other.Checks.back() = std::string(CHECK_BYTES, 'x');
            return std::optional(Other);
        };
        TNetSession Host(H), Guest(G);
        TExchange Seen;
        Deliver(Host, Guest, Host.Hello(), Guest.Hello(), Seen);
        const auto F = std::find_if(Seen.AtGuest.begin(), Seen.AtGuest.end(),
            [](const TNetSession::TEvent& E) { return E.Kind == TEventKind::Failed; });
        QVERIFY(F != Seen.AtGuest.end());
        QCOMPARE(F->Error, std::string("the other side's game is not this side's after turn 4"));
        // A resume out of its place.
        TNetSession Host2(Setup(TNetSession::TRole::Host, "ACD-EFG", "human", 1));
        // The line is well formed, but this pair has already made its seed, and a resume belongs
        // before that.
        TNetSession Guest2(Setup(TNetSession::TRole::Guest, "ACD-EFG", "human", 2));
        Join(Host2, Guest2);
        std::string Reply;
        QCOMPARE(Host2.Receive("resume 2027-01-05T10:20:30Z 4 0123456789abcdef", Reply).Error,
            std::string("a message out of order: 'resume 2027-01-05T10:20:30Z 4 0123456789...'"));
    }

    void aHalfOfTheSeedMustBeTheOneCommittedTo()
    {
        // The messages are handed over one at a time here, not by Deliver, so that the test can
        // step in between a commitment and the half that belongs to it.
        TNetSession Host(Setup(TNetSession::TRole::Host, "ACD-EFG", "human", 1));
        TNetSession Guest(Setup(TNetSession::TRole::Guest, "ACD-EFG", "human", 2));
        std::string ToHost, ToGuest, Reply;
        const std::string HostHello = Host.Hello();
        Host.Receive(LinesOf(Guest.Hello())[0].toStdString(), Reply);
        // The guest answers the host's hello with its join, and the host, which had the guest's
        // hello one step earlier, can judge it next.
        Guest.Receive(LinesOf(HostHello)[0].toStdString(), ToHost);
        Host.Receive(LinesOf(ToHost)[0].toStdString(), ToGuest);
        // The host's welcome and commitment; the guest commits back and shows
        // its half once it has the host's commitment.
        const QStringList Lines = LinesOf(ToGuest);
        QCOMPARE(Lines.size(), 2);
        // Only the welcome is handed over. The host's commitment stays undelivered, so the guest
        // commits but does not yet show its half.
        Guest.Receive(Lines[0].toStdString(), ToHost);
        QVERIFY(ToHost.rfind("commit ", 0) == 0);
        // A half shown before the other's commitment is out of order.
        TNetSession Early = Host;
        // The copy fails in place of Host, which must stay in play for the steps below. "reveal "
        // and 33 letters make up the 40 characters that are quoted.
        QCOMPARE(Early.Receive("reveal " + std::string(64, 'a'), Reply).Error,
            "a message out of order: 'reveal " + std::string(33, 'a') + "...'");
        // Only now, with the guest's commitment in hand, does the host show its half. Had it done
        // so earlier, the guest could have chosen its own half to suit.
        Host.Receive(LinesOf(ToHost)[0].toStdString(), Reply);
        QVERIFY(Reply.rfind("reveal ", 0) == 0);
        // Another half than the one committed to.
        const TNetSession::TEvent E = Host.Receive("reveal " + std::string(64, 'b'), Reply);
        // The line had the right form and came at the right time, so the mismatch with the digest
        // sent earlier is all that is left to refuse.
        QCOMPARE(E.Error, std::string("the other side's half of the seed is not "
                                      "the one it committed to"));
    }
};

QTEST_MAIN(NetTest)
#include "net_test.moc"
