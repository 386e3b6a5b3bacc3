// The game's record: written and read back the same, a torn last line
// ignored, and everything the reader does not understand refused with its
// line and what is wrong.
#include "support.h"

#include "game/computer.h"
#include "game/record.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

namespace {

// A game of Turns turns between two levels, as its record.
TRecord Played(int32_t Turns, uint64_t Seed)
{
    // Stones and choices come from two generators, seeded Seed and Seed + 1, so however many
    // numbers ChooseSlot draws, the row of stones stays the same.
    TChoiceRandom Stones(Seed), Choices(Seed + 1);
    TRecord R;
    R.Date = "2026-12-21T16:40:05Z";
    R.Players[0] = "human";
    R.Players[1] = "hard";
    // The opening is filled before the first stone is drawn, both from Stones. Swapping the two
    // would give another game for the same seed.
    FillFresh(R.Opening, Stones);
    // What a generator's state looks like (the reader takes any such).
    for (int K = 0; K < 624; ++K)
        R.Generator += std::to_string(K * 7919u + 13u) + " ";
    // The numbers before it run from 13 and 7932 up to 4933550, each with a space after it, and
    // this last one says where the state stands. The refusal rows below look for "generator 13 "
    // and " 624" at a line's end, so changing these values breaks their patterns.
    R.Generator += "624";
    TPosition P = R.Opening;
    int32_t Kind = int32_t(Stones.Below(KINDS));
    R.FirstStone = Kind;
    // Turns is only an upper bound: the game stops at the first winning lead. That is how a caller
    // asking for 3000 gets a whole game.
    for (int32_t T = 0; T < Turns && !WinningLead(P); ++T) {
        const int32_t Slot = ChooseSlot(P, Kind, TLevel::Normal, Choices);
        // Score and player are taken while the pusher is still on the move. PassTurn has to come
        // after the turn is stored, or the difference would mix the two players' scores.
        const int32_t Before = P.MoverScore();
        const int32_t Who = P.PRVY ? 1 : 2;
        TNoShow Nothing;
        PushAndResolve(P, Slot, Kind, Nothing);
        R.Turns.push_back({Who, Kind, Slot, P.MoverScore() - Before});
        PassTurn(P);
        if (T == 3)
            R.Changes.push_back({R.Turns.size(), {"human", "expert"}});
        Kind = int32_t(Stones.Below(KINDS));
    }
    // The loop may also end because Turns ran out; then nobody has won and no winner is set.
    if (WinningLead(P))
        R.Won = P.BODY1 > P.BODY2 ? 1 : 2;
    return R;
}

// The summary of Text, fed to it Piece bytes at a time.
bool Summary(const std::string& Text, size_t Piece, TRecordSummary& S, std::string& Error)
{
    // Piece must be above zero, or the loop would not advance. The last piece is cut to what is
    // left: 12 bytes by 5 are fed as 5, 5 and 2. An empty text is never fed at all, so Finish
    // alone has to refuse it.
    TRecordSummarizer Summarizer;
    for (size_t From = 0; From < Text.size(); From += Piece)
        Summarizer.Feed(std::string_view(Text).substr(From, Piece));
    return Summarizer.Finish(S, Error);
}

// A failing check here leaves only this function: the failure is recorded, but the calling test
// runs on. The replayed positions are compared besides the text, so the moves must also lead to
// the same board.
void Same(const TRecord& A, const TRecord& B)
{
    QCOMPARE(RecordText(A), RecordText(B));
    QCOMPARE(A.Turns.size(), B.Turns.size());
    QVERIFY(Replay(A).Position == Replay(B).Position);
}

} // namespace

