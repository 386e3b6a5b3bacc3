// The program's command line: bad arguments are named on one line, exit
// code 2 and no window; help and version.
#include "support.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// ExitCode stays -1, and both texts stay empty, when the program did not end by itself in time; no
// test here expects -1, so such a run fails its first check.
struct TRanWith {
    int ExitCode = -1;
    QString Out, Err;
};

// The program, with no display to open a window on: one that tried would
// fail quite differently.
TRanWith Run(const QStringList& Arguments, const QString& Out = QString())
{
    QProcess Game;
    // With a file given, the program writes its standard output there, so TRanWith::Out comes back
    // empty.
    if (!Out.isEmpty())
        Game.setStandardOutputFile(Out);
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.remove("DISPLAY");
    Env.remove("WAYLAND_DISPLAY");
    // Set outright, because an inherited value such as offscreen would let the program open its
    // window without a display.
    Env.insert("QT_QPA_PLATFORM", "xcb");
    Game.setProcessEnvironment(Env);
    Game.start(GAME_PROGRAM, Arguments);
    TRanWith R;
    // False after ten seconds, or if the program never started; a crash is caught by exitStatus. A
    // program still running is killed when Game goes out of scope.
    if (!Game.waitForFinished(10000) || Game.exitStatus() != QProcess::NormalExit)
        return R;
    R.ExitCode = Game.exitCode();
    // Decoded by the locale's encoding, on which the comparisons with accented letters and with
    // '…' depend.
    R.Out = QString::fromLocal8Bit(Game.readAllStandardOutput());
    R.Err = QString::fromLocal8Bit(Game.readAllStandardError());
    return R;
}

} // namespace

