// The game speaks the desktop's language: Slovak as it is written (and where
// no language is set), English, Czech and German, and English for any other.
#include <QProcess>
#include <QtTest>

// Runs the game as a child process once for each row of a table and compares the lines it prints
// with the texts expected for that row's language. Each row holds values for LANG and LANGUAGE.
// The child gets them in its own environment, so this process keeps its own settings and no row
// affects the next.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with the test of the same name without "_data" and runs that test once
    // for each row added here.
    void theWindowSpeaksTheDesktopsLanguage_data()
    {
        // QFETCH finds these columns by name and type, so a change here must be made there too.
        QTest::addColumn<QString>("Lang");
        QTest::addColumn<QString>("Language");
        QTest::addColumn<QStringList>("Said");
        // One string for each line printed, in order. The bars and tabs are compared as plain
        // text.
        const QStringList Slovak{
            "names: Hráč1 | Hráč2",
            "two computers: Počítač1 | Počítač2",
            "against the computer: Hráč1 | Počítač",
            "menu: Nová hra\tCtrl+N | Späť ťah\tCtrl+Z | Hráč1 | Hráč2 | Poradiť ťah\tH | Zvuk | Rýchlosť | Celá obrazovka\tF11 | Výsledky | Záznamy hier… | Hrať cez sieť… | Ako hrať\tF1 | Koniec\tCtrl+Q",
            "levels: Človek | Počítač – ľahký | Počítač – stredný | Počítač – ťažký | Počítač – expert",
            "windows: Ako hrať | Výsledky",
            "buttons: &Áno | &Nie | Zrušiť | Zavrieť | Prerušiť",
            "dates: sk",
            "winner: Vyhral Hráč1 !!! | &Nová hra | &Prehľad hry | OK",
        };
        // The winner's line has the review button before the new game here, the other way round
        // from Slovak; the order is compared too.
        const QStringList English{
            "names: Player1 | Player2",
            "two computers: Computer1 | Computer2",
            "against the computer: Player1 | Computer",
            "menu: New game\tCtrl+N | Undo move\tCtrl+Z | Player1 | Player2 | Hint\tH | Sound | Speed | Full screen\tF11 | Results | Game records… | Play over the network… | How to play\tF1 | Quit\tCtrl+Q",
            "levels: Person | Computer – easy | Computer – normal | Computer – hard | Computer – expert",
            "windows: How to play | Results",
            "buttons: &Yes | &No | Cancel | Close | Abort",
            "dates: en",
            "winner: Player1 wins !!! | &Game review | &New game | OK",
        };
        // An empty second value means LANGUAGE is left unset.
        QTest::newRow("no language set") << "C" << "" << Slovak;
        QTest::newRow("POSIX") << "POSIX" << "" << Slovak;
        QTest::newRow("Slovak") << "sk_SK.UTF-8" << "" << Slovak;
        QTest::newRow("English") << "en_GB.UTF-8" << "" << English;
        // A language set but not supported gives English, unlike no language at all, which gives
        // Slovak.
        QTest::newRow("a language the game lacks") << "fr_FR.UTF-8" << "" << English;
        QTest::newRow("Czech") << "cs_CZ.UTF-8" << "" << QStringList{
            "names: Hráč1 | Hráč2",
            "two computers: Počítač1 | Počítač2",
            "against the computer: Hráč1 | Počítač",
            "menu: Nová hra\tCtrl+N | Vrátit tah\tCtrl+Z | Hráč1 | Hráč2 | Poradit tah\tH | Zvuk | Rychlost | Celá obrazovka\tF11 | Výsledky | Záznamy her… | Hrát po síti… | Jak hrát\tF1 | Konec\tCtrl+Q",
            "levels: Člověk | Počítač – lehký | Počítač – střední | Počítač – těžký | Počítač – expert",
            "windows: Jak hrát | Výsledky",
            "buttons: &Ano | &Ne | Zrušit | Zavřít | Zrušit",
            "dates: cs",
            "winner: Vyhrál Hráč1 !!! | &Nová hra | &Přehled hry | OK",
        };
        const QStringList German{
            "names: Spieler1 | Spieler2",
            "two computers: Computer1 | Computer2",
            "against the computer: Spieler1 | Computer",
            "menu: Neues Spiel\tCtrl+N | Zug zurücknehmen\tCtrl+Z | Spieler1 | Spieler2 | Tipp\tH | Ton | Tempo | Vollbild\tF11 | Ergebnisse | Spielaufzeichnungen… | Über das Netzwerk spielen… | Spielregeln\tF1 | Beenden\tCtrl+Q",
            "levels: Mensch | Computer – leicht | Computer – mittel | Computer – schwer | Computer – Experte",
            "windows: Spielregeln | Ergebnisse",
            "buttons: &Ja | &Nein | Abbrechen | Schließen | Abbrechen",
            "dates: de",
            "winner: Spieler1 gewinnt !!! | &Neues Spiel | &Spielanalyse | OK",
        };
        QTest::newRow("German") << "de_DE.UTF-8" << "" << German;
        // The desktop's list of languages comes first.
        QTest::newRow("the first language the game has") << "fr_FR.UTF-8" << "fr:de:cs" << German;
    }
    void theWindowSpeaksTheDesktopsLanguage()
    {
        QFETCH(QString, Lang);
        QFETCH(QString, Language);
        QFETCH(QStringList, Said);
        QProcess Child;
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        // Any of these inherited from the desktop would outrank LANG and hide the row's choice.
        for (const char* Name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            Env.remove(Name);
        Env.insert("LANG", Lang);
        if (!Language.isEmpty())
            Env.insert("LANGUAGE", Language);
        Child.setProcessEnvironment(Env);
        Child.start(GAME_CHILD, {"texts"});
        // False after 30 seconds or if the child failed to start; the test then ends here.
        QVERIFY(Child.waitForFinished(30000));
        QCOMPARE(Child.exitCode(), 0);
        // Without trimming, a closing newline would add an empty last string: "a\nb\n" splits into
        // three.
        QCOMPARE(QString::fromUtf8(Child.readAllStandardOutput()).trimmed().split('\n'), Said);
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