// QtTest runs each private slot as a test of its own, and one with a _data partner once for every
// row of it. Most tests take a record from Played, change the record or its text, and compare what
// the reader then says.
class RecordTest : public QObject {
    Q_OBJECT

private slots:
    void aRecordReadsBackAsItWasWritten_data()
    {
        QTest::addColumn<int>("Turns");
        QTest::addColumn<bool>("TakenBack");
        // The game it was played on from; empty for none.
        QTest::addColumn<QString>("From");
        QTest::newRow("the opening alone") << 0 << false << "";
        // Played changes the players after the fourth turn, so eight turns put that change in the
        // middle of the game.
        QTest::newRow("a few turns, the players changed") << 8 << false << "";
        QTest::newRow("a move taken back") << 5 << true << "";
        QTest::newRow("a whole game, won") << 3000 << false << "";
        QTest::newRow("played on from another") << 9 << true << "2026-12-20T09:15:00Z";
    }
    void aRecordReadsBackAsItWasWritten()
    {
        QFETCH(int, Turns);
        QFETCH(bool, TakenBack);
        QFETCH(QString, From);
        TRecord R = Played(Turns, 77);
        R.TakenBack = TakenBack;
        R.From = From.toStdString();
        const std::string Text = RecordText(R);
        // Only a record that says where it came from needs the version
        // that can: any other is read by a program that reads only 1.
        QCOMPARE(Text.substr(0, Text.find('\n')), std::string(From.isEmpty() ? "kamene-record 1" : "kamene-record 2"));
        TRecord Back;
        std::string Error;
        QVERIFY2(ReadRecord(Text, Back, Error), Error.c_str());
        Same(Back, R);
        // These fields are compared one by one as well, because Same would miss a field that
        // RecordText left out of both texts.
        QCOMPARE(Back.Won, R.Won);
        QCOMPARE(Back.TakenBack, TakenBack);
        QCOMPARE(Back.From, R.From);
        QCOMPARE(Back.Generator, R.Generator);
        TRecordSummary S;
        // Pieces of five bytes end in the middle of words and lines, so the summarizer has to
        // carry the rest of a line from one piece to the next.
        QVERIFY2(Summary(Text, 5, S, Error), Error.c_str());
        QCOMPARE(S.From, R.From);
        // The file as the game writes it: the header, then a line a turn.
        std::string Appended = HeaderText(R);
        // Change goes through the list once and never back, so the changes must be in order of
        // Before. One with Before 4 is written after four turn lines, just ahead of Turns[4].
        size_t Change = 0;
        for (size_t K = 0; K < R.Turns.size(); ++K) {
            for (; Change < R.Changes.size() && R.Changes[Change].Before == K; ++Change)
                Appended += PlayersLine(R.Changes[Change].Players);
            Appended += TurnLine(R.Turns[K]);
        }
        // A change made after the last turn has Before equal to the number of turns, which K never
        // reaches in the loop above, so it is written here.
        for (; Change < R.Changes.size(); ++Change)
            Appended += PlayersLine(R.Changes[Change].Players);
        if (R.Won)
            Appended += WonLine(R.Won);
        QCOMPARE(Appended, Text);
        // Each turn stands on the line the game's messages name for it.
        const QStringList Lines = QString::fromStdString(Text).split('\n');
        // A sample, turns 0, 97, 194 and so on, is enough for a long game. LineOfTurn counts lines
        // from 1 and the list from 0, hence the 1 taken off; the turn's own line break is trimmed
        // because split removed it from the list.
        for (size_t K = 0; K < R.Turns.size(); K += 97)
            QCOMPARE(Lines[int(LineOfTurn(R, K)) - 1], QString::fromStdString(TurnLine(R.Turns[K])).trimmed());
        // Lines ending as another system ends them (CR LF) read the same.
        const std::string Crlf = QString::fromStdString(Text).replace("\n", "\r\n").toStdString();
        TRecord FromCrlf;
        QVERIFY2(ReadRecord(Crlf, FromCrlf, Error), Error.c_str());
        Same(FromCrlf, R);
    }

    void aTornLastLineIsIgnored()
    {
        const TRecord R = Played(6, 5);
        const std::string Text = RecordText(R);
        // Killed while writing the seventh turn's line.
        for (const std::string Torn : {"t", "turn 1 ", "turn 1 3 7 2", "turn 1 3 7 20"}) {
            TRecord Back;
            std::string Error;
            // The last of these endings looks like a whole turn, but without its line break it
            // could be the start of a longer number, so it must be left out too.
            QVERIFY2(ReadRecord(Text + Torn, Back, Error), Error.c_str());
            Same(Back, R);
        }
        // And while writing the header: no record.
        TRecord Back;
        std::string Error;
        // The cut falls right after the board's line break. Five whole lines remain, and the error
        // names the sixth, where the first stone should stand.
        QVERIFY(!ReadRecord(Text.substr(0, Text.find("stone")), Back, Error));
        QCOMPARE(Error, std::string("line 6: the record ends within its header"));
    }

