<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>Game</name>
    <message>
        <source>Vyhral %1 !!!</source>
        <translation>%1 gewinnt !!!</translation>
    </message>
    <message>
        <source>&amp;Nová hra</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Prehľad hry</source>
        <translation>&amp;Spielanalyse</translation>
    </message>
    <message>
        <source>Pokračuje nedohraná hra</source>
        <translation>Ein unbeendetes Spiel geht weiter</translation>
    </message>
    <message>
        <source>Nedohranú hru sa nedá dohrať: %1. Zostáva, kde je (%2), a hry sa teraz neukladajú. Začína nová hra.</source>
        <translation>Das unbeendete Spiel kann nicht weitergespielt werden: %1. Es bleibt, wo es ist (%2), und Spiele werden vorerst nicht gespeichert. Ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <source>Nedohranú hru sa nedá dohrať: %1. Je odložená ako %2. Začína nová hra.</source>
        <translation>Das unbeendete Spiel kann nicht weitergespielt werden: %1. Es ist als %2 beiseitegelegt. Ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <source>Konečné skóre %1 : %2</source>
        <translation>Endstand %1 : %2</translation>
    </message>
    <message>
        <source>V tejto hre bol vrátený ťah: do výsledkov sa nepočíta.</source>
        <translation>In diesem Spiel wurde ein Zug zurückgenommen: Es zählt nicht in den Ergebnissen.</translation>
    </message>
    <message>
        <source>Hra cez sieť sa nedá začať: %1</source>
        <translation>Das Netzwerkspiel kann nicht beginnen: %1</translation>
    </message>
    <message>
        <source>Čaká sa na súpera: kód %1, port %2</source>
        <translation>Warten auf den Gegner: Code %1, Port %2</translation>
    </message>
    <message>
        <source>Pripája sa k hre…</source>
        <translation>Verbinde mit dem Spiel…</translation>
    </message>
    <message>
        <source>Hra cez sieť skončila: %1</source>
        <translation>Das Netzwerkspiel ist beendet: %1</translation>
    </message>
    <message>
        <source>Hra cez sieť sa nezačala.</source>
        <translation>Kein Netzwerkspiel hat begonnen.</translation>
    </message>
    <message>
        <source>Čaká sa, či súper súhlasí s novou hrou…</source>
        <translation>Warten, ob der Gegner einem neuen Spiel zustimmt…</translation>
    </message>
    <message>
        <source>Čaká sa, či súper súhlasí, že vezmete ťah späť…</source>
        <translation>Warten, ob der Gegner zustimmt, dass Sie Ihren Zug zurücknehmen…</translation>
    </message>
    <message>
        <source>Súper nesúhlasil.</source>
        <translation>Der Gegner hat nicht zugestimmt.</translation>
    </message>
    <message>
        <source>Súper chce vziať späť svoj posledný ťah. Súhlasíte?</source>
        <translation>Der Gegner möchte seinen letzten Zug zurücknehmen. Stimmen Sie zu?</translation>
    </message>
    <message>
        <source>Súper chce začať novú hru. Súhlasíte?</source>
        <translation>Der Gegner möchte ein neues Spiel beginnen. Stimmen Sie zu?</translation>
    </message>
    <message>
        <source>Spojenie prerušené – čakám na súpera…</source>
        <translation>Verbindung unterbrochen – warte auf den Gegner…</translation>
    </message>
    <message>
        <source>Spojenie obnovené – hra pokračuje.</source>
        <translation>Verbindung wiederhergestellt – das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>Hra cez sieť pokračuje.</source>
        <translation>Das Netzwerkspiel geht weiter.</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <source>Záznamy hier</source>
        <translation>Spielaufzeichnungen</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1: nedá sa prečítať (%2)</source>
        <translation>%1: nicht lesbar (%2)</translation>
    </message>
    <message>
        <source>Zatiaľ sa nehrala žiadna hra.</source>
        <translation>Noch wurde kein Spiel gespielt.</translation>
    </message>
    <message>
        <source>súbor sa nedá otvoriť</source>
        <translation>die Datei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>záznam je väčší, než ho hra prečíta</source>
        <translation>die Aufzeichnung ist größer, als das Spiel liest</translation>
    </message>
    <message>
        <source>záznam je poškodený</source>
        <translation>die Aufzeichnung ist beschädigt</translation>
    </message>
    <message>
        <source>kamene v zázname nie sú tie, čo hra ťahala</source>
        <translation>die Steine der Aufzeichnung sind nicht die, die das Spiel zog</translation>
    </message>
    <message>
        <source>(riadok %1)</source>
        <translation>(Zeile %1)</translation>
    </message>
    <message>
        <source>Načítava sa…</source>
        <translation>Wird gelesen…</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Nová hra</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Človek</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Počítač – ľahký</source>
        <translation>Computer – leicht</translation>
    </message>
    <message>
        <source>Počítač – stredný</source>
        <translation>Computer – mittel</translation>
    </message>
    <message>
        <source>Počítač – ťažký</source>
        <translation>Computer – schwer</translation>
    </message>
    <message>
        <source>Poradiť ťah</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Výsledky</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Ako hrať</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Počítač – expert</source>
        <translation>Computer – Experte</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Späť ťah</source>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Zvuk</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Rýchlosť</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Normálna</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Rýchla</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Veľmi rýchla</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>Celá obrazovka</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Záznamy hier…</source>
        <translation>Spielaufzeichnungen…</translation>
    </message>
    <message>
        <source>%1, nezvolené</source>
        <translation>%1, nicht gewählt</translation>
    </message>
    <message>
        <source>Pomalá</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Súper cez sieť</source>
        <translation>Gegner im Netz</translation>
    </message>
    <message>
        <source>Hrať cez sieť…</source>
        <translation>Über das Netzwerk spielen…</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Trieda okna nemá vlastné rozloženie.</source>
        <translation>Die Fensterklasse hat kein eigenes Layout.</translation>
    </message>
    <message>
        <source>OK: ďalej bez hry. Prerušiť: ukončiť program hneď.</source>
        <translation>OK: ohne Spiel weiter. Abbrechen: das Programm sofort beenden.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Hrať cez sieť</source>
        <translation>Über das Netzwerk spielen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hostiť hru.&lt;/b&gt; Hráte za hráča 1 (alebo 2, ak to zaškrtnete); priateľ sa pripojí na jednu z adries, ktoré sa tu ukážu, s kódom, ktorý mu poviete.</source>
        <translation>&lt;b&gt;Ein Spiel ausrichten.&lt;/b&gt; Sie spielen Spieler 1 (oder 2, wenn Sie es ankreuzen); Ihr Freund verbindet sich mit einer der hier gezeigten Adressen und dem Code, den Sie ihm sagen.</translation>
    </message>
    <message>
        <source>Hostiť</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pripojiť sa k hre.&lt;/b&gt; Hráte za hráča 2: zadajte adresu hostiteľa (s portom za dvojbodkou, ak nie je 47470) a jeho kód.</source>
        <translation>&lt;b&gt;Einem Spiel beitreten.&lt;/b&gt; Sie spielen Spieler 2: geben Sie die Adresse des Gastgebers ein (mit dem Port nach einem Doppelpunkt, wenn er nicht 47470 ist) und seinen Code.</translation>
    </message>
    <message>
        <source>adresa hostiteľa, napríklad 192.168.1.5</source>
        <translation>Adresse des Gastgebers, etwa 192.168.1.5</translation>
    </message>
    <message>
        <source>Adresa hostiteľa</source>
        <translation>Adresse des Gastgebers</translation>
    </message>
    <message>
        <source>kód, napríklad ACD-EFG</source>
        <translation>Code, etwa ACD-EFG</translation>
    </message>
    <message>
        <source>Kód hry</source>
        <translation>Code des Spiels</translation>
    </message>
    <message>
        <source>Pripojiť</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Čaká sa na súpera. Adresy: %1; port: %2; kód: %3</source>
        <translation>Warten auf den Gegner. Adressen: %1; Port: %2; Code: %3</translation>
    </message>
    <message>
        <source>Pripája sa k hre…</source>
        <translation>Verbinde mit dem Spiel…</translation>
    </message>
    <message>
        <source>Hra cez sieť sa nezačala: %1</source>
        <translation>Kein Netzwerkspiel hat begonnen: %1</translation>
    </message>
    <message>
        <source>toto nie je adresa: %1</source>
        <translation>das ist keine Adresse: %1</translation>
    </message>
    <message>
        <source>kód je šesť písmen a číslic, napríklad ACD-EFG</source>
        <translation>ein Code sind sechs Buchstaben und Ziffern, etwa ACD-EFG</translation>
    </message>
    <message>
        <source>Hry na miestnej sieti:</source>
        <translation>Spiele im lokalen Netzwerk:</translation>
    </message>
    <message>
        <source>Hry na miestnej sieti</source>
        <translation>Spiele im lokalen Netzwerk</translation>
    </message>
    <message>
        <source>Hostiteľ hrá za hráča 2</source>
        <translation>Der Host spielt Spieler 2</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Obrázok „%1“ sa nedá prečítať: %2</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>obrázok je príliš veľký (%1 x %2 pixelov)</source>
        <translation>das Bild ist zu groß (%1 x %2 Pixel)</translation>
    </message>
    <message>
        <source>súbor nie je obrázok PNG</source>
        <translation>die Datei ist kein PNG-Bild</translation>
    </message>
    <message>
        <source>obrázok je príliš veľký (strana nad %1 pixelov)</source>
        <translation>das Bild ist zu groß (eine Seite über %1 Pixel)</translation>
    </message>
    <message>
        <source>údaje PNG sa nedajú dekódovať (%1)</source>
        <translation>die PNG-Daten lassen sich nicht dekodieren (%1)</translation>
    </message>
    <message>
        <source>súbor nie je obrázok BMP</source>
        <translation>die Datei ist kein BMP-Bild</translation>
    </message>
    <message>
        <source>súbor je kratší, než uvádza jeho hlavička</source>
        <translation>die Datei ist kürzer, als ihr Kopf angibt</translation>
    </message>
    <message>
        <source>hlavička BMP má nezvyčajnú veľkosť (%1 bajtov)</source>
        <translation>der BMP-Kopf hat eine ungewöhnliche Größe (%1 Byte)</translation>
    </message>
    <message>
        <source>hlavička BMP je poškodená (počet rovín nie je 1)</source>
        <translation>der BMP-Kopf ist beschädigt (die Zahl der Ebenen ist nicht 1)</translation>
    </message>
    <message>
        <source>obrázok nemá žiadne pixely (%1 x %2)</source>
        <translation>das Bild hat keine Pixel (%1 x %2)</translation>
    </message>
    <message>
        <source>BMP s kódovaním RLE nie sú podporované; uložte obrázok nekomprimovaný</source>
        <translation>lauflängenkodierte BMPs werden nicht unterstützt; speichern Sie das Bild unkomprimiert</translation>
    </message>
    <message>
        <source>%1-bitové BMP nie sú podporované</source>
        <translation>BMPs mit %1 Bit werden nicht unterstützt</translation>
    </message>
    <message>
        <source>farebné masky BMP sú podporované len pri 32-bitových obrázkoch</source>
        <translation>BMP-Farbmasken werden nur bei 32-Bit-Bildern unterstützt</translation>
    </message>
    <message>
        <source>BMP má nezvyčajné farebné masky</source>
        <translation>das BMP hat ungewöhnliche Farbmasken</translation>
    </message>
    <message>
        <source>kompresia BMP %1 nie je podporovaná</source>
        <translation>die BMP-Kompression %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>paleta BMP je väčšia, než dovoľuje %1 bitov (%2 farieb)</source>
        <translation>die BMP-Palette ist größer, als %1 Bit erlauben (%2 Farben)</translation>
    </message>
    <message>
        <source>obrazové údaje BMP začínajú v hlavičke alebo v palete</source>
        <translation>die BMP-Bilddaten beginnen im Kopf oder in der Palette</translation>
    </message>
    <message>
        <source>pixel používa farbu %1 z palety s %2 farbami</source>
        <translation>ein Pixel verwendet Farbe %1 einer Palette mit %2 Farben</translation>
    </message>
    <message>
        <source>súbor neexistuje</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>je to priečinok, nie súbor</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>súbor sa nedá otvoriť (%1)</source>
        <translation>die Datei lässt sich nicht öffnen (%1)</translation>
    </message>
    <message>
        <source>súbor je prázdny</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>súbor je príliš veľký (%1 bajtov)</source>
        <translation>die Datei ist zu groß (%1 Byte)</translation>
    </message>
    <message>
        <source>súbor sa nedá prečítať (%1)</source>
        <translation>die Datei lässt sich nicht lesen (%1)</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Hráč%1</source>
        <translation>Spieler%1</translation>
    </message>
    <message>
        <source>Počítač%1</source>
        <translation>Computer%1</translation>
    </message>
    <message>
        <source>Počítač</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Súper cez sieť</source>
        <translation>Gegner im Netz</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Prehľad hry</source>
        <translation>Spielanalyse</translation>
    </message>
    <message>
        <source>Doska</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Vedenie a šanca hráča 1 na výhru</source>
        <translation>Vorsprung und Gewinnchance von Spieler 1</translation>
    </message>
    <message>
        <source>Na začiatok</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>Ťah späť</source>
        <translation>Einen Zug zurück</translation>
    </message>
    <message>
        <source>Ťah vpred</source>
        <translation>Einen Zug vor</translation>
    </message>
    <message>
        <source>Na koniec</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>Ďalšia chyba</source>
        <translation>Nächster Fehler</translation>
    </message>
    <message>
        <source>Prehrať</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Ukáž lepší ťah</source>
        <translation>Besseren Zug zeigen</translation>
    </message>
    <message>
        <source>Hrať odtiaľto</source>
        <translation>Von hier weiterspielen</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Ťah %1 z %2 — %3: %4, %5: %6</source>
        <translation>Zug %1 von %2 — %3: %4, %5: %6</translation>
    </message>
    <message>
        <source>%1 %2; posudzuje sa…</source>
        <translation>%1 %2; wird bewertet…</translation>
    </message>
    <message>
        <source>Posúdené ťahy: %1 z %2</source>
        <translation>Bewertete Züge: %1 von %2</translation>
    </message>
    <message>
        <source>Ďalšia chyba sa zatiaľ nenašla</source>
        <translation>Noch kein weiterer Fehler gefunden</translation>
    </message>
    <message>
        <source>Žiadna ďalšia chyba</source>
        <translation>Kein weiterer Fehler</translation>
    </message>
    <message>
        <source>Zastaviť</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Po poslednom ťahu — %1: %2, %3: %4</source>
        <translation>Nach dem letzten Zug — %1: %2, %3: %4</translation>
    </message>
    <message>
        <source>vedenie Hráča1 (body)</source>
        <translation>Führung von Spieler1 (Punkte)</translation>
    </message>
    <message>
        <source>šanca Hráča1 na výhru</source>
        <translation>Gewinnchance von Spieler1</translation>
    </message>
    <message>
        <source>Po ťahu %1 z %2 — vedenie Hráča1: %3</source>
        <translation>Nach Zug %1 von %2 — Führung von Spieler1: %3</translation>
    </message>
    <message>
        <source>, jeho šanca na výhru: %1 %</source>
        <translation>, seine Gewinnchance: %1 %</translation>
    </message>
    <message>
        <source>Predošlá chyba</source>
        <translation>Voriger Fehler</translation>
    </message>
    <message>
        <source>Predošlá chyba sa zatiaľ nenašla</source>
        <translation>Noch kein voriger Fehler gefunden</translation>
    </message>
    <message>
        <source>Žiadna predošlá chyba</source>
        <translation>Kein voriger Fehler</translation>
    </message>
    <message>
        <source>Chyby: obaja</source>
        <translation>Fehler: beide</translation>
    </message>
    <message>
        <source>Chyby: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Doska po lepšom ťahu</source>
        <translation>Brett nach dem besseren Zug</translation>
    </message>
    <message>
        <source>Doska pred ťahom</source>
        <translation>Brett vor dem Zug</translation>
    </message>
    <message>
        <source>Všetky ťahy</source>
        <translation>Alle Züge</translation>
    </message>
    <message>
        <source>Skryť ťahy</source>
        <translation>Züge ausblenden</translation>
    </message>
    <message>
        <source>Všetky ťahy podľa šance</source>
        <translation>Alle Züge nach Gewinnchance</translation>
    </message>
    <message>
        <source>Rýchlosť: %1</source>
        <translation>Tempo: %1</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>ľahký</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>stredný</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>ťažký</source>
        <translation>schwer</translation>
    </message>
    <message>
        <source>Úroveň</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Hry</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Výhry</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Prehry</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Úspešnosť</source>
        <translation>Anteil gewonnen</translation>
    </message>
    <message>
        <source>Výsledky</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Vymazať výsledky…</source>
        <translation>Ergebnisse löschen…</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Výsledky sa nedajú prečítať zo súboru %1. Súbor ostáva, ako je, a kým sa nevymaže, ďalšie hry sa doň nezapočítajú.</source>
        <translation>Die Ergebnisse lassen sich nicht aus der Datei %1 lesen. Die Datei bleibt, wie sie ist; bis die Ergebnisse gelöscht sind, werden weitere Spiele darin nicht gezählt.</translation>
    </message>
    <message>
        <source>Výsledok poslednej hry sa nepodarilo uložiť do súboru %1.</source>
        <translation>Das Ergebnis des letzten Spiels konnte nicht in der Datei %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Naozaj vymazať všetky výsledky?</source>
        <translation>Wirklich alle Ergebnisse löschen?</translation>
    </message>
    <message>
        <source>Výsledky sa nepodarilo vymazať.</source>
        <translation>Die Ergebnisse konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>cez sieť</source>
        <translation>im Netz</translation>
    </message>
    <message>
        <source>Vaše hry proti počítaču, na každej úrovni, a so súperom cez sieť:</source>
        <translation>Ihre Spiele gegen den Computer, auf jeder Stufe, und gegen einen Gegner im Netz:</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%1 proti %2; %3.</source>
        <translation>%1 gegen %2; %3.</translation>
    </message>
    <message>
        <source> (lepšie: %1)</source>
        <translation> (besser: %1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>ťahov: %1</source>
        <translation>Züge: %1</translation>
    </message>
    <message>
        <source>nedohraná, %1</source>
        <translation>nicht zu Ende gespielt, %1</translation>
    </message>
    <message>
        <source>vyhral %1, %2</source>
        <translation>%1 hat gewonnen, %2</translation>
    </message>
    <message>
        <source>Ťah %1: %2 %3 — šanca %4 %, po najlepšom %5 %</source>
        <translation>Zug %1: %2 %3 — Chance %4 %, nach dem besten %5 %</translation>
    </message>
    <message>
        <source>Ťah %1: %2 %3 — šanca %4 %</source>
        <translation>Zug %1: %2 %3 — Chance %4 %</translation>
    </message>
    <message>
        <source>najlepší ťah</source>
        <translation>der beste Zug</translation>
    </message>
    <message>
        <source>dobrý ťah</source>
        <translation>ein guter Zug</translation>
    </message>
    <message>
        <source>nepresnosť</source>
        <translation>Ungenauigkeit</translation>
    </message>
    <message>
        <source>chyba</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>hrubá chyba</source>
        <translation>grober Fehler</translation>
    </message>
    <message>
        <source>%1. %2 — šanca %3 %</source>
        <translation>%1. %2 — Chance %3 %</translation>
    </message>
    <message>
        <source>, najlepší</source>
        <translation>, der beste</translation>
    </message>
    <message>
        <source>, hraný</source>
        <translation>, gespielt</translation>
    </message>
    <message>
        <source>presnosť %1 %; ťahy ako najlepší: %2 z %3; dobré: %4; nepresnosti: %5; chyby: %6; hrubé chyby: %7; šťastie s kameňmi: %8 bodov šance</source>
        <translation>Genauigkeit %1 %; Züge so gut wie der beste: %2 von %3; gute: %4; Ungenauigkeiten: %5; Fehler: %6; grobe Fehler: %7; Glück mit den Steinen: %8 Punkte Chance</translation>
    </message>
    <message>
        <source>Ťahmi získal %1 na súperovi %2 bodov šance, kameňmi %3 %4.</source>
        <translation>Durch die Züge gewann %1 %2 Punkte Chance auf den anderen, durch die Steine %3 %4.</translation>
    </message>
    <message>
        <source>Viac rozhodli kamene.</source>
        <translation>Mehr entschieden die Steine.</translation>
    </message>
    <message>
        <source>Viac rozhodli ťahy.</source>
        <translation>Mehr entschieden die Züge.</translation>
    </message>
    <message>
        <source>šťastie s kameňom: %1 bodov šance</source>
        <translation>Glück mit dem Stein: %1 Punkte Chance</translation>
    </message>
    <message>
        <source>Ani jeden ťah nestratil 5 bodov šance.</source>
        <translation>Kein Zug gab 5 Punkte Chance ab.</translation>
    </message>
    <message>
        <source>pokračuje v hre z %1</source>
        <translation>setzt das Spiel vom %1 fort</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>&lt;b&gt;Cieľ.&lt;/b&gt; Hráči sa striedajú na ťahu. Kto prvý vedie o 300 bodov, vyhráva.</source>
        <translation>&lt;b&gt;Ziel.&lt;/b&gt; Die Spieler ziehen abwechselnd. Wer zuerst mit 300 Punkten führt, gewinnt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mierenie myšou.&lt;/b&gt; Kameň v ruke sa vkladá do dosky zľava, zhora alebo sprava. Vľavo od dosky a vpravo od nej vyberá výška ukazovateľa riadok; nad doskou a nad ňou samou vyberá vodorovná poloha stĺpec. Kameň skočí na to miesto pri doske.</source>
        <translation>&lt;b&gt;Zielen mit der Maus.&lt;/b&gt; Der Stein in der Hand kommt von links, von oben oder von rechts ins Brett. Links und rechts vom Brett wählt die Höhe des Zeigers eine Reihe; über dem Brett und auf ihm wählt seine waagrechte Lage eine Spalte. Der Stein springt an diese Stelle neben dem Brett.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mierenie klávesmi.&lt;/b&gt; Šípky nahor a nadol vedú kameň po bočných okrajoch a cez horné rohy, šípky doľava a doprava po hornom okraji; doprava z ľavého okraja a doľava z pravého skočí kameň na ten istý riadok na druhej strane. Medzerník alebo Enter kameň vloží.</source>
        <translation>&lt;b&gt;Zielen mit den Tasten.&lt;/b&gt; Die Pfeiltasten nach oben und unten führen den Stein an den Seitenrändern entlang und um die oberen Ecken, die Pfeile nach links und rechts am oberen Rand entlang; nach rechts vom linken Rand und nach links vom rechten springt der Stein in dieselbe Reihe auf der anderen Seite. Leertaste oder Enter schiebt den Stein hinein.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vloženie.&lt;/b&gt; Kliknite na dosku alebo na kameň. Zboku kameň posunie svoj riadok po prvú medzeru; z plného riadka vytlačí kameň na druhom konci. Zhora kameň dopadne na svoj stĺpec; plný stĺpec stratí spodný kameň a zosunie sa. Kameň, ktorý ostane nad medzerou, spadne.</source>
        <translation>&lt;b&gt;Hineinschieben.&lt;/b&gt; Klicken Sie auf das Brett oder auf den Stein. Von der Seite schiebt der Stein seine Reihe bis zur ersten Lücke; aus einer vollen Reihe drückt er den Stein am anderen Ende hinaus. Von oben fällt der Stein auf seine Spalte; eine volle Spalte verliert ihren untersten Stein und rutscht nach unten. Ein Stein, der über einer Lücke bleibt, fällt hinunter.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rady a kaskády.&lt;/b&gt; Tri a viac rovnakých kameňov vedľa seba v riadku alebo v stĺpci zmiznú a bodujú hráčovi na ťahu; kamene nad nimi spadnú a rady, ktoré tak vzniknú, bodujú tiež. Body za radu:</source>
        <translation>&lt;b&gt;Reihen und Kaskaden.&lt;/b&gt; Drei oder mehr gleiche Steine nebeneinander in einer Reihe oder Spalte verschwinden und zählen für den Spieler am Zug; die Steine darüber fallen nach, und Reihen, die so entstehen, zählen ebenfalls. Punkte für eine Reihe:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rada.&lt;/b&gt; H (alebo „Poradiť ťah“ v ponuke) namieri váš kameň tam, odkiaľ by ho vložil počítač na ťažkej úrovni; nič nevloží.</source>
        <translation>&lt;b&gt;Tipp.&lt;/b&gt; H (oder „Tipp“ im Menü) richtet Ihren Stein dorthin, von wo der Computer auf der schweren Stufe ihn hineinschieben würde; geschoben wird nichts.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nová hra.&lt;/b&gt; Ctrl+N začne kedykoľvek novú hru s tými istými hráčmi.</source>
        <translation>&lt;b&gt;Neues Spiel.&lt;/b&gt; Strg+N beginnt jederzeit ein neues Spiel mit denselben Spielern.</translation>
    </message>
    <message>
        <source>Ako hrať</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>%1 v rade</source>
        <translation>%1 in einer Reihe</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ponuka.&lt;/b&gt; Pravé tlačidlo myši na doske otvorí ponuku: nová hra, kto hrá za Hráča1 a Hráča2 (človek alebo počítač – ľahký, stredný, ťažký, expert), rada, výsledky a tieto pravidlá.</source>
        <translation>&lt;b&gt;Menü.&lt;/b&gt; Die rechte Maustaste auf dem Brett öffnet das Menü: ein neues Spiel, wer Spieler1 und Spieler2 spielt (ein Mensch oder der Computer – leicht, mittel, schwer, Experte), ein Tipp, die Ergebnisse und diese Regeln.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Späť ťah.&lt;/b&gt; Ctrl+Z (alebo „Späť ťah“ v ponuke) vezme späť posledný ťah; proti počítaču aj jeho ťah pred ním, takže máte v ruke znova ten istý kameň. Hra, v ktorej sa ťah vzal späť, sa do výsledkov nezapočíta.</source>
        <translation>&lt;b&gt;Zug zurücknehmen.&lt;/b&gt; Strg+Z (oder „Zug zurücknehmen“ im Menü) nimmt den letzten Zug zurück, gegen den Computer auch dessen Zug davor, sodass Sie wieder denselben Stein in der Hand halten. Ein Spiel, in dem ein Zug zurückgenommen wurde, zählt nicht zu den Ergebnissen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Okno.&lt;/b&gt; Okno sa dá zväčšiť ťahaním za okraj alebo maximalizovaním; hra ho celé vyplní. F11 alebo Ctrl+Shift+F prepne na celú obrazovku a späť, Esc celú obrazovku opustí. Ctrl+Q (alebo „Koniec“ v ponuke) hru ukončí.</source>
        <translation>&lt;b&gt;Das Fenster&lt;/b&gt; lässt sich durch Ziehen am Rand oder durch Maximieren vergrößern; das Spiel füllt es ganz aus. F11 oder Strg+Umschalt+F schaltet auf Vollbild und zurück, Esc verlässt das Vollbild. Strg+Q (oder „Beenden“ im Menü) beendet das Spiel.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rozohratá hra.&lt;/b&gt; Hra, ktorá sa nedohrala, pokračuje pri ďalšom spustení tam, kde skončila, a okno na chvíľu napíše „Pokračuje nedohraná hra“. Záznam, ktorý sa nedá dohrať, sa odloží vedľa a okno povie, kam; začne sa nová hra.</source>
        <translation>&lt;b&gt;Ein unvollendetes Spiel&lt;/b&gt; geht beim nächsten Start dort weiter, wo es aufgehört hat, und das Fenster zeigt kurz „Ein unbeendetes Spiel geht weiter“. Eine Aufzeichnung, die sich nicht weiterspielen lässt, wird daneben beiseitegelegt, und das Fenster sagt, wohin; ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Čítačka obrazovky.&lt;/b&gt; S čítačkou obrazovky (napríklad Orca) sa dá hrať len klávesmi. Každé mierenie povie miesto a kameň v ruke. Po ťahu čítačka povie, kto a odkiaľ vkladal, vytlačený kameň, rady, ktoré zmizli (v poradí, ako zmizli), a skóre; potom, kto je na ťahu a s akým kameňom. Ctrl+Z povie „Ťah vrátený“ a skóre.</source>
        <translation>&lt;b&gt;Bildschirmleser.&lt;/b&gt; Mit einem Bildschirmleser (etwa Orca) lässt sich allein mit den Tasten spielen. Jedes Zielen nennt den Platz und den Stein in der Hand. Nach einem Zug sagt der Leser, wer von wo geschoben hat, den hinausgeschobenen Stein, die verschwundenen Reihen (in ihrer Reihenfolge) und den Stand; dann, wer am Zug ist und mit welchem Stein. Strg+Z sagt „Zug zurückgenommen“ und den Stand.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Čítanie dosky.&lt;/b&gt; Doska je tabuľka 5 × 5: políčko povie svoj kameň, riadok a stĺpec sú záhlavia tabuľky. V Orce ju prečítate plochým prehľadom: na numerickej klávesnici 7, 8 a 9 čítajú predošlý, tento a ďalší riadok okna, 4, 5 a 6 slovo. Tak isto sa číta doska v prehľade hry a zoznam záznamov, kde Enter otvorí hru.</source>
        <translation>&lt;b&gt;Das Brett lesen.&lt;/b&gt; Das Brett ist eine Tabelle 5 × 5: ein Feld nennt seinen Stein, Reihe und Spalte sind die Köpfe der Tabelle. In Orca lesen Sie es mit dem flachen Überblick: auf dem Ziffernblock lesen 7, 8 und 9 die vorige, diese und die nächste Zeile des Fensters, 4, 5 und 6 ein Wort. Ebenso liest sich das Brett im Spielüberblick und die Liste der Aufzeichnungen, wo Enter ein Spiel öffnet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Záznamy a prehľad hier.&lt;/b&gt; Každá hra sa uchová. „Záznamy hier…“ v ponuke ich ukáže; hru možno prejsť ťah po ťahu (Home, šípky doľava a doprava, End), prehrať ju a nechať posúdiť expertom. Ťah, ktorý nestratí nič zo šance na výhru, je najlepší; ktorý stratí menej ako 2 body šance, dobrý; 2 až 5 nepresnosť; 5 až 10 chyba; 10 a viac hrubá chyba. Presnosť hráča je priemer jeho ťahov: 100 % za najlepší, za každých 20 stratených bodov e-krát menej. Šťastie s kameňom je, o koľko kameň, ktorý prišiel, zlepšil šancu oproti priemeru kameňov, čo mohli prísť; súčet za hráča ukáže, či viac rozhodli ťahy, alebo kamene. „Ukáž lepší ťah“ ukáže, čo by zahral expert, „Všetky ťahy“ zoradí všetkých pätnásť vložení podľa šance a „Hrať odtiaľto“ pokračuje v hre od zobrazeného ťahu s tými istými kameňmi (do výsledkov sa nezapočíta).</source>
        <translation>&lt;b&gt;Spielaufzeichnungen und Analysen.&lt;/b&gt; Jedes Spiel wird aufbewahrt. „Spielaufzeichnungen…“ im Menü listet sie auf; ein Spiel lässt sich Zug für Zug durchgehen (Pos1, Pfeiltasten links und rechts, Ende), nachspielen und vom Experten analysieren. Ein Zug, der nichts von der Gewinnchance abgibt, ist der beste; einer, der weniger als 2 Punkte Chance abgibt, gut; 2 bis 5 eine Ungenauigkeit; 5 bis 10 ein Fehler; 10 oder mehr ein grober Fehler. Die Genauigkeit eines Spielers ist der Mittelwert seiner Züge: 100 % für den besten, für je 20 abgegebene Punkte e-mal weniger. Glück mit einem Stein ist, wie sehr der gekommene Stein die Chance gegenüber dem Mittel der Steine, die hätten kommen können, verbessert hat; je Spieler summiert zeigt es, ob mehr die Züge oder die Steine entschieden. „Besseren Zug zeigen“ zeigt, was der Experte gespielt hätte, „Alle Züge“ ordnet alle fünfzehn Einschübe nach der Chance, und „Von hier weiterspielen“ setzt das Spiel ab dem gezeigten Zug mit denselben Steinen fort (es zählt nicht in den Ergebnissen).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hra cez sieť.&lt;/b&gt; „Hrať cez sieť…“ v ponuke: „Hostiť“ ukáže adresy, port a kód, ktoré poviete priateľovi; on zadá adresu a kód a stlačí „Pripojiť“. Hostiteľ hrá za Hráča1, hosť za Hráča2. Kamene prídu zo semienka, ktoré urobia obe strany spolu, takže ich nevyberie ani jedna. Posiela sa len to, čo hráč urobí (mierenie a vloženie), a obe strany si každý ťah overia podľa pravidiel; hra, ktorá sa rozíde, sa skončí a jej záznam ostane. Obe strany si hru uchovajú; súper sa v nej volá „Súper cez sieť“.</source>
        <translation>&lt;b&gt;Über das Netzwerk spielen.&lt;/b&gt; „Über das Netzwerk spielen…“ im Menü: „Ausrichten“ zeigt die Adressen, den Port und den Code, die Sie Ihrem Freund sagen; er gibt Adresse und Code ein und drückt „Beitreten“. Der Gastgeber spielt Spieler1, der Gast Spieler2. Die Steine kommen aus einem Startwert, den beide Seiten gemeinsam bilden, so dass keine sie wählt. Gesendet wird nur, was ein Spieler tut (Zielen und Einschieben), und beide Seiten prüfen jeden Zug nach den Regeln; ein Spiel, das auseinanderläuft, endet, und seine Aufzeichnung bleibt. Beide Seiten bewahren das Spiel auf; die andere Seite heißt darin „Gegner im Netz“.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prerušené spojenie.&lt;/b&gt; Keď sa spojenie preruší, obe okná povedia „Spojenie prerušené – čakám na súpera…“ a hra počká: hosť sa sám pripája znova päť minút a hra pokračuje tam, kde stála, s tými istými kameňmi. Nedohraná hra cez sieť pokračuje aj neskôr, keď jeden znova hostí a druhý sa pripojí.</source>
        <translation>&lt;b&gt;Unterbrochene Verbindung.&lt;/b&gt; Reißt die Verbindung ab, sagen beide Fenster „Verbindung unterbrochen – warte auf den Gegner…“, und das Spiel wartet: Der Gast verbindet sich fünf Minuten lang von selbst neu, und das Spiel geht dort weiter, wo es stand, mit denselben Steinen. Ein unfertiges Netzwerkspiel geht auch später weiter, wenn einer wieder hostet und der andere beitritt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hry na miestnej sieti.&lt;/b&gt; Kým hostiteľ čaká na hosťa, jeho hru vidno v okne „Hrať cez sieť…“ na ostatných počítačoch miestnej siete (ak na nich beží Avahi); výber hry vyplní jej adresu, kód treba zadať. Hostiteľ hrá za Hráča2, ak mu to príkazový riadok povie (len --player2).</source>
        <translation>&lt;b&gt;Spiele im lokalen Netzwerk.&lt;/b&gt; Solange ein Host auf seinen Gast wartet, ist sein Spiel im Fenster „Über das Netzwerk spielen…“ auf den anderen Rechnern des lokalen Netzwerks zu sehen (wo dort Avahi läuft); die Wahl des Spiels trägt seine Adresse ein, den Code gibt man selbst ein. Der Host spielt Spieler2, wenn seine Befehlszeile es sagt (nur --player2).</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 bodov</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>Doska</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>prázdne</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Kameň v ruke: %1, %2</source>
        <translation>Stein in der Hand: %1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Na ťahu: %1</source>
        <translation>Am Zug: %1</translation>
    </message>
    <message>
        <source>Čaká: %1</source>
        <translation>Wartet: %1</translation>
    </message>
    <message>
        <source>%1 vyhral %2 : %3.</source>
        <translation>%1 gewinnt %2 : %3.</translation>
    </message>
    <message>
        <source>Nová hra.</source>
        <translation>Neues Spiel.</translation>
    </message>
    <message>
        <source>Riadok %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>Stĺpec %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Na ťahu %1, kameň v ruke: %2, %3</source>
        <translation>%1 am Zug, Stein in der Hand: %2, %3</translation>
    </message>
    <message>
        <source>Na ťahu %1: %2, %3</source>
        <translation>%1 am Zug: %2, %3</translation>
    </message>
    <message>
        <source>Hra skončila</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4.</source>
        <translation>%1 %2, %3 %4.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, von: %1</source>
        <translation>, hinaus: %1</translation>
    </message>
    <message>
        <source>Bez bodov.</source>
        <translation>Keine Punkte.</translation>
    </message>
    <message>
        <source>%1, %2 v rade</source>
        <translation>%1, %2 in einer Reihe</translation>
    </message>
    <message>
        <source>%1, potom %2</source>
        <translation>%1, dann %2</translation>
    </message>
    <message>
        <source>Zmizlo: %1.</source>
        <translation>Weg: %1.</translation>
    </message>
    <message>
        <source>Nie je čo vrátiť.</source>
        <translation>Nichts zurückzunehmen.</translation>
    </message>
    <message>
        <source>Ťah vrátený.</source>
        <translation>Zug zurückgenommen.</translation>
    </message>
</context>
<context>
    <name>Stones</name>
    <message>
        <source>sivý kamienok</source>
        <translation>grauer Kiesel</translation>
    </message>
    <message>
        <source>zelený trojuholník</source>
        <translation>grünes Dreieck</translation>
    </message>
    <message>
        <source>modrý štvorec</source>
        <translation>blaues Quadrat</translation>
    </message>
    <message>
        <source>jantárový šesťuholník</source>
        <translation>bernsteinfarbenes Sechseck</translation>
    </message>
    <message>
        <source>fialový kosoštvorec</source>
        <translation>violette Raute</translation>
    </message>
    <message>
        <source>rubínová hviezda</source>
        <translation>Rubinstern</translation>
    </message>
    <message>
        <source>zlatý briliant</source>
        <translation>goldener Brillant</translation>
    </message>
    <message>
        <source>zľava do riadku %1</source>
        <translation>von links in Reihe %1</translation>
    </message>
    <message>
        <source>zhora do stĺpca %1</source>
        <translation>von oben in Spalte %1</translation>
    </message>
    <message>
        <source>sprava do riadku %1</source>
        <translation>von rechts in Reihe %1</translation>
    </message>
    <message>
        <source>vľavo od riadku %1</source>
        <translation>links von Reihe %1</translation>
    </message>
    <message>
        <source>nad stĺpcom %1</source>
        <translation>über Spalte %1</translation>
    </message>
    <message>
        <source>vpravo od riadku %1</source>
        <translation>rechts von Reihe %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hráč1</source>
        <translation>Spieler1</translation>
    </message>
    <message>
        <source>Hráč2</source>
        <translation>Spieler2</translation>
    </message>
</context>
</TS>
