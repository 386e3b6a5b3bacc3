// "Hrať cez sieť…" as a player uses it: hosting from the menu shows the
// code and port to tell, and a friend's program that joins with them plays
// the game the window plays; joining from it reaches a program that hosts,
// picked from the games on the local network (run by avahi-run.sh, with a
// daemon of its own) or typed; without the daemon that list never shows.
// The other program runs with folders of its own.
#include "listening.h"
#include "support.h"

#include "window/netwindow.h"
#include "window/unit1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QPushButton* Button(QWidget* Window, const QString& Text)
{
    for (QPushButton* B : Window->findChildren<QPushButton*>())
        if (B->text() == Text)
            return B;
    return nullptr;
}

// The other program, with configuration and data of its own.
struct TFriend {
    QTemporaryDir Root;
    QProcess Game;
    explicit TFriend(const QStringList& Arguments) { Start(Arguments); }
    // Started (again: the same folders) with Arguments.
    void Start(const QStringList& Arguments)
    {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        for (const char* Sub : {"config", "data", "runtime"})
            QDir(Root.path()).mkpath(Sub);
        QFile(Root.filePath("runtime")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Env.insert("XDG_CONFIG_HOME", Root.filePath("config"));
        Env.insert("XDG_DATA_HOME", Root.filePath("data"));
        Env.insert("XDG_RUNTIME_DIR", Root.filePath("runtime"));
        Env.insert("QT_QPA_PLATFORM", "offscreen");
        Game.setProcessEnvironment(Env);
        Game.setProcessChannelMode(QProcess::MergedChannels);
        Game.start(GAME_PROGRAM, Arguments);
    }
    ~TFriend()
    {
        Game.kill();
        Game.waitForFinished();
    }
    QString Record() { return QString::fromUtf8(Contents(Root.filePath("data/kamene/current.kamene"))); }
    // Hosting: the port and the code it prints (captured 1 and 2).
    QRegularExpressionMatch Hosting()
    {
        QString Said;
        const QRegularExpression Line("hosting on port (\\d+) at .*; join code (\\S+)");
        const auto Found = [&] {
            Game.waitForReadyRead(100);
            Said += QString::fromUtf8(Game.readAll());
            return Line.match(Said).hasMatch();
        };
        for (int K = 0; K < 100 && !Found(); ++K)
            ;
        return Line.match(Said);
    }
};

// The turns of a record's text.
int TurnsOf(const QString& Text)
{
    return int(Text.count(QRegularExpression("^turn ", QRegularExpression::MultilineOption)));
}

} // namespace

class NetWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aGameHostedFromTheMenuIsPlayedWithTheFriendWhoJoins()
    {
        GameWindow W;
        TForm1& F = W.Form();
        MenuItem(F, "", "Hrať cez sieť…")->trigger();
        QVERIFY(F.NetWindow && F.NetWindow->isVisible());
        Button(F.NetWindow, "Hostiť")->click();
        QLabel* Status = F.NetWindow->findChild<QLabel*>("Status");
        const QRegularExpression Said("Čaká sa na súpera\\. Adresy: .*; port: (\\d+); kód: ([A-Z0-9]{3}-[A-Z0-9]{3})");
        const QRegularExpressionMatch M = Said.match(Status->text());
        QVERIFY2(M.hasMatch(), qPrintable(Status->text()));
        QVERIFY(!Button(F.NetWindow, "Hostiť")->isEnabled());
        // The game on the board waits: a click is no push.
        const size_t Before = F.Record().Turns.size();
        F.Image1Click(F.Image1);
        QVERIFY(!F.Timer1->Enabled());

        TFriend Friend({"--join", "127.0.0.1:" + M.captured(1), "--code", M.captured(2), "--player2", "easy"});
        QTRY_VERIFY_WITH_TIMEOUT(!F.NetWindow->isVisible(), 15000);
        QCOMPARE(F.Record().Players[1], std::string("remote"));
        QCOMPARE(F.Record().Turns.size(), size_t(0));
        Q_UNUSED(Before);
        // This side's person pushes; the friend's computer answers.
        F.Image1Click(F.Image1);
        QVERIFY(F.Timer1->Enabled());
        QTRY_VERIFY_WITH_TIMEOUT(F.Record().Turns.size() >= 2 && !F.Timer1->Enabled(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(TurnsOf(Friend.Record()) == int(F.Record().Turns.size()), 5000);
        QString Mine = QString::fromStdString(RecordText(F.Record()));
        Mine.replace("player1 human\nplayer2 remote\n", "player1 remote\nplayer2 easy\n");
        QCOMPARE(Friend.Record(), Mine);

        // A take-back is asked of the friend (whose computer agrees): this
        // side's last push goes on both sides, and the board is as before it.
        const size_t Turns = F.Record().Turns.size();
        const size_t Keep = Turns % 2 ? Turns - 1 : Turns - 2;
        const TPosition Then = Replay(F.Record(), Keep).Position;
        F.TakeBack();
        QTRY_VERIFY_WITH_TIMEOUT(F.Record().Turns.size() == Keep, 10000);
        QVERIFY(F.Record().TakenBack);
        QCOMPARE(BoardOf(W.Game()), RowsOf(Then));
        QTRY_VERIFY_WITH_TIMEOUT(TurnsOf(Friend.Record()) == int(Keep) && Friend.Record().contains("taken-back\n"), 10000);
        // And the game goes on from there on both sides, the same.
        F.Image1Click(F.Image1);
        QTRY_VERIFY_WITH_TIMEOUT(F.Record().Turns.size() >= Keep + 2 && !F.Timer1->Enabled(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(TurnsOf(Friend.Record()) == int(F.Record().Turns.size()), 5000);
        Mine = QString::fromStdString(RecordText(F.Record()));
        Mine.replace("player1 human\nplayer2 remote\n", "player1 remote\nplayer2 easy\n");
        QCOMPARE(Friend.Record(), Mine);

        // A new game, agreed alike, from a new seed.
        const TPosition Opening = F.Record().Opening;
        F.NewGame();
        QTRY_VERIFY_WITH_TIMEOUT(F.Record().Turns.empty() && !(F.Record().Opening == Opening), 10000);
        // Kept from its first push on.
        F.Image1Click(F.Image1);
        QTRY_VERIFY_WITH_TIMEOUT(F.Record().Turns.size() >= 2 && !F.Timer1->Enabled(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(TurnsOf(Friend.Record()) == int(F.Record().Turns.size()), 5000);
        Mine = QString::fromStdString(RecordText(F.Record()));
        Mine.replace("player1 human\nplayer2 remote\n", "player1 remote\nplayer2 easy\n");
        QCOMPARE(Friend.Record(), Mine);
    }

    void aHostMayPlayPlayerTwo()
    {
        GameWindow W;
        TForm1& F = W.Form();
        MenuItem(F, "", "Hrať cez sieť…")->trigger();
        F.NetWindow->findChild<QCheckBox*>("Second")->setChecked(true);
        Button(F.NetWindow, "Hostiť")->click();
        const QRegularExpressionMatch M
            = QRegularExpression("port: (\\d+); kód: (\\S+)").match(F.NetWindow->findChild<QLabel*>("Status")->text());
        QVERIFY(M.hasMatch());
        TFriend Friend({"--join", "127.0.0.1:" + M.captured(1), "--code", M.captured(2), "--player2", "easy"});
        QTRY_VERIFY_WITH_TIMEOUT(!F.NetWindow->isVisible(), 15000);
        QCOMPARE(F.Record().Players[0], std::string("remote"));
        QCOMPARE(F.Record().Players[1], std::string("human"));
        // The friend's computer, player 1, pushes first; this side answers.
        QTRY_VERIFY_WITH_TIMEOUT(F.Record().Turns.size() == 1 && !F.Timer1->Enabled(), 20000);
        F.Image1Click(F.Image1);
        QTRY_VERIFY_WITH_TIMEOUT(TurnsOf(Friend.Record()) == 2, 20000);
        QString Mine = QString::fromStdString(RecordText(F.Record()));
        Mine.replace("player1 remote\nplayer2 human\n", "player1 easy\nplayer2 remote\n");
        QCOMPARE(Friend.Record(), Mine);
    }

    void aLostLinkHoldsTheGameUntilTheFriendIsBack()
    {
        GameWindow W;
        TForm1& F = W.Form();
        MenuItem(F, "", "Hrať cez sieť…")->trigger();
        Button(F.NetWindow, "Hostiť")->click();
        const QRegularExpressionMatch M
            = QRegularExpression("port: (\\d+); kód: (\\S+)").match(F.NetWindow->findChild<QLabel*>("Status")->text());
        QVERIFY(M.hasMatch());
        const QStringList Joining = {"--join", "127.0.0.1:" + M.captured(1), "--code", M.captured(2), "--player2", "easy"};
        TFriend Friend(Joining);
        QTRY_VERIFY_WITH_TIMEOUT(!F.NetWindow->isVisible(), 15000);
        F.Image1Click(F.Image1);
        QTRY_VERIFY_WITH_TIMEOUT(F.Record().Turns.size() == 2 && !F.Timer1->Enabled(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(TurnsOf(Friend.Record()) == 2, 5000);

        // The friend's program is gone: the window says so at once and
        // holds the game, however long it waits.
        Friend.Game.kill();
        Friend.Game.waitForFinished();
        QTRY_COMPARE_WITH_TIMEOUT(F.Label5->Caption(), QString("Spojenie prerušené – čakám na súpera…"), 6000);
        F.Image1Click(F.Image1);
        QVERIFY(!F.Timer1->Enabled());
        QTest::qWait(5000);
        QVERIFY(F.Label5->isVisibleTo(&F));
        QCOMPARE(F.Label5->Caption(), QString("Spojenie prerušené – čakám na súpera…"));

        // Started again, it goes on with the game it kept, and so does this.
        Friend.Start(Joining);
        QTRY_COMPARE_WITH_TIMEOUT(F.Label5->Caption(), QString("Spojenie obnovené – hra pokračuje."), 20000);
        QCOMPARE(F.Record().Turns.size(), size_t(2));
        F.Image1Click(F.Image1);
        QTRY_VERIFY_WITH_TIMEOUT(F.Record().Turns.size() == 4 && !F.Timer1->Enabled(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(TurnsOf(Friend.Record()) == 4, 5000);
        QString Mine = QString::fromStdString(RecordText(F.Record()));
        Mine.replace("player1 human\nplayer2 remote\n", "player1 remote\nplayer2 easy\n");
        QCOMPARE(Friend.Record(), Mine);
    }

    void aGameJoinedFromTheMenuReachesTheHost()
    {
        TFriend Host({"--host", "0", "--player1", "easy"});
        const QRegularExpressionMatch M = Host.Hosting();
        QVERIFY(M.hasMatch());
        GameWindow W;
        TForm1& F = W.Form();
        MenuItem(F, "", "Hrať cez sieť…")->trigger();
        // A code mistyped is told, and nothing starts.
        F.NetWindow->findChild<QLineEdit*>("Address")->setText("localhost:" + M.captured(1));
        F.NetWindow->findChild<QLineEdit*>("Code")->setText("ABO");
        Button(F.NetWindow, "Pripojiť")->click();
        QCOMPARE(F.NetWindow->findChild<QLabel*>("Status")->text(),
                 QString("Hra cez sieť sa nezačala: kód je šesť písmen a číslic, napríklad ACD-EFG"));
        F.NetWindow->findChild<QLineEdit*>("Code")->setText(M.captured(2).toLower());
        Button(F.NetWindow, "Pripojiť")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!F.NetWindow->isVisible(), 15000);
        QCOMPARE(F.Record().Players[0], std::string("remote"));
        // The host's computer moves first; a reader follows its aim and is
        // told its push as a computer's are. This side's person answers.
        Listening Reader(F);
        QTRY_VERIFY_WITH_TIMEOUT(F.Record().Turns.size() == 1 && !F.Timer1->Enabled(), 20000);
        QVERIFY(!Reader.Focused().isEmpty());
        const QString News = QAccessible::queryAccessibleInterface(F.findChild<QWidget*>("News"))->text(QAccessible::Name);
        QVERIFY2(News.startsWith("Súper cez sieť "), qPrintable(News));
        F.Image1Click(F.Image1);
        QTRY_VERIFY_WITH_TIMEOUT(TurnsOf(Host.Record()) >= 2, 10000);
    }

    void theGamesOnTheLocalNetworkAreListed()
    {
        if (qEnvironmentVariableIsEmpty("KAMENE_AVAHI")) {
            // No daemon to ask: nothing of the list shows.
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/kamene-bus");
            GameWindow W;
            TForm1& F = W.Form();
            MenuItem(F, "", "Hrať cez sieť…")->trigger();
            QTest::qWait(500);
            QVERIFY(!F.NetWindow->findChild<QListWidget*>("Games")->isVisible());
            QVERIFY(F.NetWindow->findChild<QLineEdit*>("Address")->isVisible());
            return;
        }
        TFriend Host({"--host", "0", "--player1", "easy"});
        const QRegularExpressionMatch M = Host.Hosting();
        QVERIFY(M.hasMatch());
        GameWindow W;
        TForm1& F = W.Form();
        MenuItem(F, "", "Hrať cez sieť…")->trigger();
        auto* Games = F.NetWindow->findChild<QListWidget*>("Games");
        // The host's game, announced as its user at its computer, at its port.
        QTRY_VERIFY_WITH_TIMEOUT(Games->isVisible() && Games->count() == 1, 15000);
        QListWidgetItem* Item = Games->item(0);
        QVERIFY2(Item->text().contains("@") && Item->text().endsWith(":" + M.captured(1) + ")"), qPrintable(Item->text()));
        QCOMPARE(Games->accessibleName(), QString("Hry na miestnej sieti"));
        Games->setCurrentItem(Item);
        emit Games->itemActivated(Item);
        QCOMPARE(F.NetWindow->findChild<QLineEdit*>("Address")->text(), "10.48.0.1:" + M.captured(1));
        F.NetWindow->findChild<QLineEdit*>("Code")->setText(M.captured(2));
        Button(F.NetWindow, "Pripojiť")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!F.NetWindow->isVisible(), 15000);
        QCOMPARE(F.Record().Players[0], std::string("remote"));
        // Once its guest is in, the host's game is no longer announced.
        QTRY_VERIFY_WITH_TIMEOUT(Games->count() == 0 && !Games->isVisible(), 15000);
    }
};

QTEST_MAIN(NetWindowTest)
#include "net_window_test.moc"