    void whatIsNotUnderstoodIsRefused_data()
    {
        // From: a pattern, its first match replaced by To; "*": the whole text.
        QTest::addColumn<QString>("From");
        QTest::addColumn<QString>("To");
        QTest::addColumn<QString>("Error");
        QTest::newRow("another file") << "kamene-record 1" << "[players]" << "line 1: not a game record";
        QTest::newRow("empty") << "*" << "" << "line 1: not a game record";
        QTest::newRow("another version") << "kamene-record 1" << "kamene-record 3"
                                         << "line 1: a record of another version (3), this program reads versions 1 to 2";
        // The version is matched as written, not as a number: 02 is refused although 2 is read.
        QTest::newRow("a version not written so") << "kamene-record 1" << "kamene-record 02"
                                                  << "line 1: a record of another version (02), this program reads versions 1 to 2";
        QTest::newRow("no date") << "date 2026-12-21T16:40:05Z" << "day 21" << "line 2: expected the date";
        QTest::newRow("a player in capitals") << "player2 hard" << "player2 Hard"
                                              << "line 4: expected player2 and who plays it";
        // The digit goes in ahead of the first row, which makes the board one stone too many.
        QTest::newRow("a short board row") << "board " << "board 1" << "line 5: expected the board, five rows of five stones";
        QTest::newRow("a board of what is no stone") << "board \\d" << "board 8" << "line 5: the board holds what is no stone";
        // The 9 is put before the kind already there, so a stone 3 becomes 93.
        QTest::newRow("a stone out of range") << "stone " << "stone 9" << "line 6: expected the first stone, a kind 0 to 6";
        QTest::newRow("a generator cut short") << " 624\\n" << "\n"
                                               << "line 7: expected the generator's state, 624 numbers and where it stands";
        // The number is above 4294967295, the most that 32 bits hold.
        QTest::newRow("a generator word too large") << "generator 13 " << "generator 99999999999 "
                                                    << "line 7: expected the generator's state, 624 numbers and where it stands";
        QTest::newRow("a generator past its end") << " 624\\n" << " 625\n"
                                                  << "line 7: the generator's state stands at 625, past its 624 numbers";
        // The pattern matches digits and spaces only, so it stops at the line break and replaces
        // this one line.
        QTest::newRow("a generator of zeros") << "generator [0-9 ]*" << "generator " + QString("0 ").repeated(624) + "624"
                                              << "line 7: the generator's state is all zeros, which no generator comes to";
        QTest::newRow("an unknown player") << "player2 hard" << "player2 wizard" << "line 4: a player 'wizard' is not known";
        QTest::newRow("a network game in version 1") << "player2 hard" << "player2 remote" << "line 4: a player 'remote' is not known";
        QTest::newRow("an unknown player later") << "turn 2 " << "players human wizard\nturn 2 "
                                                 << "line 9: a player 'wizard' is not known";
        QTest::newRow("an unknown line") << "turn 2 " << "move 2 " << "line 9: 'move' is not understood";
        QTest::newRow("the wrong player") << "turn 2 " << "turn 1 " << "line 9: player 1 is not on the move";
        QTest::newRow("a slot out of range") << "turn 2 " << "turn 2 4 15 0\nturn 2 " << "line 9: expected turn, who (1 or 2), the stone (0 to 6), the slot (0 to 14) and the points";
        QTest::newRow("a taken-back out of place") << "turn 2 " << "taken-back\nturn 2 " << "line 9: taken-back belongs right after the header";
        QTest::newRow("a win the turns do not make") << "turn 2 " << "won 1\nturn 2 " << "line 9: the record says player 1 won, which the turns do not";
        // A carriage return counts as part of a line break only right before the line feed; here
        // it is in the middle of a line.
        QTest::newRow("a carriage return") << "turn 2 " << "turn 2\r " << "line 9: expected turn, who (1 or 2), the stone (0 to 6), the slot (0 to 14) and the points";
    }
    void whatIsNotUnderstoodIsRefused()
    {
        QFETCH(QString, From);
        QFETCH(QString, To);
        QFETCH(QString, Error);
        std::string Text = RecordText(Played(4, 9));
        if (From == "*") {
            Text = To.toStdString();
        } else {
            const QRegularExpressionMatch M = QRegularExpression(From).match(QString::fromStdString(Text));
            // Without this, a pattern that no longer fits the record's text would leave nothing
            // changed to test.
            QVERIFY(M.hasMatch());
            QString Changed = QString::fromStdString(Text);
            // Replacing by place and length changes the first match alone, and takes To as it
            // stands.
            Changed.replace(M.capturedStart(), M.capturedLength(), To);
            Text = Changed.toStdString();
        }
        TRecord Back;
        std::string Said;
        QVERIFY(!ReadRecord(Text, Back, Said));
        QCOMPARE(QString::fromStdString(Said), Error);
        QVERIFY(Back.Turns.empty());
        // A list of games, which reads the header alone, refuses it alike,
        // read a few bytes at a time.
        if (Error.section(':', 0, 0).mid(5).toInt() <= 7) {
            TRecordSummary S;
            std::string Summed;
            QVERIFY(!Summary(Text, 3, S, Summed));
            QCOMPARE(QString::fromStdString(Summed), Error);
        }
    }