// Qt Test runs a slot once for each row of the slot named the same with _data, or once if there is
// none. The tests share no state: each starts its own processes.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Reviews one record in both forms and checks them against the record and against each other,
    // then reuses the file for the failing cases.
    void aKeptGameIsReviewedOnTheTerminal()
    {
        QTemporaryDir Dir;
        const QString File = Dir.filePath("game.kamene");
        // 24 is the number of turns: the text must say so, and the table must have 24 + 1 = 25
        // lines.
        TRecord Game = RealRecord(9, 24);
        Game.Players[1] = "hard";
        QFile Out(File);
        QVERIFY(Out.open(QIODevice::WriteOnly));
        Out.write(QByteArray::fromStdString(RecordText(Game)));
        // Closing flushes the buffer; the program, a separate process, could otherwise read a
        // record cut short.
        Out.close();
        // For a player: who played, and each player's figures.
        const TRanWith Text = Run({"--review", File});
        QCOMPARE(Text.ExitCode, 0);
        QCOMPARE(Text.Err, QString());
        // The run inherits the test's environment, so either language is accepted.
        QVERIFY2(Text.Out.startsWith("Player1 against Computer – hard; unfinished, turns: 24.")
                     || Text.Out.startsWith("Hráč1 proti Počítač – ťažký; nedohraná, ťahov: 24."),
                 qPrintable(Text.Out));
        // One language gives 0 and the other 2, one line for each player.
        QCOMPARE(Text.Out.count("ťahy ako najlepší: ") + Text.Out.count("pushes as good as the best: "), 2);
        // For scripts: a header, then a line a turn: the eight fields scripts
        // have read from the first, then the push's class, accuracy and luck.
        const TRanWith Tsv = Run({"--review", File, "--tsv"});
        QCOMPARE(Tsv.ExitCode, 0);
        // Without trimmed() the last newline would make an empty 26th line.
        const QStringList Lines = Tsv.Out.trimmed().split('\n');
        QCOMPARE(Lines.size(), 25);
        QCOMPARE(Lines[0], QString("turn\tplayer\tkind\tslot\tbest\tchance\tbest_chance\tlost\tclass\taccuracy\tluck"));
        double Luck[2] = {0, 0};
        for (int K = 1; K < Lines.size(); ++K) {
            const QStringList F = Lines[K].split('\t');
            QCOMPARE(F.size(), 11);
            QCOMPARE(F[0].toInt(), K);
            QCOMPARE(F[1].toInt(), Game.Turns[size_t(K - 1)].Who);
            QCOMPARE(F[2].toInt(), Game.Turns[size_t(K - 1)].Kind);
            QCOMPARE(F[3].toInt(), Game.Turns[size_t(K - 1)].Slot);
            QVERIFY(F[4].toInt() >= 0 && F[4].toInt() < SLOTS);
            // The loss must be the difference of the printed figures, not of the exact ones:
            // chances of 50.04 and 50.06 shown as 50.0 and 50.1 need a loss of 0.1. QCOMPARE
            // allows for the tiny error of binary fractions.
            QCOMPARE(F[7].toDouble(), F[6].toDouble() - F[5].toDouble());
            // Playing the best slot must lose exactly "0.0"; compared as text, so "-0.0" would
            // fail.
            QVERIFY(F[7].toDouble() >= 0 && (F[3] != F[4] || F[7] == "0.0"));
            QVERIFY2(QStringList({"best", "good", "inaccuracy", "mistake", "blunder"}).contains(F[8]), qPrintable(F[8]));
            // Holds both ways: another slot is not "best" even when it loses nothing.
            QCOMPARE(F[8] == "best", F[3] == F[4]);
            QVERIFY(F[9].toDouble() > 0 && F[9].toDouble() <= 100 && (F[8] != "best" || F[9] == "100.0"));
            QVERIFY(std::abs(F[10].toDouble()) <= 100);
            // Players are numbered 1 and 2 in the table, 0 and 1 in Luck.
            Luck[F[1].toInt() - 1] += F[10].toDouble();
        }
        // Each player's luck in the figures is the sum of theirs.
        for (int Player = 0; Player < 2; ++Player) {
            // The minus is the character '−', not the hyphen of the table; the sign may be
            // missing, and the figure is whole.
            const QRegularExpression Said(QStringLiteral("(?:šťastie s kameňmi|luck with the stones): ([+−]?)(\\d+)"));
            QRegularExpressionMatchIterator Each = Said.globalMatch(Text.Out);
            // Matches come in the order of the text, so player 2's figure is reached by passing
            // over one.
            for (int Skip = 0; Skip < Player; ++Skip)
                Each.next();
            const QRegularExpressionMatch M = Each.next();
            const double Told = (M.captured(1) == "−" ? -1 : 1) * M.captured(2).toDouble();
            // Rounding to a whole number can shift the told figure by half a point, and the summed
            // rows are rounded as well.
            QVERIFY2(std::abs(Told - Luck[Player]) <= 1.0, qPrintable(Text.Out));
        }
        // A review that cannot be written is no success.
        for (const QStringList& Arguments : {QStringList{"--review", File}, QStringList{"--review", File, "--tsv"}}) {
            // On Linux a write to /dev/full fails as on a full disk. Buffered output may meet that
            // only when it is flushed, so the program has to notice a failure that late too.
            const TRanWith Full = Run(Arguments, "/dev/full");
            QCOMPARE(Full.ExitCode, 1);
            QCOMPARE(Full.Err, QString("kamene: the review cannot be written: No space left on device\n"));
        }
        // A record the game would refuse: its file and line, and exit code 2.
        QVERIFY(Out.open(QIODevice::WriteOnly));
        Out.write(QByteArray::fromStdString(RecordText(Game)).replace("turn 2 ", "turn 1 "));
        Out.close();
        const TRanWith Refused = Run({"--review", File});
        QCOMPARE(Refused.ExitCode, 2);
        QCOMPARE(Refused.Out, QString());
        QCOMPARE(Refused.Err, "kamene: " + File + ": line 9: player 1 is not on the move\n");
    }

    // Message leaves out the "kamene: " and the newline, which the test adds.
    void aBadArgumentIsNamedAndEndsTheProgram_data()
    {
        QTest::addColumn<QStringList>("Arguments");
        QTest::addColumn<QString>("Message");
        // Ends the messages about unknown options and stray arguments only; it must match the
        // program's list word for word, so a new option changes it.
        const QString Options = "the options are --player1 KIND, --player2 KIND, --seed N, --host [PORT], --join ADDRESS[:PORT], "
                                "--code CODE, --review FILE, --tsv, --help and --version";
        QTest::newRow("unknown option") << QStringList{"--colour", "red"} << "unknown option '--colour'; " + Options;
        QTest::newRow("unknown short option") << QStringList{"-x"} << "unknown option '-x'; " + Options;
        QTest::newRow("an argument that is no option") << QStringList{"hard"} << "unexpected argument 'hard'; " + Options;
        QTest::newRow("unknown kind") << QStringList{"--player2", "master"}
                                      << "--player2 takes human, easy, normal, hard or expert, not 'master'";
        QTest::newRow("kind in capitals") << QStringList{"--player1=Hard"}
                                          << "--player1 takes human, easy, normal, hard or expert, not 'Hard'";
        QTest::newRow("kind missing") << QStringList{"--player1"} << "--player1 needs a value: human, easy, normal, hard or expert";
        QTest::newRow("seed not a number") << QStringList{"--seed", "abc"}
                                           << "--seed takes a whole number from 0 to 4294967295, not 'abc'";
        // "-5" is taken as the seed's value, not as an unknown option.
        QTest::newRow("seed negative") << QStringList{"--seed", "-5"}
                                       << "--seed takes a whole number from 0 to 4294967295, not '-5'";
        // One more than the largest 32-bit unsigned number, 4294967295.
        QTest::newRow("seed too large") << QStringList{"--seed", "4294967296"}
                                        << "--seed takes a whole number from 0 to 4294967295, not '4294967296'";
        QTest::newRow("seed missing") << QStringList{"--player2", "hard", "--seed"}
                                      << "--seed needs a value: a whole number from 0 to 4294967295";
        QTest::newRow("one dash for two") << QStringList{"-seed", "5"} << "unknown option '-seed'; " + Options;
        QTest::newRow("a review of no file") << QStringList{"--review"} << "--review needs a value: a file";
        QTest::newRow("tab-separated without a review") << QStringList{"--tsv"} << "--tsv goes with --review FILE";
        // Both spellings count as the same option, and repeating the same value is still refused.
        QTest::newRow("seed twice") << QStringList{"--seed", "1", "--seed=1"} << "--seed given twice";
        QTest::newRow("a side twice") << QStringList{"--player1", "easy", "--player2", "hard", "--player1=hard"}
                                      << "--player1 given twice";
        // Long enough to flood a terminal if repeated whole, yet below Linux's limit of 128 KiB
        // for one argument. The message keeps 40 characters and adds '…'.
        const QString Long(100000, 'x');
        QTest::newRow("a long value") << QStringList{"--player2", Long}
                                      << "--player2 takes human, easy, normal, hard or expert, not '" + Long.left(40) + "…'";
        // The two dashes count towards the 40, which leaves 38 of the x's.
        QTest::newRow("a long option") << QStringList{"--" + Long} << "unknown option '--" + Long.left(38) + "…'; " + Options;
        QTest::newRow("Qt's option without its value") << QStringList{"-platform"} << "'-platform' needs a value";
        // Over the network.
        QTest::newRow("a port too large") << QStringList{"--host", "65536"}
                                          << "--host takes a port from 1 to 65535 (0: any the system gives), not '65536'";
        QTest::newRow("a join without a code") << QStringList{"--join", "192.0.2.1"}
                                               << "--join needs --code CODE, the code the host printed";
        // The brackets part an IPv6 address, itself full of colons, from its port. Address and
        // port are well formed, so the code is what gets named.
        QTest::newRow("a code of letters no code has") << QStringList{"--join", "[2001:db8::1]:5000", "--code", "ABO-0IL"}
                                                       << "--code takes the six letters and digits the host printed, not 'ABO-0IL'";
        QTest::newRow("a port after the address too large") << QStringList{"--join", "host.lan:70000", "--code", "ACD-EFG"}
                                                            << "--join takes a port from 1 to 65535 after the address, not '70000'";
        // The port of --host may be left out: the --join after it is read as an option, not as a
        // port.
        QTest::newRow("host and join") << QStringList{"--host", "--join", "::1", "--code", "ACD-EFG"}
                                       << "--host and --join are one each: a game is hosted or joined";
        QTest::newRow("both sides over the network") << QStringList{"--host", "--player1", "hard", "--player2", "easy"}
                                                     << "over the network --player1 or --player2 says who plays this side, not both";
        QTest::newRow("a code alone") << QStringList{"--code", "ACD-EFG"} << "--code goes with --join ADDRESS";
        QTest::newRow("the other side as a player") << QStringList{"--player2", "remote"}
                                                    << "--player2 takes human, easy, normal, hard or expert, not 'remote'";
    }
    void aBadArgumentIsNamedAndEndsTheProgram()
    {
        QFETCH(QStringList, Arguments);
        QFETCH(QString, Message);
        const TRanWith R = Run(Arguments);
        QCOMPARE(R.ExitCode, 2);
        QCOMPARE(R.Err, "kamene: " + Message + "\n");
        QCOMPARE(R.Out, QString());
    }

    // These must pass the program's own check of its arguments, which would otherwise end it with
    // exit code 2.
    void qtsOwnOptionsGoToQt_data()
    {
        QTest::addColumn<QStringList>("Arguments");
        QTest::newRow("-platform") << QStringList{"-platform", "offscreen", "--player2", "easy"};
        QTest::newRow("--platform") << QStringList{"--seed", "3", "--platform", "offscreen"};
        QTest::newRow("-style=") << QStringList{"-style=Fusion", "-platform", "offscreen", "-reverse"};
        QTest::newRow("-qwindowgeometry") << QStringList{"-qwindowgeometry", "640x480+0+0", "-platform", "offscreen"};
    }
    void qtsOwnOptionsGoToQt()
    {
        QFETCH(QStringList, Arguments);
        // Run() does not fit here: it waits for the end, while this program should go on running.
        QProcess Game;
        Game.start(GAME_PROGRAM, Arguments);
        Game.setWorkingDirectory(ASSETS_DIR);
        // Needed before the next check, since waitForFinished() is also false for a program that
        // never started.
        QVERIFY(Game.waitForStarted());
        // Still playing: nothing refused.
        QVERIFY2(!Game.waitForFinished(1500), qPrintable(QString::fromLocal8Bit(Game.readAllStandardError())));
        // The game would not end by itself; waiting after the kill keeps Game from being destroyed
        // while its process runs.
        Game.kill();
        Game.waitForFinished();
    }

    void withNoDisplayItSaysSoInOneLine_data()
    {
        QTest::addColumn<QStringList>("Arguments");
        QTest::newRow("none at all") << QStringList{};
        QTest::newRow("one that is not there") << QStringList{"-display", ":4321"};
    }
    void withNoDisplayItSaysSoInOneLine()
    {
        QFETCH(QStringList, Arguments);
        const TRanWith R = Run(Arguments);
        // 1, not the 2 of a bad argument: the arguments were accepted and the display failed.
        QCOMPARE(R.ExitCode, 1);
        // Names the two variables Run() removes; a display given by -display changes nothing in
        // the message.
        QCOMPARE(R.Err, QString("kamene: cannot show the game: no display could be opened (DISPLAY is not set, "
                                "WAYLAND_DISPLAY is not set)\n"));
    }

    void helpAndVersionNeedNoWindow()
    {
        const TRanWith Help = Run({"--help"});
        QCOMPARE(Help.ExitCode, 0);
        QVERIFY(Help.Out.startsWith("Usage: kamene [options]\n"));
        for (const char* Option : {"--player1 KIND", "--player2 KIND", "--seed N", "--version"})
            QVERIFY2(Help.Out.contains(Option), Option);
        // The short form must print the same text to the letter.
        QCOMPARE(Run({"-h"}).Out, Help.Out);
        const TRanWith Version = Run({"--version"});
        QCOMPARE(Version.ExitCode, 0);
        QCOMPARE(Version.Out, QString("kamene %1\n").arg(KAMENE_VERSION));
        QCOMPARE(Version.Err, QString());
    }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
