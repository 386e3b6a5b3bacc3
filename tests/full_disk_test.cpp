// What is kept, on a disk that is full (a small disk of the test's own,
// tests/full-disk-run.sh): a write that fails is a failure, said once, and
// the file before stays as it was: the game's record, a move taken back,
// the settings, the results; an append that does not fit leaves no torn
// line.
#include "support.h"

#include "platform/inifile.h"
#include "platform/keptfile.h"
#include "platform/rtl.h"
#include "window/kept.h"
#include "window/recorder.h"

#include <QDir>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {

QString Disk()
{
    return qEnvironmentVariable("KAMENE_TEST_DISK");
}

// Fills the disk: a file written until the disk takes no more.
void Fill()
{
    QFile Filler(Disk() + "/filler");
    QVERIFY(Filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
    const QByteArray Block(4096, 'f');
    while (Filler.write(Block) == Block.size()) {
    }
    Filler.write(Block.left(1));
}

void Empty()
{
    QFile::remove(Disk() + "/filler");
}

// What the program says on standard error meanwhile.
class TSaid {
public:
    TSaid()
    {
        std::fflush(stderr);
        QVERIFY(file_.open());
        saved_ = ::dup(2);
        ::dup2(file_.handle(), 2);
    }
    ~TSaid() { Lines(); }
    QStringList Lines()
    {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, 2);
            ::close(saved_);
            saved_ = -1;
        }
        QStringList Out;
        for (const QString& Line : QString::fromLocal8Bit(Contents(file_.fileName())).split('\n'))
            if (Line.startsWith("kamene: "))
                Out << Line;
        return Out;
    }

private:
    QTemporaryFile file_;
    int saved_ = -1;
};

// What else than the kept files lies in their folder.
QStringList Leftovers(const QString& Folder)
{
    return QDir(Folder).entryList({"*.new-*"}, QDir::Files | QDir::Hidden);
}

void Push(TForm1& F)
{
    F.Image2Click(F.Image2);
    while (F.Timer1->Enabled())
        F.Timer1Timer(F.Timer1);
}

} // namespace

class FullDiskTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!Disk().isEmpty(), "run this test on a small disk of its own (tests/full-disk-run.sh)");
        SetSleepForTest([](int32_t) {});
    }
    // The same stones every run: a fresh board's first pushes can win, and
    // the winner's box would wait for an answer.
    void init() { DrawTheSameStonesEachRun(); }
    void cleanup() { Empty(); }

    void theRecordOfAGameOnAFullDiskIsNotKeptAndThatIsSaid()
    {
        GameWindow W;
        Fill();
        TSaid Said;
        Push(W.Form());
        Push(W.Form());
        const QString Path = TRecorder::CurrentFile();
        QCOMPARE(Said.Lines(), QStringList{"kamene: " + Path + " cannot be kept: it cannot be written (No space left on device)"});
        // Neither an empty record nor a half-written one.
        QVERIFY(!QFileInfo::exists(Path));
        QCOMPARE(Leftovers(QFileInfo(Path).absolutePath()), QStringList());
    }

    void aMoveTakenBackOnAFullDiskLeavesTheRecordAsItWas()
    {
        GameWindow W;
        TForm1& F = W.Form();
        for (int K = 0; K < 3; ++K)
            Push(F);
        const QByteArray Before = Contents(TRecorder::CurrentFile());
        QVERIFY(Before.count("\nturn ") == 3);
        Fill();
        F.TakeBack();
        QCOMPARE(F.Record().Turns.size(), size_t(2));
        QVERIFY(Contents(TRecorder::CurrentFile()) == Before);
        QCOMPARE(Leftovers(QFileInfo(TRecorder::CurrentFile()).absolutePath()), QStringList());
    }

    void aLineThatDoesNotFitIsNotLeftTorn()
    {
        // Whole lines up to a few bytes short of a page, then a full disk:
        // the next line can only partly be written.
        const QString Path = Disk() + "/data/lines";
        QByteArray Lines;
        while (Lines.size() < 8192 - 24)
            Lines += "a line of the file\n";
        Lines += QByteArray(8192 - 6 - Lines.size(), 'x') + '\n';
        QString Why;
        QVERIFY2(WriteKept(Path, Lines, Why), qPrintable(Why));
        Fill();
        QVERIFY(!AppendKept(Path, "turn 1 3 7 20\nturn 2 4 8 0\n", Why));
        QCOMPARE(Why, QString("it cannot be written (No space left on device)"));
        QVERIFY(Contents(Path) == Lines);
        QFile::remove(Path);
    }

    void theSettingsAndTheResultsOnAFullDiskStayAsTheyWere()
    {
        QVERIFY(KeepPlayer(1, TPlayer::Easy));
        QVERIFY(CountResult(TLevel::Normal, true));
        const QString Folder = KeptFolder(TKeptPlace::Config) + "/kamene";
        const QByteArray Settings = Contents(Folder + "/settings.conf"), Results = Contents(Folder + "/results.conf");
        Fill();
        TSaid Said;
        QVERIFY(!KeepPlayer(1, TPlayer::Hard));
        QVERIFY(!CountResult(TLevel::Normal, true));
        QCOMPARE(Said.Lines(), (QStringList{"kamene: " + Folder + "/settings.conf cannot be kept: it cannot be written (No space left on device)",
                                            "kamene: " + Folder + "/results.conf cannot be kept: it cannot be written (No space left on device)"}));
        QVERIFY(Contents(Folder + "/settings.conf") == Settings);
        QVERIFY(Contents(Folder + "/results.conf") == Results);
        QCOMPARE(Leftovers(Folder), QStringList());
        // With room again, they are kept.
        Empty();
        QVERIFY(KeepPlayer(1, TPlayer::Hard));
        QVERIFY(Contents(Folder + "/settings.conf").contains("player2=hard"));
    }
};

QTEST_MAIN(FullDiskTest)
#include "full_disk_test.moc"