    void aNetworkGameIsKeptInVersion2()
    {
        // The other side named as such, in the one version that knows it.
        TRecord R = Played(30, 5);
        // From stays empty, so the player alone must bring about version 2.
        R.Players[0] = "remote";
        const std::string Text = RecordText(R);
        QCOMPARE(Text.substr(0, Text.find('\n')), std::string("kamene-record 2"));
        TRecord Back;
        std::string Error;
        QVERIFY2(ReadRecord(Text, Back, Error), Error.c_str());
        Same(Back, R);
        QCOMPARE(Back.Players[0], std::string("remote"));
    }

    void whereAGameCameFromIsChecked_data()
    {
        // A played-on record's from line as it is written, replaced by Line.
        QTest::addColumn<QString>("Line");
        QTest::addColumn<QString>("Error");
        // Whether the list of games, which only counts what follows the
        // header, still lists it: never with a from line it cannot show.
        QTest::addColumn<bool>("Listed");
        // "@1" is no line to write but a sign to the test: the from line stays and the first line
        // is changed to version 1.
        QTest::newRow("in a record of version 1") << "@1" << "line 8: 'from' belongs to records of version 2 on" << false;
        QTest::newRow("no date") << "from" << "line 8: expected from and the date of the game played on from" << false;
        QTest::newRow("two dates") << "from 2026 2027" << "line 8: expected from and the date of the game played on from" << false;
        QTest::newRow("a control byte") << "from 2026\x1b[2J" << "line 8: expected from and the date of the game played on from" << false;
        QTest::newRow("after taken-back") << "taken-back\nfrom 2026" << "line 9: from belongs right after the header" << true;
        QTest::newRow("twice") << "from 2026\nfrom 2026" << "line 9: from belongs right after the header" << true;
    }
    void whereAGameCameFromIsChecked()
    {
        QFETCH(QString, Line);
        QFETCH(QString, Error);
        QFETCH(bool, Listed);
        TRecord R = Played(4, 9);
        R.From = "2026-12-20T09:15:00Z";
        std::string Text = RecordText(R);
        const std::string Written = "from " + R.From + "\n";
        if (Line == "@1")
            Text.replace(0, Text.find('\n'), "kamene-record 1");
        else
            Text.replace(Text.find(Written), Written.size(), Line.toStdString() + "\n");
        TRecord Back;
        std::string Said;
        QVERIFY(!ReadRecord(Text, Back, Said));
        QCOMPARE(QString::fromStdString(Said), Error);
        TRecordSummary S;
        // Said is used again here, so the comparison after it is with the summary's own error, not
        // the reader's.
        QCOMPARE(Summary(Text, 3, S, Said), Listed);
        if (!Listed)
            QCOMPARE(QString::fromStdString(Said), Error);
    }

