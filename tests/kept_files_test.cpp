// What is kept, whatever is found in its place: a FIFO, a link to a device,
// a socket, a folder, a huge file, a link to a plain file, relative XDG
// folders and no home at all. Each time the window shows at once, the game
// plays, nothing found is changed, and what could not be kept is said once.
#include "support.h"

#include "platform/rtl.h"
#include "window/recorder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstring>

namespace {

// What a path is, without following a link, and where a link leads.
QString Describe(const QString& Path)
{
    struct stat S;
    // Whatever makes lstat fail gives "nothing", not an absent path alone. A case that makes no
    // device of its own thus compares "nothing" with "nothing" and passes.
    if (::lstat(QFile::encodeName(Path).constData(), &S) != 0)
        return "nothing";
    QString Kind = S_ISLNK(S.st_mode) ? "link to " + QFileInfo(Path).symLinkTarget()
                   : S_ISFIFO(S.st_mode) ? "fifo"
                   : S_ISSOCK(S.st_mode) ? "socket"
                   : S_ISDIR(S.st_mode)  ? "folder"
                   : S_ISCHR(S.st_mode)  ? QString("device %1,%2").arg(major(S.st_rdev)).arg(minor(S.st_rdev))
                                         : "file";
    // Size and hash are taken of plain files alone. Reading a FIFO here would wait for a writer,
    // and some devices never come to an end.
    if (S_ISREG(S.st_mode))
        Kind += QString(" of %1 bytes, %2").arg(S.st_size).arg(qHash(Contents(Path)));
    return Kind;
}

// What one run of the child left behind. The defaults are those of a run that failed, so a line
// the child never printed makes the caller's check fail instead of passing unnoticed.
struct TOutcome {
    // Stays -1 when the child did not end in time and becomes -2 when it crashed. Neither equals
    // the 0 the cases ask for.
    int ExitCode = -1;
    // How it ended and all it said on stderr, for a failure's message.
    QString Ending;
    // Stays -1 when no "shown " line came, so callers test the lower bound as well as the upper
    // one.
    qint64 ShownAfter = -1;
    bool Played = false;
    // The text after "results: ", or in the "push" mode the whole line, such as "pushed 13". A
    // later line of either kind replaces an earlier one.
    QString Results;
    QStringList Errors;
};

// Runs the child to its end and sorts what it printed into a TOutcome. It checks nothing itself:
// QVERIFY leaves a function with a plain return, which one that gives back a value cannot do. The
// callers check, with Ending as their message.
TOutcome RunGame(const QProcessEnvironment& Env, const QString& Folder, const QString& Mode = "kept")
{
    QProcess Child;
    Child.setProcessEnvironment(Env);
    Child.setWorkingDirectory(Folder);
    Child.start(GAME_CHILD, {Mode});
    TOutcome R;
    // A child blocked on what it found ends up here. Its output is read before the kill, so that
    // the message tells how far it came. The second wait lets the killed process be gone before
    // Child is destroyed.
    if (!Child.waitForFinished(20000)) {
        R.Ending = "no end within 20 s; stdout:\n" + QString::fromUtf8(Child.readAllStandardOutput()) + "stderr:\n"
                   + QString::fromLocal8Bit(Child.readAllStandardError());
        Child.kill();
        Child.waitForFinished();
        return R;
    }
    // An exit code means something after a normal exit only. A crash therefore gets a value of its
    // own.
    R.ExitCode = Child.exitStatus() == QProcess::NormalExit ? Child.exitCode() : -2;
    const QString Said = QString::fromLocal8Bit(Child.readAllStandardError());
    R.Ending = QString("%1 %2, stderr:\n%3")
                   .arg(Child.exitStatus() == QProcess::NormalExit ? "exit code" : "crashed, signal")
                   .arg(Child.exitCode())
                   .arg(Said);
    // The child reports one fact a line. From "shown 35" the 6 characters of "shown " are cut and
    // 35 is left; "results: " is 9 characters long.
    for (const QString& Line : QString::fromUtf8(Child.readAllStandardOutput()).split('\n')) {
        if (Line.startsWith("shown "))
            R.ShownAfter = Line.mid(6).toLongLong();
        R.Played = R.Played || Line == "played" || Line.startsWith("pushed ");
        if (Line.startsWith("pushed "))
            R.Results = Line;
        if (Line.startsWith("results: "))
            R.Results = Line.mid(9);
    }
    // Other libraries may write to stderr too. Only lines with the program's own prefix count, so
    // the cases can compare the whole list and notice a message said twice.
    for (const QString& Line : Said.split('\n'))
        if (Line.startsWith("kamene: "))
            R.Errors << Line;
    return R;
}

// A Unix socket bound at Path, closed (the node stays) at the end.
struct TSocket {
    // Owned by this struct and closed by its destructor; -1 means there is nothing to close. A
    // copy would close the same descriptor a second time, so keep to one object.
    int Fd = -1;
    bool Bind(const QString& Path)
    {
        Fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un Address{};
        Address.sun_family = AF_UNIX;
        const QByteArray Name = QFile::encodeName(Path);
        // The name must leave room for the zero that ends it, hence >= and not >. With the 108
        // bytes Linux gives sun_path, 107 are the most that fit, so a long path to the temporary
        // folder makes Bind fail.
        if (Fd < 0 || size_t(Name.size()) >= sizeof Address.sun_path)
            return false;
        // No zero is copied: Address was zeroed whole, so the byte after the name ends it already.
        std::memcpy(Address.sun_path, Name.constData(), size_t(Name.size()));
        return ::bind(Fd, reinterpret_cast<sockaddr*>(&Address), sizeof Address) == 0;
    }
    ~TSocket()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
};

// Folders of the test's own for the program's settings and data.
struct THome {
    // The folder and all in it go when the THome does, so it has to outlive the child and the
    // reading of what the child wrote.
    QTemporaryDir Own;
    QString Data() const { return Own.filePath("data"); }
    // Has to match the place the program itself derives from XDG_DATA_HOME as set in Env.
    // Otherwise Keep would write a record the child never finds.
    QString Record() const { return Own.filePath("data/kamene/current.kamene"); }
    QProcessEnvironment Env() const
    {
        // Begins with the test's own environment, so that the child still gets what it needs to
        // run, and redirects the two folders alone.
        QProcessEnvironment E = QProcessEnvironment::systemEnvironment();
        E.insert("XDG_CONFIG_HOME", Own.filePath("config"));
        E.insert("XDG_DATA_HOME", Data());
        return E;
    }
    // Puts a record in place before the child starts. A failed check in here returns from Keep but
    // not from the case that called it; the test is marked failed all the same. F is closed on
    // return, so the child finds the bytes written out.
    void Keep(const QByteArray& Record) const
    {
        // The parameter hides the method of the same name, so the method is called through this.
        QDir().mkpath(QFileInfo(this->Record()).absolutePath());
        QFile F(this->Record());
        QVERIFY(F.open(QIODevice::WriteOnly));
        QCOMPARE(F.write(Record), Record.size());
    }
};

QByteArray TextOf(const TRecord& R)
{
    return QByteArray::fromStdString(RecordText(R));
}

} // namespace

