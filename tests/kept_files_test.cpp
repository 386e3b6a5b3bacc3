// What is kept, whatever is found in its place: a FIFO, a link to a device,
// a socket, a folder, a huge file, a link to a plain file, relative XDG
// folders and no home at all. Each time the window shows at once, the game
// plays, nothing found is changed, and what could not be kept is said once.
#include "support.h"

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
    // lstat rather than stat, so a link is described as the link itself and not as whatever it
    // leads to.
    struct stat S;
    if (::lstat(QFile::encodeName(Path).constData(), &S) != 0)
        return "nothing";
    // A link is named with its target and a device with its major and minor numbers, so a link
    // turned to another place or a node swapped for another gives a different text. Whatever
    // matches none of the tests is called a file.
    QString Kind = S_ISLNK(S.st_mode) ? "link to " + QFileInfo(Path).symLinkTarget()
                   : S_ISFIFO(S.st_mode) ? "fifo"
                   : S_ISSOCK(S.st_mode) ? "socket"
                   : S_ISDIR(S.st_mode)  ? "folder"
                   : S_ISCHR(S.st_mode)  ? QString("device %1,%2").arg(major(S.st_rdev)).arg(minor(S.st_rdev))
                                         : "file";
    // Only a plain file is opened for its size and hash: reading a FIFO would wait for a writer,
    // and a device need not have an end. The hash is only compared within this one process, so it
    // does not matter that qHash may be seeded differently in another run.
    if (S_ISREG(S.st_mode))
        Kind += QString(" of %1 bytes, %2").arg(S.st_size).arg(qHash(Contents(Path)));
    return Kind;
}

// What one run of the child came to, as read by RunGame. The starting values stand for a run that
// told nothing: ExitCode -1 and ShownAfter -1 both fail the checks of the cases, so a child that
// hangs or stays silent cannot pass for a good one.
struct TOutcome {
    int ExitCode = -1;
    // How it ended and all it said on stderr, for a failure's message.
    QString Ending;
    // Milliseconds as the child reports them, or -1 if it never said it was shown; the check
    // therefore asks for at least 0 as well as under 2000.
    qint64 ShownAfter = -1;
    bool Played = false;
    QString Results;
    // Only the stderr lines that begin with "kamene: ", in the order they came.
    QStringList Errors;
};

// Runs the child in its "kept" mode to its end, then sorts what it said: stdout gives the time
// shown, whether it played and the results text, stderr gives the errors. Folder becomes the
// working directory. It checks nothing itself; the cases judge the outcome.
TOutcome RunGame(const QProcessEnvironment& Env, const QString& Folder)
{
    QProcess Child;
    Child.setProcessEnvironment(Env);
    Child.setWorkingDirectory(Folder);
    Child.start(GAME_CHILD, {"kept"});
    TOutcome R;
    // A child stuck on something like a FIFO must fail the case and not hang the whole test. After
    // 20 s its output so far goes into Ending, it is killed and waited for, and ExitCode is left
    // at -1.
    if (!Child.waitForFinished(20000)) {
        R.Ending = "no end within 20 s; stdout:\n" + QString::fromUtf8(Child.readAllStandardOutput()) + "stderr:\n"
                   + QString::fromLocal8Bit(Child.readAllStandardError());
        Child.kill();
        Child.waitForFinished();
        return R;
    }
    // A crash becomes -2, because exitCode() means nothing as an exit code then and might happen
    // to be 0.
    R.ExitCode = Child.exitStatus() == QProcess::NormalExit ? Child.exitCode() : -2;
    const QString Said = QString::fromLocal8Bit(Child.readAllStandardError());
    R.Ending = QString("%1 %2, stderr:\n%3")
                   .arg(Child.exitStatus() == QProcess::NormalExit ? "exit code" : "crashed, signal")
                   .arg(Child.exitCode())
                   .arg(Said);
    for (const QString& Line : QString::fromUtf8(Child.readAllStandardOutput()).split('\n')) {
        // Six characters is the length of "shown ", so "shown 120" gives 120; below, nine is the
        // length of "results: ".
        if (Line.startsWith("shown "))
            R.ShownAfter = Line.mid(6).toLongLong();
        R.Played = R.Played || Line == "played";
        if (Line.startsWith("results: "))
            R.Results = Line.mid(9);
    }
    // Lines without the prefix, such as warnings from Qt or the platform, are passed over here, so
    // they do not upset the exact comparisons of Errors; they still show in Ending.
    for (const QString& Line : Said.split('\n'))
        if (Line.startsWith("kamene: "))
            R.Errors << Line;
    return R;
}