    void aSummaryIsWhatTheWholeRecordSays()
    {
        for (const int32_t Turns : {1, 40, 5000}) {
            TRecord R = Played(Turns, uint64_t(Turns));
            // Only the middle length is marked as taken back, so the summary is tried both with
            // that line and without it.
            R.TakenBack = Turns == 40;
            const std::string Text = RecordText(R);
            // Where the pieces end must not matter: one byte at a time splits the text everywhere,
            // and the full size feeds it at once.
            for (const size_t Piece : {size_t(1), size_t(7), size_t(4096), Text.size()}) {
                TRecordSummary S;
                std::string Error;
                QVERIFY2(Summary(Text, Piece, S, Error), Error.c_str());
                QCOMPARE(S.Date, R.Date);
                // The players are those of the header: in the longer games the later change to
                // "expert" does not show here.
                QCOMPARE(S.Players[1], R.Players[1]);
                QCOMPARE(S.Turns, R.Turns.size());
                const TPosition End = Replay(R).Position;
                QCOMPARE(S.Score[0], int64_t(End.BODY1));
                QCOMPARE(S.Score[1], int64_t(End.BODY2));
                QCOMPARE(S.Won, R.Won);
            }
        }
    }

    void pointsAndWinsMustFollowFromTheRules()
    {
        TRecord R = Played(3000, 21);
        // The checks below build on a game that ended with a winner.
        QVERIFY(R.Won);
        std::string Error;
        TRecord Back;
        // A turn that says it scored what its push does not.
        TRecord Wrong = R;
        Wrong.Turns[0].Points += 10;
        QVERIFY(!ReadRecord(RecordText(Wrong), Back, Error));
        QCOMPARE(Error, "line 8: the push scores " + std::to_string(R.Turns[0].Points) + ", not "
                            + std::to_string(R.Turns[0].Points + 10));
        // A turn after the winning one.
        Wrong = R;
        // The winner is cleared and the added turn given to the other player, who follows the
        // winning push, so that the turn's coming too late is what gets refused.
        Wrong.Won = 0;
        Wrong.Turns.push_back({R.Won == 1 ? 2 : 1, 0, 0, 0});
        QVERIFY(!ReadRecord(RecordText(Wrong), Back, Error));
        QVERIFY2(Error.find("a turn after the game was won") != std::string::npos, Error.c_str());
        // A first turn with another stone than the first in hand.
        Wrong = R;
        // The remainder keeps the kind in range, 6 becoming 0, so the line itself is valid and
        // only disagrees with the first turn.
        Wrong.FirstStone = (R.FirstStone + 1) % KINDS;
        QVERIFY(!ReadRecord(RecordText(Wrong), Back, Error));
        QCOMPARE(Error, std::string("line 8: the first turn's stone is not the first stone in hand"));
    }

    void theFuzzersRecordsReadAsTheyShould()
    {
        // The seed is a record; what fuzzing found, once mended, is refused
        // or read back as it was written (CR LF read as a line break).
        for (const QFileInfo& File : QDir(FUZZ_DIR).entryInfoList({"*.kamene"}, QDir::Files)
                                         + QDir(FUZZ_DIR "/found").entryInfoList({"*.kamene"}, QDir::Files)) {
            const QByteArray Bytes = Contents(File.filePath());
            // The size is given because fuzzed bytes may include a zero, at which a plain C string
            // would end.
            const std::string Text(Bytes.constData(), size_t(Bytes.size()));
            TRecord R;
            std::string Error;
            const bool Read = ReadRecord(Text, R, Error);
            if (File.fileName().startsWith("seed"))
                QVERIFY2(Read && !R.Turns.empty(), Error.c_str());
            // Bytes after the last line break are a torn line, which the reader leaves out, so
            // they are cut off before comparing. With no line break at all, lastIndexOf gives -1
            // and nothing is left.
            if (Read)
                QCOMPARE(QByteArray::fromStdString(RecordText(R)),
                         Bytes.left(Bytes.lastIndexOf('\n') + 1).replace("\r\n", "\n"));
        }
    }

    void replayingPartOfAGameStopsWhereAsked()
    {
        const TRecord R = Played(12, 3);
        TPosition P = R.Opening;
        // K runs up to the number of turns itself, so both the opening (K = 0) and the finished
        // game are compared. P is played on by one turn a round, which checks Replay against
        // PlayTurn rather than against itself.
        for (size_t K = 0; K <= R.Turns.size(); ++K) {
            QVERIFY(Replay(R, K).Position == P);
            if (K < R.Turns.size())
                PlayTurn(P, R.Turns[K].Slot, R.Turns[K].Kind);
        }
        QVERIFY(Replay(R).Position == P);
    }
};

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// here, after the class.
QTEST_MAIN(RecordTest)
#include "record_test.moc"
