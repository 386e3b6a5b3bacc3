// What the window tells a player of the games kept: a game that goes on
// says so, one that cannot is set aside beside any set aside before and
// the player is told where, in their language; the list of kept games names
// a record it cannot read by its date and a short reason; the winner's box
// gives the final score, and says when a game does not count.
#include "support.h"

#include "window/recorder.h"
#include "window/reviewtext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTimeZone>
#include <QtTest>

namespace {

void Write(const QString& Path, const QByteArray& Bytes)
{
    QDir().mkpath(QFileInfo(Path).path());
    QFile F(Path);
    QVERIFY(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
    F.write(Bytes);
}

QByteArray TextOf(const TRecord& R)
{
    return QByteArray::fromStdString(RecordText(R));
}

// A box that waits for no answer, up over the window.
QMessageBox* NoticeShown()
{
    for (QWidget* W : QApplication::topLevelWidgets())
        if (auto* Box = qobject_cast<QMessageBox*>(W); Box && Box->isVisible())
            return Box;
    return nullptr;
}

// Plays a push to its end.
void Push(TForm1& F)
{
    F.Image1Click(F.Image1);
    while (F.Timer1->Enabled())
        F.Timer1Timer(F.Timer1);
}

// Player 1 wins with the next push; what the winner's box says beneath the
// winner, whose "Nová hra" is pressed.
QString WinNow(TForm1& F, THra& H)
{
    QString Note;
    AimAWinningPush(H);
    WhenMessageBox([&Note](QMessageBox& Box) {
        Note = Box.informativeText();
        for (QAbstractButton* B : Box.buttons())
            if (B->text() == "&Nová hra")
                B->click();
    });
    Push(F);
    return Note;
}

} // namespace

class KeptToldTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The same stones every run: a push on a fresh board can win, and
        // the winner's box would wait for an answer.
        DrawTheSameStonesEachRun();
        QDir(QFileInfo(TRecorder::CurrentFile()).path()).removeRecursively();
    }

    void aGameThatGoesOnSaysSo()
    {
        Write(TRecorder::CurrentFile(), TextOf(RealRecord(5, 6)));
        GameWindow W(true);
        W.Form().show();
        QCOMPARE(W.Form().Record().Turns.size(), size_t(6));
        QTRY_VERIFY(W.Form().Label5->isVisible());
        QCOMPARE(W.Form().Label5->Caption(), QString("Pokračuje nedohraná hra"));
    }

    void aGameThatCannotGoOnIsSetAsideBesideTheOneBeforeAndTheWindowSaysWhere()
    {
        const QString Path = TRecorder::CurrentFile();
        Write(Path + ".damaged", "an earlier one\n");
        Write(Path, "kamene-record 1\ndate now\nplayer1 human\nplayer2 Hard\n");
        const QByteArray Was = Contents(Path);
        GameWindow W(true);
        W.Form().show();
        QTRY_VERIFY(NoticeShown());
        QCOMPARE(NoticeShown()->text(), "Nedohranú hru sa nedá dohrať: záznam je poškodený (riadok 4). Je odložená ako "
                                            + QDir::toNativeSeparators(Path + ".damaged-2") + ". Začína nová hra.");
        QCOMPARE(Contents(Path + ".damaged"), QByteArray("an earlier one\n"));
        QCOMPARE(Contents(Path + ".damaged-2"), Was);
        QVERIFY(W.Form().Record().Turns.empty());
        // The game plays beside it.
        QVERIFY(!QApplication::activeModalWidget());
        NoticeShown()->close();
        QTRY_VERIFY(!NoticeShown());
    }

    void theListNamesARecordItCannotReadByItsDateAndWhy()
    {
        const QString Games = TRecorder::GamesFolder();
        Write(Games + "/2026-12-21T16-40-05.kamene", "kamene-record 1\ndate now\n");
        Write(Games + "/2026-12-22T09-00-00.kamene", TextOf(RealRecord(7, 3)));
        GameWindow W;
        W.Form().ShowGames();
        QTRY_VERIFY(W.Form().GamesWindow->Listed());
        QString Shown;
        for (QListWidget* L : W.Form().GamesWindow->findChildren<QListWidget*>())
            for (int K = 0; K < L->count(); ++K)
                Shown += L->item(K)->text() + '\n';
        const QDateTime Ended(QDate(2026, 12, 21), QTime(16, 40, 5), QTimeZone::utc());
        QVERIFY2(Shown.contains(QString("%1: nedá sa prečítať (záznam je poškodený (riadok 3))").arg(DateText(Ended))),
                 qPrintable(Shown));
        QVERIFY2(!Shown.contains(Games), "the list shows a path");
    }

    void theWinnersBoxGivesTheScoreAndWhenTheGameDoesNotCount()
    {
        GameWindow W;
        TForm1& F = W.Form();
        THra& H = W.Game();
        QCOMPARE(WinNow(F, H), QString("Konečné skóre 310 : 0"));
        // A push, taken back, and then the win.
        Push(F);
        F.TakeBack();
        QVERIFY(F.Record().TakenBack);
        QCOMPARE(WinNow(F, H), QString("Konečné skóre 310 : 0\nV tejto hre bol vrátený ťah: do výsledkov sa nepočíta."));
    }
};

QTEST_MAIN(KeptToldTest)
#include "kept_told_test.moc"