// Most cases start the child program with temporary folders for its settings and data. Those that
// open a GameWindow run the game inside the test and work on the folders TRecorder names for this
// process, so they remove what they must not find there or leave there.
class KeptFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Case says what is put in the file's place, File both its name and, by that name, its folder.
    // Why has to be the whole rest of the message, since the lines are compared for equality.
    void whateverIsFoundTheGamePlaysAndLeavesItAlone_data()
    {
        QTest::addColumn<QString>("Case");
        QTest::addColumn<QString>("File");
        // What stderr says of it, if anything.
        QTest::addColumn<QString>("Why");
        QTest::newRow("settings a FIFO") << "fifo" << "settings.conf" << "it is a FIFO";
        QTest::newRow("results a FIFO") << "fifo" << "results.conf" << "it is a FIFO";
        QTest::newRow("settings a link to a device") << "device" << "settings.conf" << "it is a device (at the end of a link)";
        QTest::newRow("results a link to a device") << "device" << "results.conf" << "it is a device (at the end of a link)";
        QTest::newRow("settings a socket") << "socket" << "settings.conf" << "it is a socket";
        QTest::newRow("results a folder") << "folder" << "results.conf" << "it is a folder";
        QTest::newRow("settings of 2 MB") << "huge" << "settings.conf" << "it is larger than 64 KiB (2097152 bytes)";
        QTest::newRow("results of 2 MB") << "huge" << "results.conf" << "it is larger than 64 KiB (2097152 bytes)";
        QTest::newRow("settings a link to nothing") << "dangling" << "settings.conf" << "it is a link to nothing";
        QTest::newRow("the game's record a FIFO") << "fifo" << "current.kamene" << "it is a FIFO";
        // No lock, no keeping: two copies might append to one record.
        QTest::newRow("the records' lock a folder") << "folder" << "current.kamene.lock"
                                                    << "it is a folder; this copy keeps no record of its games and counts none in the results";
        QTest::newRow("the game's record a link to a device") << "device" << "current.kamene"
                                                            << "it is a device (at the end of a link)";
    }
    // Puts the object in place, describes it, runs the game, and describes it again. Equal
    // descriptions mean the game neither replaced it nor wrote into a plain file there.
    void whateverIsFoundTheGamePlaysAndLeavesItAlone()
    {
        QFETCH(QString, Case);
        QFETCH(QString, File);
        QFETCH(QString, Why);
        QTemporaryDir Own;
        // Both folders lie in Own even though one alone gets the odd object; the rest of what the
        // game keeps then goes to the temporary folder too.
        const QString Config = Own.filePath("config"), Data = Own.filePath("data");
        // The game's record among its data, the rest among its settings.
        const QString Kept = (File.startsWith("current.kamene") ? Data : Config) + "/kamene";
        QVERIFY(QDir().mkpath(Kept));
        const QString Path = Kept + "/" + File;
        const QString Device = Own.filePath("device");
        // Declared outside the branch that binds it, so that the socket stays open while the child
        // runs.
        TSocket Socket;
        if (Case == "fifo") {
            // Nobody opens the other end, so a plain blocking open in the game would wait for good
            // and RunGame's time limit would show it.
            QCOMPARE(::mkfifo(QFile::encodeName(Path).constData(), 0600), 0);
        } else if (Case == "device") {
            // A device node of the test's own where it may make one, else
            // the system's null device.
            const bool Made = ::mknod(QFile::encodeName(Device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
            // Making a device node takes privileges most users lack, so the link may lead to the
            // real /dev/null. That is why its description is compared as well: a program running
            // as root that put a new file at the link's end would turn "device 1,3" into "file of
            // ...".
            QVERIFY(QFile::link(Made ? Device : "/dev/null", Path));
        } else if (Case == "socket") {
            QVERIFY(Socket.Bind(Path));
        } else if (Case == "folder") {
            QVERIFY(QDir().mkpath(Path));
        } else if (Case == "huge") {
            QFile Huge(Path);
            QVERIFY(Huge.open(QIODevice::WriteOnly));
            // The two lines before the filling are 10 + 8 = 18 bytes, so the file has exactly
            // 2097152, the number the expected message gives.
            Huge.write(QByteArray("[players]\nplayer2=") + QByteArray(2 * 1024 * 1024 - 18, 'x'));
        } else if (Case == "dangling") {
            QVERIFY(QFile::link(Own.filePath("gone"), Path));
        }
        const QString Before = Describe(Path), DeviceBefore = Describe(Device), NullBefore = Describe("/dev/null");
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("XDG_CONFIG_HOME", Config);
        Env.insert("XDG_DATA_HOME", Data);
        const TOutcome R = RunGame(Env, QDir::currentPath());
        QVERIFY2(R.ExitCode == 0, qPrintable(R.Ending));
        // The upper bound catches a wait that ends by itself, which the exit code would not show.
        QVERIFY2(R.ShownAfter >= 0 && R.ShownAfter < 2000, qPrintable(QString::number(R.ShownAfter)));
        QVERIFY(R.Played);
        // Left as it was.
        QCOMPARE(Describe(Path), Before);
        QCOMPARE(Describe(Device), DeviceBefore);
        QCOMPARE(Describe("/dev/null"), NullBefore);
        // Said once, naming the file and why.
        QCOMPARE(R.Errors, QStringList{"kamene: " + Path + " cannot be kept: " + Why});
        // The results as the game shows them must name the file too, not stderr alone.
        if (File == "results.conf")
            QVERIFY2(R.Results.contains(Path), qPrintable(R.Results));
    }

    void settingsAreReadAsAPersonWritesThemOrNamedAndKeepingGoesOn_data()
    {
        QTest::addColumn<QByteArray>("Settings");
        // What the program says of them, after "kamene: FILE ".
        QTest::addColumn<QStringList>("Said");
        for (const char* Pace : {"fastest", "100", "-1", "NaN", "1e309", ""})
            QTest::newRow(qPrintable(QString("the pace '%1'").arg(Pace)))
                << QByteArray("[game]\nsound=off\npace=") + Pace + "\n"
                << QStringList{QString("line 3: pace=%1 is not normal, fast or very-fast; the pace stays normal").arg(Pace)};
        QTest::newRow("a player not known, and one of none")
            << QByteArray("[players]\nplayer1=wizard\nplayer2=\n")
            << QStringList{"line 2: player1=wizard is not human, easy, normal, hard or expert; that side is played as by default",
                           "line 3: player2= is not human, easy, normal, hard or expert; that side is played as by default"};
        // No message is expected: section, key and value are taken whatever their capitals, and
        // the mark before "[Game]" does not spoil the first line.
        QTest::newRow("a byte order mark, and capitals") << QByteArray("\xEF\xBB\xBF[Game]\nPace=Fast\nSOUND=Off\n") << QStringList();
        QTest::newRow("keys with a space and an escape") << QByteArray("[game]\nmy key=1\n%40x=2\nsound=off\n") << QStringList();
        QTest::newRow("lines that are no setting")
            << QByteArray("stray words\n[game]\nsound=off\nthis is no setting\n[\n\tsound = \"on\n")
            << QStringList{"line 1: 'stray words' is not understood; it is left as it is",
                           "line 4: 'this is no setting' is not understood; it is left as it is",
                           "line 5: '[' is not understood; it is left as it is",
                           "line 6: '\\x09sound = \"on' is not understood; it is left as it is"};
    }
    void settingsAreReadAsAPersonWritesThemOrNamedAndKeepingGoesOn()
    {
        QFETCH(QByteArray, Settings);
        QFETCH(QStringList, Said);
        THome Home;
        const QString Path = Home.Own.filePath("config/kamene/settings.conf");
        QVERIFY(QDir().mkpath(QFileInfo(Path).absolutePath()));
        QFile F(Path);
        QVERIFY(F.open(QIODevice::WriteOnly));
        F.write(Settings);
        // Writes out what is buffered; the child would otherwise find the file empty or cut short.
        F.close();
        const TOutcome R = RunGame(Home.Env(), QDir::currentPath());
        QVERIFY2(R.ExitCode == 0, qPrintable(R.Ending));
        QVERIFY(R.Played);
        QStringList Expected;
        for (const QString& Line : Said)
            Expected << "kamene: " + Path + " " + Line;
        // Compares number and order as well: one message for each line named, from the top down,
        // and no other.
        QCOMPARE(R.Errors, Expected);
        // Keeping goes on (the players chosen in the menu), and every line
        // the player wrote is there still.
        const QString After = QString::fromUtf8(Contents(Path));
        QVERIFY2(After.contains("player2=human"), qPrintable(After));
        // Taken by value because the byte order mark is removed from it; whether the mark itself
        // stays in the file is not checked.
        for (QString Line : QString::fromUtf8(Settings).split('\n')) {
            Line.remove(QChar(0xFEFF));
            // Headers are not looked for, nor a player2 line, since the choice the child keeps may
            // rewrite it: "player2=" becomes "player2=human".
            if (!Line.startsWith('[') && !Line.isEmpty() && !Line.startsWith("player2"))
                QVERIFY2(After.contains(Line), qPrintable(Line + " is gone from:\n" + After));
        }
    }

    void aRecordThatCannotBeReadIsSetAside()
    {
        QTemporaryDir Own;
        const QString Kept = Own.filePath("data/kamene"), Path = Kept + "/current.kamene";
        QVERIFY(QDir().mkpath(Kept));
        QFile Damaged(Path);
        QVERIFY(Damaged.open(QIODevice::WriteOnly));
        Damaged.write("kamene-record 1\ndate now\nplayer1 human\nplayer2 Hard\n");
        Damaged.close();
        const QByteArray Was = Contents(Path);
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("XDG_CONFIG_HOME", Own.filePath("config"));
        Env.insert("XDG_DATA_HOME", Own.filePath("data"));
        const TOutcome R = RunGame(Env, QDir::currentPath());
        QVERIFY2(R.ExitCode == 0, qPrintable(R.Ending));
        QVERIFY(R.Played);
        QCOMPARE(R.Errors, QStringList{"kamene: the unfinished game in " + Path
                                       + " cannot be played on: line 4: expected player2 and who plays it; it is kept as "
                                       + Path + ".damaged"});
        // The bytes are the same as before, so the player loses nothing although a new game has
        // begun.
        QCOMPARE(Contents(Path + ".damaged"), Was);
    }

    void aHostileRecordIsRefusedWithItsLineAndSetAside_data()
    {
        QTest::addColumn<QByteArray>("Record");
        // What the program says of it, after "cannot be played on: ".
        QTest::addColumn<QString>("Why");
        const TRecord Real = RealRecord(5, 12);
        const QByteArray Text = TextOf(Real);
        const int Lines = int(Text.count('\n'));
        TRecord Zeros = Real;
        // The last word is 624 and not zero. The state has to be refused all the same, for its 624
        // words before that.
        Zeros.Generator = QString("0 ").repeated(624).toStdString() + "624";
        QTest::newRow("a generator of zeros") << TextOf(Zeros)
                                              << "line 7: the generator's state is all zeros, which no generator comes to";
        QTest::newRow("a player not known") << QByteArray(Text).replace("player1 human", "player1 wizard")
                                            << "line 3: a player 'wizard' is not known";
        // One word of the generator's state changed: the stones it draws
        // from there on are others than the record's.
        TRecord Other = Real;
        // The state is a row of numbers parted by spaces. An exclusive or with a constant that is
        // not zero always gives another number, and it still fits 32 bits, so the state stays well
        // formed and only its draws are wrong.
        QStringList Words = QString::fromStdString(Other.Generator).split(' ');
        Words[3] = QString::number(Words[3].toUInt() ^ 0x5a5a5a5au);
        Other.Generator = Words.join(' ').toStdString();
        // Loads the changed state into this process's own generator, so that the loop below can
        // find out which turn the reader must stop at.
        QVERIFY(SetRandomState(Other.Generator));
        // The first draw is held against Turns[1]; the stone of Turns[0] comes from before the
        // stored state. If the draws agree for Turns[1] and Turns[2] but not for Turns[3], Differs
        // ends at 3 and the message speaks of turn 4.
        size_t Differs = 1;
        while (Differs < Other.Turns.size() && Random(KINDS) == Other.Turns[Differs].Kind)
            ++Differs;
        // The changed word might touch none of the few draws made here. Then there would be no
        // turn to name, and the row would prove nothing.
        QVERIFY(Differs < Other.Turns.size());
        QTest::newRow("stones its generator does not draw")
            << TextOf(Other)
            << QString("line %1: turn %2's stone is not the one its generator draws").arg(LineOfTurn(Other, Differs)).arg(Differs + 1);
        // Bytes that would retitle or drive a terminal are shown, never sent.
        QTest::newRow("a terminal's escapes") << Text + "\x1b]0;pwned\x07 1\n"
                                              << QString("line %1: '\\x1b]0;pwned\\x07' is not understood").arg(Lines + 1);
        // Each round adds 21 x 4096 = 86016 bytes until the text is past 17 MiB, clearly over the
        // limit of 16. The message gives the true size, so it is taken from Huge.
        QByteArray Huge = Text;
        while (Huge.size() <= 17 * 1024 * 1024)
            Huge += QByteArray("players human normal\n").repeated(4096);
        QTest::newRow("larger than 16 MiB") << Huge << QString("it is larger than 16 MiB (%1 bytes)").arg(Huge.size());
        // Well below 16 MiB, so it is the first line and not the size that gets it refused. The
        // message must not repeat that line.
        QTest::newRow("a file of 2 MB that is no record") << "[players]\nplayer2=" + QByteArray(2 * 1024 * 1024 - 18, 'x')
                                                           << "line 1: not a game record";
    }
    void aHostileRecordIsRefusedWithItsLineAndSetAside()
    {
        QFETCH(QByteArray, Record);
        QFETCH(QString, Why);
        THome Home;
        Home.Keep(Record);
        const TOutcome R = RunGame(Home.Env(), QDir::currentPath());
        QVERIFY2(R.ExitCode == 0, qPrintable(R.Ending));
        QVERIFY(R.Played);
        const QString Path = Home.Record();
        // One message is expected. A refusal that set the record aside and then complained again
        // about the new one would fail here.
        QCOMPARE(R.Errors, QStringList{"kamene: the unfinished game in " + Path + " cannot be played on: " + Why
                                       + "; it is kept as " + Path + ".damaged"});
        QVERIFY(Contents(Path + ".damaged") == Record);
    }

    // Torn is the piece without a line end that a write cut short would leave. It is empty where
    // nothing was torn, and the check for leftovers is then passed over.
    void aRecordGoesOnWhateverItsLineEndsOrATornLastLine_data()
    {
        QTest::addColumn<QByteArray>("Record");
        QTest::addColumn<QByteArray>("Torn");
        const QByteArray Text = TextOf(RealRecord(9, 12));
        QTest::newRow("CR LF") << QByteArray(Text).replace("\n", "\r\n") << QByteArray();
        QTest::newRow("a torn last line") << Text + "turn 1 3 1" << QByteArray("turn 1 3 1");
        QTest::newRow("a torn last line, CR LF") << QByteArray(Text).replace("\n", "\r\n") + "turn 1 3" << QByteArray("turn 1 3");
    }
    void aRecordGoesOnWhateverItsLineEndsOrATornLastLine()
    {
        QFETCH(QByteArray, Record);
        QFETCH(QByteArray, Torn);
        THome Home;
        Home.Keep(Record);
        const TOutcome R = RunGame(Home.Env(), QDir::currentPath(), "push");
        QVERIFY2(R.ExitCode == 0, qPrintable(R.Ending));
        // The record holds 12 turns and the child pushes once: 12 + 1 = 13. A game begun anew
        // would say 1.
        QCOMPARE(R.Results, QString("pushed 13"));
        QCOMPARE(R.Errors, QStringList());
        // The next start reads it whole: the push's line on a line of its
        // own, the torn one gone.
        const QByteArray Now = Contents(Home.Record());
        TRecord Back;
        std::string Error;
        QVERIFY2(ReadRecord(Now.toStdString(), Back, Error), Error.c_str());
        QCOMPARE(Back.Turns.size(), size_t(13));
        QVERIFY(Now.endsWith('\n'));
        // The new turn must not be joined to the torn piece, as in "turn 1 3 1turn ...". Whole
        // lines may begin with the same characters, so occurrences are counted: if the record had
        // three, the torn one among them, at most two may be left.
        if (!Torn.isEmpty())
            QVERIFY2(!Now.contains(Torn + "turn") && Now.count(Torn) <= Record.count(Torn) - 1, Now.right(80).constData());
    }

    void aSecondCopyWithTheSameHomeKeepsNothingAndCountsNothing()
    {
        THome Home;
        // A game against the hard level, which each copy then wins.
        TRecord Game = RealRecord(11, 6);
        // A win over a computer level is one that counts in the results, so a second count would
        // show there.
        Game.Players[1] = "hard";
        Home.Keep(TextOf(Game));
        const QByteArray Before = Contents(Home.Record());
        QProcess Copies[2];
        // Each copy must say "ready" before the next is started. The first has then taken the data
        // folder for certain, and the checks below may rely on which copy is which.
        for (QProcess& C : Copies) {
            C.setProcessEnvironment(Home.Env());
            C.start(GAME_CHILD, {"hold"});
            QVERIFY(C.waitForReadyRead(20000));
            QCOMPARE(C.readLine().trimmed(), QByteArray("ready"));
        }
        // The first goes on with the unfinished game; the second keeps
        // nothing: the record is the first's alone.
        QCOMPARE(Contents(Home.Record()), Before);
        // The children wait for this line with the game open, so the first still held the folder
        // when the second came up.
        for (QProcess& C : Copies)
            C.write("go\n");
        QString Said[2];
        for (int K = 0; K < 2; ++K) {
            const bool Ended = Copies[K].waitForFinished(20000);
            Said[K] = QString::fromLocal8Bit(Copies[K].readAllStandardError());
            QVERIFY2(Ended && Copies[K].exitCode() == 0, qPrintable(Said[K]));
        }
        const QString &First = Said[0], &Second = Said[1];
        // The copy that came first must say nothing at all of its own, neither about the other
        // copy nor about the record.
        QVERIFY2(!First.contains("kamene: "), qPrintable(First));
        QVERIFY2(Second.contains("kamene: another copy of the game is running with the same data folder"), qPrintable(Second));
        // Both won against the hard level; one game counts, one is filed.
        const QByteArray Results = Contents(Home.Own.filePath("config/kamene/results.conf"));
        QVERIFY2(Results.contains("won=1") && !Results.contains("won=2"), qPrintable(QString::fromLatin1(Results) + Said[0] + Said[1]));
        QCOMPARE(QDir(Home.Own.filePath("data/kamene/games")).entryList(QDir::Files).size(), 1);
    }

    void aRecordGoneMidGameIsBegunAgainWhole()
    {
        DrawTheSameStonesEachRun();
        GameWindow W;
        TForm1& F = W.Form();
        SetSleepForTest([](int32_t) {});
        // Plays one whole turn without the event loop: the click starts the push, and the timer's
        // handler is called by hand until it stops the timer.
        const auto Push = [&] {
            F.Image2Click(F.Image2);
            while (F.Timer1->Enabled())
                F.Timer1Timer(F.Timer1);
        };
        Push();
        QVERIFY(QFile::remove(TRecorder::CurrentFile()));
        // The file is gone, so adding this turn's line alone would leave a record with no
        // beginning. Both turns must be in it, which the count of 2 below shows.
        Push();
        SetSleepForTest({});
        TRecord Back;
        std::string Error;
        QVERIFY2(ReadRecord(Contents(TRecorder::CurrentFile()).toStdString(), Back, Error), Error.c_str());
        QCOMPARE(Back.Turns.size(), size_t(2));
    }

    // Files left half written are told by their names: the record's name, ".new-", a process
    // number and one more part. They go only if that process has ended.
    void whatADeadProgramLeftBesideAKeptFileGoes()
    {
        const QString Record = TRecorder::CurrentFile();
        QVERIFY(QDir().mkpath(QFileInfo(Record).absolutePath()));
        // A program that has ended, by its number.
        QProcess Ended;
        Ended.start("true", {});
        QVERIFY(Ended.waitForStarted());
        const qint64 Number = Ended.processId();
        // Also collects the ended process. Until then its number would still belong to a process,
        // and the file named after it would seem to be in use.
        QVERIFY(Ended.waitForFinished());
        const QString Dead = Record + QString(".new-%1-k2j4").arg(Number);
        // The same shape of name with the number of this test, which is running. It is made as old
        // as the others, so age alone must not decide.
        const QString Alive = Record + QString(".new-%1-x9").arg(QCoreApplication::applicationPid());
        // The player's own copies, however like the game's they look.
        const QStringList Players = {Record + ".backup", Record + ".Ab3xYz", Record + ".old", Record + QString(".new-%1").arg(Number)};
        // All get the same text, so nothing but the name can tell them apart. The last of the
        // player's files even bears the dead program's number and lacks only the part after it.
        QList<std::pair<QString, QByteArray>> Files = {{Dead, "kamene-record 1\n"}, {Alive, "kamene-record 1\n"}};
        for (const QString& P : Players)
            Files.append({P, "kamene-record 1\n"});
        for (const auto& [Path, Text] : Files) {
            QFile F(Path);
            QVERIFY(F.open(QIODevice::WriteOnly));
            F.write(Text);
            F.close();
            // An hour old.
            QVERIFY(F.open(QIODevice::ReadWrite));
            // Set after the write was closed, since writing would make the file new again. Opening
            // with ReadWrite keeps the text and gives the open file that setFileTime needs.
            QVERIFY(F.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        {
            GameWindow W(true);
        }
        QVERIFY(!QFileInfo::exists(Dead));
        // A program still writing, and the player's own files, stay.
        QVERIFY(QFileInfo::exists(Alive));
        for (const QString& P : Players)
            QVERIFY2(QFileInfo::exists(P), qPrintable(P + " was removed"));
        // They lie in the folder the later cases use too.
        for (const QString& P : Players + QStringList{Alive})
            QFile::remove(P);
    }

    void theGameJustWonIsKeptWhereverTheOthersSort()
    {
        const QString Games = TRecorder::GamesFolder();
        QDir(Games).removeRecursively();
        QVERIFY(QDir().mkpath(Games));
        // A clock that ran ahead, or games brought from elsewhere: every name
        // sorts after today's.
        const QByteArray Game = QByteArray::fromStdString(RecordText(RealRecord(3, 4)));
        // Fills the folder up to its limit. K = 10 gives "...00-00-10", K = 70 gives
        // "...00-00-10-2", since 70 % 60 = 10 and 70 / 60 + 1 = 2.
        for (int K = 0; K < TRecorder::MOST_GAMES; ++K) {
            // Four games in some seconds: "-2" and on after the first.
            QFile F(Games + QString("/2099-01-01T00-00-%1").arg(K % 60, 2, 10, QChar('0'))
                    + (K >= 60 ? QString("-%1").arg(K / 60 + 1) : QString()) + ".kamene");
            QVERIFY(F.open(QIODevice::WriteOnly));
            F.write(Game);
        }
        QStringList Before = QDir(Games).entryList({"*.kamene"}, QDir::Files);
        QCOMPARE(Before.size(), TRecorder::MOST_GAMES);
        {
            GameWindow W;
            // Adds one game to a full folder. Dropping simply the first name in order would remove
            // the game just won, because today's date sorts before 2099.
            WinAndPlayOn(W.Form(), W.Game());
        }
        const QStringList After = QDir(Games).entryList({"*.kamene"}, QDir::Files);
        QCOMPARE(After.size(), TRecorder::MOST_GAMES);
        // The names there now and not before. The number of files alone would be the same if the
        // new game had been dropped at once.
        const QStringList New = QSet<QString>(After.begin(), After.end()).subtract(QSet<QString>(Before.begin(), Before.end())).values();
        QCOMPARE(New.size(), 1);
        QVERIFY2(New[0].startsWith(QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd")), qPrintable(New[0]));
        // The earliest of the others went: the first second's first game.
        QVERIFY(!After.contains("2099-01-01T00-00-00.kamene"));
        // Within one second, a second game comes after the first.
        const QStringList Listed = TRecorder::KeptFiles();
        // The newest comes first. K = 179 gives second 59 and "-3", so this name holds while
        // MOST_GAMES is from 180 to 239; another limit needs another name here.
        QCOMPARE(QFileInfo(Listed[0]).fileName(), QString("2099-01-01T00-00-59-3.kamene"));
        // Sorting the bare names backwards would put these two the wrong way round, for '-' comes
        // before '.' in ASCII.
        QVERIFY(Listed.indexOf(Games + "/2099-01-01T00-00-10-2.kamene") < Listed.indexOf(Games + "/2099-01-01T00-00-10.kamene"));
        QDir(Games).removeRecursively();
    }

    void aLinkToAPlainFileIsFollowedAndStays()
    {
        QTemporaryDir Own;
        const QString Kept = Own.filePath("config/kamene");
        QVERIFY(QDir().mkpath(Kept));
        QVERIFY(QDir().mkpath(Own.filePath("dotfiles")));
        const QString Target = Own.filePath("dotfiles/settings.conf");
        QFile T(Target);
        QVERIFY(T.open(QIODevice::WriteOnly));
        T.write("[players]\nplayer1=easy\n");
        T.close();
        QVERIFY(QFile::link(Target, Kept + "/settings.conf"));
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("XDG_CONFIG_HOME", Own.filePath("config"));
        Env.insert("XDG_DATA_HOME", Own.filePath("data"));
        const TOutcome R = RunGame(Env, QDir::currentPath());
        QVERIFY2(R.ExitCode == 0, qPrintable(R.Ending));
        QCOMPARE(R.Errors, QStringList());
        // Writing a new file and renaming it over the link would leave a plain file here and the
        // player's real one unchanged. The new text must be at the link's end.
        QCOMPARE(QFileInfo(Kept + "/settings.conf").symLinkTarget(), Target);
        const QByteArray Now = Contents(Target);
        QVERIFY2(Now.contains("player1=easy") && Now.contains("player2=human"), Now.constData());
    }

    void theFoldersAreTheDesktopsWhateverTheEnvironment_data()
    {
        QTest::addColumn<bool>("HomeSet");
        QTest::addColumn<QString>("XdgHome");
        QTest::addColumn<bool>("Kept");
        // The XDG rules have relative paths ignored, so the folders under HOME are used instead.
        // Without HOME there is nowhere to keep anything.
        QTest::newRow("relative XDG folders") << true << "relative" << true;
        QTest::newRow("no HOME") << false << "" << false;
        QTest::newRow("no HOME, relative XDG folders") << false << "relative" << false;
    }
    void theFoldersAreTheDesktopsWhateverTheEnvironment()
    {
        QFETCH(bool, HomeSet);
        QFETCH(QString, XdgHome);
        QFETCH(bool, Kept);
        // Own serves as the home, and WorkingFolder is where a relative path would lead if it were
        // used after all.
        QTemporaryDir Own, WorkingFolder;
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        // Removed first, so that a row that leaves one unset does not inherit the folders of
        // whoever runs the test.
        Env.remove("XDG_CONFIG_HOME");
        Env.remove("XDG_DATA_HOME");
        Env.remove("HOME");
        if (HomeSet)
            Env.insert("HOME", Own.path());
        if (!XdgHome.isEmpty()) {
            Env.insert("XDG_CONFIG_HOME", XdgHome + "/config");
            Env.insert("XDG_DATA_HOME", XdgHome + "/data");
        }
        // The program's pictures, in the folder it runs in.
        for (const QString& Name : QDir(".").entryList({"*.png", "*.bmp"}, QDir::Files))
            QVERIFY(QFile::copy(Name, WorkingFolder.filePath(Name)));
        const TOutcome R = RunGame(Env, WorkingFolder.path());
        QVERIFY2(R.ExitCode == 0, qPrintable(R.Ending));
        QVERIFY(R.Played);
        QVERIFY2(!QFileInfo::exists(WorkingFolder.filePath("relative")), "kept under the working folder");
        // In the rows without HOME this checks the opposite: nothing may appear in Own, which the
        // child was never told of.
        QCOMPARE(QFileInfo::exists(Own.filePath(".config/kamene/settings.conf")), Kept);
        QCOMPARE(QFileInfo::exists(Own.filePath(".config/kamene/results.conf")), Kept);
        // The game won, its record is among the finished ones.
        QCOMPARE(QDir(Own.filePath(".local/share/kamene/games")).entryList(QDir::Files).size(), Kept ? 1 : 0);
        if (!Kept) {
            // The settings, the results and the game's record.
            QCOMPARE(R.Errors.size(), 3);
            for (const QString& E : R.Errors)
                QVERIFY2(E.contains("there is no home folder"), qPrintable(E));
        }
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included after it for
// the test to link.
QTEST_MAIN(KeptFilesTest)
#include "kept_files_test.moc"