// A Unix socket bound at Path, closed (the node stays) at the end.
struct TSocket {
    int Fd = -1;
    bool Bind(const QString& Path)
    {
        Fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Zeroed first, so that the copied name is followed by a null byte.
        sockaddr_un Address{};
        Address.sun_family = AF_UNIX;
        const QByteArray Name = QFile::encodeName(Path);
        // A name that fills sun_path leaves no room for that null byte, hence >= and not >. A long
        // temporary folder path can therefore make Bind return false, which fails the case at
        // once.
        if (Fd < 0 || size_t(Name.size()) >= sizeof Address.sun_path)
            return false;
        std::memcpy(Address.sun_path, Name.constData(), size_t(Name.size()));
        return ::bind(Fd, reinterpret_cast<sockaddr*>(&Address), sizeof Address) == 0;
    }
    ~TSocket()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
};

} // namespace

// Each case lays out its own temporary folders, points the child's environment at them, runs it
// through RunGame and then compares the exit code, the stderr lines and what is on disk. Nothing
// passes from one case to the next, so they may run in any order.
class KeptFilesTest : public QObject {
    Q_OBJECT

private slots:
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
        QTest::newRow("the game's record of 2 MB") << "huge" << "current.kamene" << "it is larger than 64 KiB (2097152 bytes)";
        QTest::newRow("the game's record a link to a device") << "device" << "current.kamene"
                                                            << "it is a device (at the end of a link)";
    }
    // Puts the thing named by Case at the path of File, describes it, lets the child play, and
    // describes it again. The descriptions must be equal and stderr must hold the one expected
    // line. A new kind of obstacle needs a branch here and a row with its exact message.
    void whateverIsFoundTheGamePlaysAndLeavesItAlone()
    {
        QFETCH(QString, Case);
        QFETCH(QString, File);
        QFETCH(QString, Why);
        QTemporaryDir Own;
        const QString Config = Own.filePath("config"), Data = Own.filePath("data");
        // The game's record among its data, the rest among its settings.
        const QString Kept = (File.endsWith(".kamene") ? Data : Config) + "/kamene";
        QVERIFY(QDir().mkpath(Kept));
        const QString Path = Kept + "/" + File;
        const QString Device = Own.filePath("device");
        // Declared outside the branches so that the socket stays open while the child runs; it is
        // closed before Own removes the folder.
        TSocket Socket;
        if (Case == "fifo") {
            // mkfifo returns 0 on success. Nobody ever opens the other end, so a child that opened
            // the FIFO in the ordinary blocking way would wait for good.
            QCOMPARE(::mkfifo(QFile::encodeName(Path).constData(), 0600), 0);
        } else if (Case == "device") {
            // A device node of the test's own where it may make one, else
            // the system's null device.
            const bool Made = ::mknod(QFile::encodeName(Device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
            // Making a node usually takes root's rights, so without them the link leads to
            // /dev/null. Either way the child meets a character device at the end of a link.
            QVERIFY(QFile::link(Made ? Device : "/dev/null", Path));
        } else if (Case == "socket") {
            QVERIFY(Socket.Bind(Path));
        } else if (Case == "folder") {
            QVERIFY(QDir().mkpath(Path));
        } else if (Case == "huge") {
            QFile Huge(Path);
            QVERIFY(Huge.open(QIODevice::WriteOnly));
            // The text before the x's is 18 bytes long, 10 for "[players]" with its line end and 8
            // for "player2=", so the file is exactly 2 * 1024 * 1024 = 2097152 bytes, the number
            // the expected message names. The file is closed at the end of this block, before it
            // is described.
            Huge.write(QByteArray("[players]\nplayer2=") + QByteArray(2 * 1024 * 1024 - 18, 'x'));
        } else if (Case == "dangling") {
            QVERIFY(QFile::link(Own.filePath("gone"), Path));
        }
        // The link's own description would not show a change to the device behind it, so both
        // possible devices are described too. Where no node was made, Device is "nothing" and must
        // still be nothing afterwards.
        const QString Before = Describe(Path), DeviceBefore = Describe(Device), NullBefore = Describe("/dev/null");
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("XDG_CONFIG_HOME", Config);
        Env.insert("XDG_DATA_HOME", Data);
        const TOutcome R = RunGame(Env, QDir::currentPath());
        QVERIFY2(R.ExitCode == 0, qPrintable(R.Ending));
        QVERIFY2(R.ShownAfter >= 0 && R.ShownAfter < 2000, qPrintable(QString::number(R.ShownAfter)));
        QVERIFY(R.Played);
        // Left as it was.
        QCOMPARE(Describe(Path), Before);
        QCOMPARE(Describe(Device), DeviceBefore);
        QCOMPARE(Describe("/dev/null"), NullBefore);
        // Said once, naming the file and why.
        QCOMPARE(R.Errors, QStringList{"kamene: " + Path + " cannot be kept: " + Why});
        if (File == "results.conf")
            QVERIFY2(R.Results.contains(Path), qPrintable(R.Results));
    }

    void aRecordThatCannotBeReadIsSetAside()
    {
        QTemporaryDir Own;
        const QString Kept = Own.filePath("data/kamene"), Path = Kept + "/current.kamene";
        QVERIFY(QDir().mkpath(Kept));
        QFile Damaged(Path);
        QVERIFY(Damaged.open(QIODevice::WriteOnly));
        Damaged.write("kamene-record 1\ndate now\nplayer1 human\nplayer2 Hard\n");
        // Closed so that the bytes are on disk before Contents and the child read them.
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
        QCOMPARE(Contents(Path + ".damaged"), Was);
    }

    // Settings may be a link into a folder of the person's own. Saving by renaming a new file over
    // the path would replace the link, so the case checks the link and its target separately.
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
        QCOMPARE(QFileInfo(Kept + "/settings.conf").symLinkTarget(), Target);
        const QByteArray Now = Contents(Target);
        // Only player1 was in the file. Finding player2 as well shows that the child wrote through
        // the link, and player1=easy that it kept what was there.
        QVERIFY2(Now.contains("player1=easy") && Now.contains("player2=human"), Now.constData());
    }

    void theFoldersAreTheDesktopsWhateverTheEnvironment_data()
    {
        QTest::addColumn<bool>("HomeSet");
        QTest::addColumn<QString>("XdgHome");
        QTest::addColumn<bool>("Kept");
        QTest::newRow("relative XDG folders") << true << "relative" << true;
        QTest::newRow("no HOME") << false << "" << false;
        QTest::newRow("no HOME, relative XDG folders") << false << "relative" << false;
    }
    // With HOME set, relative XDG folders are passed over for .config and .local/share under it;
    // without HOME nothing is kept, even if the XDG variables hold relative paths.
    void theFoldersAreTheDesktopsWhateverTheEnvironment()
    {
        QFETCH(bool, HomeSet);
        QFETCH(QString, XdgHome);
        QFETCH(bool, Kept);
        // Two folders, so that files kept under the home folder can be told from files that
        // strayed into the working folder.
        QTemporaryDir Own, WorkingFolder;
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        // The test's own variables are taken out first, or an unset HOME would be filled from the
        // environment the test runs in.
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
        // A relative path used as it stands would resolve against the child's working folder and
        // leave "relative" there.
        QVERIFY2(!QFileInfo::exists(WorkingFolder.filePath("relative")), "kept under the working folder");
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

QTEST_MAIN(KeptFilesTest)
#include "kept_files_test.moc"
