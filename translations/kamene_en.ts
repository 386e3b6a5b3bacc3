<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>Game</name>
    <message>
        <source>Vyhral %1 !!!</source>
        <translation>%1 wins !!!</translation>
    </message>
    <message>
        <source>&amp;Nová hra</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>&amp;Prehľad hry</source>
        <translation>&amp;Game review</translation>
    </message>
    <message>
        <source>Pokračuje nedohraná hra</source>
        <translation>An unfinished game goes on</translation>
    </message>
    <message>
        <source>Nedohranú hru sa nedá dohrať: %1. Zostáva, kde je (%2), a hry sa teraz neukladajú. Začína nová hra.</source>
        <translation>The unfinished game cannot be played on: %1. It stays where it is (%2), and games are not kept for now. A new game begins.</translation>
    </message>
    <message>
        <source>Nedohranú hru sa nedá dohrať: %1. Je odložená ako %2. Začína nová hra.</source>
        <translation>The unfinished game cannot be played on: %1. It is set aside as %2. A new game begins.</translation>
    </message>
    <message>
        <source>Konečné skóre %1 : %2</source>
        <translation>Final score %1 : %2</translation>
    </message>
    <message>
        <source>V tejto hre bol vrátený ťah: do výsledkov sa nepočíta.</source>
        <translation>A move was taken back in this game: it does not count in the results.</translation>
    </message>
    <message>
        <source>Hra cez sieť sa nedá začať: %1</source>
        <translation>The network game cannot begin: %1</translation>
    </message>
    <message>
        <source>Čaká sa na súpera: kód %1, port %2</source>
        <translation>Waiting for the opponent: code %1, port %2</translation>
    </message>
    <message>
        <source>Pripája sa k hre…</source>
        <translation>Joining the game…</translation>
    </message>
    <message>
        <source>Hra cez sieť skončila: %1</source>
        <translation>The network game has ended: %1</translation>
    </message>
    <message>
        <source>Hra cez sieť sa nezačala.</source>
        <translation>No game over the network began.</translation>
    </message>
    <message>
        <source>Čaká sa, či súper súhlasí s novou hrou…</source>
        <translation>Waiting for the opponent to agree to a new game…</translation>
    </message>
    <message>
        <source>Čaká sa, či súper súhlasí, že vezmete ťah späť…</source>
        <translation>Waiting for the opponent to agree that you take your move back…</translation>
    </message>
    <message>
        <source>Súper nesúhlasil.</source>
        <translation>The opponent did not agree.</translation>
    </message>
    <message>
        <source>Súper chce vziať späť svoj posledný ťah. Súhlasíte?</source>
        <translation>The opponent wants to take their last move back. Do you agree?</translation>
    </message>
    <message>
        <source>Súper chce začať novú hru. Súhlasíte?</source>
        <translation>The opponent wants to begin a new game. Do you agree?</translation>
    </message>
    <message>
        <source>Spojenie prerušené – čakám na súpera…</source>
        <translation>Connection lost – waiting for the opponent…</translation>
    </message>
    <message>
        <source>Spojenie obnovené – hra pokračuje.</source>
        <translation>Connection restored – the game goes on.</translation>
    </message>
    <message>
        <source>Hra cez sieť pokračuje.</source>
        <translation>The network game goes on.</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <source>Záznamy hier</source>
        <translation>Game records</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1: nedá sa prečítať (%2)</source>
        <translation>%1: cannot be read (%2)</translation>
    </message>
    <message>
        <source>Zatiaľ sa nehrala žiadna hra.</source>
        <translation>No game has been played yet.</translation>
    </message>
    <message>
        <source>súbor sa nedá otvoriť</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>záznam je väčší, než ho hra prečíta</source>
        <translation>the record is larger than the game reads</translation>
    </message>
    <message>
        <source>záznam je poškodený</source>
        <translation>the record is damaged</translation>
    </message>
    <message>
        <source>kamene v zázname nie sú tie, čo hra ťahala</source>
        <translation>the stones in the record are not the ones the game drew</translation>
    </message>
    <message>
        <source>(riadok %1)</source>
        <translation>(line %1)</translation>
    </message>
    <message>
        <source>Načítava sa…</source>
        <translation>Reading…</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Nová hra</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Človek</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Počítač – ľahký</source>
        <translation>Computer – easy</translation>
    </message>
    <message>
        <source>Počítač – stredný</source>
        <translation>Computer – normal</translation>
    </message>
    <message>
        <source>Počítač – ťažký</source>
        <translation>Computer – hard</translation>
    </message>
    <message>
        <source>Poradiť ťah</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Výsledky</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Ako hrať</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>Počítač – expert</source>
        <translation>Computer – expert</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Späť ťah</source>
        <translation>Undo move</translation>
    </message>
    <message>
        <source>Zvuk</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Rýchlosť</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Normálna</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Rýchla</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Veľmi rýchla</source>
        <translation>Very fast</translation>
    </message>
    <message>
        <source>Celá obrazovka</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Záznamy hier…</source>
        <translation>Game records…</translation>
    </message>
    <message>
        <source>%1, nezvolené</source>
        <translation>%1, not chosen</translation>
    </message>
    <message>
        <source>Pomalá</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Súper cez sieť</source>
        <translation>Network opponent</translation>
    </message>
    <message>
        <source>Hrať cez sieť…</source>
        <translation>Play over the network…</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Trieda okna nemá vlastné rozloženie.</source>
        <translation>The window class has no layout of its own.</translation>
    </message>
    <message>
        <source>OK: ďalej bez hry. Prerušiť: ukončiť program hneď.</source>
        <translation>OK: go on without a game. Abort: end the program now.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Hrať cez sieť</source>
        <translation>Play over the network</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hostiť hru.&lt;/b&gt; Hráte za hráča 1 (alebo 2, ak to zaškrtnete); priateľ sa pripojí na jednu z adries, ktoré sa tu ukážu, s kódom, ktorý mu poviete.</source>
        <translation>&lt;b&gt;Host a game.&lt;/b&gt; You play player 1 (or 2, if you tick it); your friend joins at one of the addresses shown here, with the code you tell them.</translation>
    </message>
    <message>
        <source>Hostiť</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pripojiť sa k hre.&lt;/b&gt; Hráte za hráča 2: zadajte adresu hostiteľa (s portom za dvojbodkou, ak nie je 47470) a jeho kód.</source>
        <translation>&lt;b&gt;Join a game.&lt;/b&gt; You play player 2: enter the host&apos;s address (with the port after a colon, unless it is 47470) and its code.</translation>
    </message>
    <message>
        <source>adresa hostiteľa, napríklad 192.168.1.5</source>
        <translation>the host&apos;s address, e.g. 192.168.1.5</translation>
    </message>
    <message>
        <source>Adresa hostiteľa</source>
        <translation>Host&apos;s address</translation>
    </message>
    <message>
        <source>kód, napríklad ACD-EFG</source>
        <translation>code, e.g. ACD-EFG</translation>
    </message>
    <message>
        <source>Kód hry</source>
        <translation>Game code</translation>
    </message>
    <message>
        <source>Pripojiť</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Čaká sa na súpera. Adresy: %1; port: %2; kód: %3</source>
        <translation>Waiting for the opponent. Addresses: %1; port: %2; code: %3</translation>
    </message>
    <message>
        <source>Pripája sa k hre…</source>
        <translation>Joining the game…</translation>
    </message>
    <message>
        <source>Hra cez sieť sa nezačala: %1</source>
        <translation>No game over the network began: %1</translation>
    </message>
    <message>
        <source>toto nie je adresa: %1</source>
        <translation>this is no address: %1</translation>
    </message>
    <message>
        <source>kód je šesť písmen a číslic, napríklad ACD-EFG</source>
        <translation>a code is six letters and digits, such as ACD-EFG</translation>
    </message>
    <message>
        <source>Hry na miestnej sieti:</source>
        <translation>Games on the local network:</translation>
    </message>
    <message>
        <source>Hry na miestnej sieti</source>
        <translation>Games on the local network</translation>
    </message>
    <message>
        <source>Hostiteľ hrá za hráča 2</source>
        <translation>The host plays player 2</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Obrázok „%1“ sa nedá prečítať: %2</source>
        <translation>Cannot read picture &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>obrázok je príliš veľký (%1 x %2 pixelov)</source>
        <translation>the picture is too large (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>súbor nie je obrázok PNG</source>
        <translation>the file is not a PNG picture</translation>
    </message>
    <message>
        <source>obrázok je príliš veľký (strana nad %1 pixelov)</source>
        <translation>the picture is too large (over %1 pixels a side)</translation>
    </message>
    <message>
        <source>údaje PNG sa nedajú dekódovať (%1)</source>
        <translation>the PNG data cannot be decoded (%1)</translation>
    </message>
    <message>
        <source>súbor nie je obrázok BMP</source>
        <translation>the file is not a BMP picture</translation>
    </message>
    <message>
        <source>súbor je kratší, než uvádza jeho hlavička</source>
        <translation>the file is shorter than its header says</translation>
    </message>
    <message>
        <source>hlavička BMP má nezvyčajnú veľkosť (%1 bajtov)</source>
        <translation>the BMP header has an unusual size (%1 bytes)</translation>
    </message>
    <message>
        <source>hlavička BMP je poškodená (počet rovín nie je 1)</source>
        <translation>the BMP header is damaged (planes is not 1)</translation>
    </message>
    <message>
        <source>obrázok nemá žiadne pixely (%1 x %2)</source>
        <translation>the picture has no pixels (%1 x %2)</translation>
    </message>
    <message>
        <source>BMP s kódovaním RLE nie sú podporované; uložte obrázok nekomprimovaný</source>
        <translation>run-length coded BMPs are not supported; save the picture uncompressed</translation>
    </message>
    <message>
        <source>%1-bitové BMP nie sú podporované</source>
        <translation>%1-bit BMPs are not supported</translation>
    </message>
    <message>
        <source>farebné masky BMP sú podporované len pri 32-bitových obrázkoch</source>
        <translation>BMP colour masks are supported for 32-bit pictures only</translation>
    </message>
    <message>
        <source>BMP má nezvyčajné farebné masky</source>
        <translation>the BMP has unusual colour masks</translation>
    </message>
    <message>
        <source>kompresia BMP %1 nie je podporovaná</source>
        <translation>BMP compression %1 is not supported</translation>
    </message>
    <message>
        <source>paleta BMP je väčšia, než dovoľuje %1 bitov (%2 farieb)</source>
        <translation>the BMP palette is larger than %1 bits allow (%2 colours)</translation>
    </message>
    <message>
        <source>obrazové údaje BMP začínajú v hlavičke alebo v palete</source>
        <translation>the BMP pixel data starts inside its header or palette</translation>
    </message>
    <message>
        <source>pixel používa farbu %1 z palety s %2 farbami</source>
        <translation>a pixel uses colour %1 of a palette of %2</translation>
    </message>
    <message>
        <source>súbor neexistuje</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>je to priečinok, nie súbor</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>súbor sa nedá otvoriť (%1)</source>
        <translation>the file cannot be opened (%1)</translation>
    </message>
    <message>
        <source>súbor je prázdny</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>súbor je príliš veľký (%1 bajtov)</source>
        <translation>the file is too large (%1 bytes)</translation>
    </message>
    <message>
        <source>súbor sa nedá prečítať (%1)</source>
        <translation>the file cannot be read (%1)</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Hráč%1</source>
        <translation>Player%1</translation>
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
        <translation>Network opponent</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Prehľad hry</source>
        <translation>Game review</translation>
    </message>
    <message>
        <source>Doska</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Vedenie a šanca hráča 1 na výhru</source>
        <translation>The lead and player 1&apos;s chance of winning</translation>
    </message>
    <message>
        <source>Na začiatok</source>
        <translation>To the start</translation>
    </message>
    <message>
        <source>Ťah späť</source>
        <translation>One turn back</translation>
    </message>
    <message>
        <source>Ťah vpred</source>
        <translation>One turn on</translation>
    </message>
    <message>
        <source>Na koniec</source>
        <translation>To the end</translation>
    </message>
    <message>
        <source>Ďalšia chyba</source>
        <translation>Next mistake</translation>
    </message>
    <message>
        <source>Prehrať</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Ukáž lepší ťah</source>
        <translation>Show a better push</translation>
    </message>
    <message>
        <source>Hrať odtiaľto</source>
        <translation>Play from here</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ťah %1 z %2 — %3: %4, %5: %6</source>
        <translation>Turn %1 of %2 — %3: %4, %5: %6</translation>
    </message>
    <message>
        <source>%1 %2; posudzuje sa…</source>
        <translation>%1 %2; being judged…</translation>
    </message>
    <message>
        <source>Posúdené ťahy: %1 z %2</source>
        <translation>Pushes judged: %1 of %2</translation>
    </message>
    <message>
        <source>Ďalšia chyba sa zatiaľ nenašla</source>
        <translation>No further mistake found yet</translation>
    </message>
    <message>
        <source>Žiadna ďalšia chyba</source>
        <translation>No further mistake</translation>
    </message>
    <message>
        <source>Zastaviť</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Po poslednom ťahu — %1: %2, %3: %4</source>
        <translation>After the last push — %1: %2, %3: %4</translation>
    </message>
    <message>
        <source>vedenie Hráča1 (body)</source>
        <translation>Player1&apos;s lead (points)</translation>
    </message>
    <message>
        <source>šanca Hráča1 na výhru</source>
        <translation>Player1&apos;s chance of winning</translation>
    </message>
    <message>
        <source>Po ťahu %1 z %2 — vedenie Hráča1: %3</source>
        <translation>After turn %1 of %2 — Player1&apos;s lead: %3</translation>
    </message>
    <message>
        <source>, jeho šanca na výhru: %1 %</source>
        <translation>, their chance of winning: %1 %</translation>
    </message>
    <message>
        <source>Predošlá chyba</source>
        <translation>Previous mistake</translation>
    </message>
    <message>
        <source>Predošlá chyba sa zatiaľ nenašla</source>
        <translation>No previous mistake found yet</translation>
    </message>
    <message>
        <source>Žiadna predošlá chyba</source>
        <translation>No previous mistake</translation>
    </message>
    <message>
        <source>Chyby: obaja</source>
        <translation>Mistakes: both</translation>
    </message>
    <message>
        <source>Chyby: %1</source>
        <translation>Mistakes: %1</translation>
    </message>
    <message>
        <source>Doska po lepšom ťahu</source>
        <translation>Board after the better push</translation>
    </message>
    <message>
        <source>Doska pred ťahom</source>
        <translation>Board before the push</translation>
    </message>
    <message>
        <source>Všetky ťahy</source>
        <translation>All pushes</translation>
    </message>
    <message>
        <source>Skryť ťahy</source>
        <translation>Hide the pushes</translation>
    </message>
    <message>
        <source>Všetky ťahy podľa šance</source>
        <translation>All pushes by chance</translation>
    </message>
    <message>
        <source>Rýchlosť: %1</source>
        <translation>Speed: %1</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>ľahký</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>stredný</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>ťažký</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>Úroveň</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Hry</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Výhry</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>Prehry</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>Úspešnosť</source>
        <translation>Won share</translation>
    </message>
    <message>
        <source>Výsledky</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Vymazať výsledky…</source>
        <translation>Clear results…</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Výsledky sa nedajú prečítať zo súboru %1. Súbor ostáva, ako je, a kým sa nevymaže, ďalšie hry sa doň nezapočítajú.</source>
        <translation>The results cannot be read from the file %1. The file is left as it is, and until the results are cleared, further games are not counted in it.</translation>
    </message>
    <message>
        <source>Výsledok poslednej hry sa nepodarilo uložiť do súboru %1.</source>
        <translation>The last game&apos;s result could not be saved in the file %1.</translation>
    </message>
    <message>
        <source>Naozaj vymazať všetky výsledky?</source>
        <translation>Clear all results?</translation>
    </message>
    <message>
        <source>Výsledky sa nepodarilo vymazať.</source>
        <translation>The results could not be cleared.</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>expert</translation>
    </message>
    <message>
        <source>cez sieť</source>
        <translation>over the network</translation>
    </message>
    <message>
        <source>Vaše hry proti počítaču, na každej úrovni, a so súperom cez sieť:</source>
        <translation>Your games against the computer, at each level, and against an opponent over the network:</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%1 proti %2; %3.</source>
        <translation>%1 against %2; %3.</translation>
    </message>
    <message>
        <source> (lepšie: %1)</source>
        <translation> (better: %1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>ťahov: %1</source>
        <translation>turns: %1</translation>
    </message>
    <message>
        <source>nedohraná, %1</source>
        <translation>unfinished, %1</translation>
    </message>
    <message>
        <source>vyhral %1, %2</source>
        <translation>%1 won, %2</translation>
    </message>
    <message>
        <source>Ťah %1: %2 %3 — šanca %4 %, po najlepšom %5 %</source>
        <translation>Turn %1: %2 %3 — chance %4 %, after the best %5 %</translation>
    </message>
    <message>
        <source>Ťah %1: %2 %3 — šanca %4 %</source>
        <translation>Turn %1: %2 %3 — chance %4 %</translation>
    </message>
    <message>
        <source>najlepší ťah</source>
        <translation>the best push</translation>
    </message>
    <message>
        <source>dobrý ťah</source>
        <translation>a good push</translation>
    </message>
    <message>
        <source>nepresnosť</source>
        <translation>inaccuracy</translation>
    </message>
    <message>
        <source>chyba</source>
        <translation>mistake</translation>
    </message>
    <message>
        <source>hrubá chyba</source>
        <translation>blunder</translation>
    </message>
    <message>
        <source>%1. %2 — šanca %3 %</source>
        <translation>%1. %2 — chance %3 %</translation>
    </message>
    <message>
        <source>, najlepší</source>
        <translation>, the best</translation>
    </message>
    <message>
        <source>, hraný</source>
        <translation>, played</translation>
    </message>
    <message>
        <source>presnosť %1 %; ťahy ako najlepší: %2 z %3; dobré: %4; nepresnosti: %5; chyby: %6; hrubé chyby: %7; šťastie s kameňmi: %8 bodov šance</source>
        <translation>accuracy %1 %; pushes as good as the best: %2 of %3; good: %4; inaccuracies: %5; mistakes: %6; blunders: %7; luck with the stones: %8 points of chance</translation>
    </message>
    <message>
        <source>Ťahmi získal %1 na súperovi %2 bodov šance, kameňmi %3 %4.</source>
        <translation>By the pushes %1 gained %2 points of chance on the other, by the stones %3 %4.</translation>
    </message>
    <message>
        <source>Viac rozhodli kamene.</source>
        <translation>The stones decided more.</translation>
    </message>
    <message>
        <source>Viac rozhodli ťahy.</source>
        <translation>The pushes decided more.</translation>
    </message>
    <message>
        <source>šťastie s kameňom: %1 bodov šance</source>
        <translation>luck with the stone: %1 points of chance</translation>
    </message>
    <message>
        <source>Ani jeden ťah nestratil 5 bodov šance.</source>
        <translation>No push gave away 5 points of chance.</translation>
    </message>
    <message>
        <source>pokračuje v hre z %1</source>
        <translation>played on from the game of %1</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>&lt;b&gt;Cieľ.&lt;/b&gt; Hráči sa striedajú na ťahu. Kto prvý vedie o 300 bodov, vyhráva.</source>
        <translation>&lt;b&gt;Goal.&lt;/b&gt; The players take turns. The first to lead by 300 points wins.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mierenie myšou.&lt;/b&gt; Kameň v ruke sa vkladá do dosky zľava, zhora alebo sprava. Vľavo od dosky a vpravo od nej vyberá výška ukazovateľa riadok; nad doskou a nad ňou samou vyberá vodorovná poloha stĺpec. Kameň skočí na to miesto pri doske.</source>
        <translation>&lt;b&gt;Aiming with the mouse.&lt;/b&gt; The stone in hand goes into the board from the left, from the top or from the right. To the left of the board and to the right of it, the pointer&apos;s height picks a row; above the board and over it, its horizontal position picks a column. The stone jumps to that place beside the board.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mierenie klávesmi.&lt;/b&gt; Šípky nahor a nadol vedú kameň po bočných okrajoch a cez horné rohy, šípky doľava a doprava po hornom okraji; doprava z ľavého okraja a doľava z pravého skočí kameň na ten istý riadok na druhej strane. Medzerník alebo Enter kameň vloží.</source>
        <translation>&lt;b&gt;Aiming with the keys.&lt;/b&gt; The Up and Down arrows lead the stone along the side edges and round the top corners, the Left and Right arrows along the top edge; Right from the left edge and Left from the right edge make it jump to the same row on the other side. Space or Enter pushes the stone in.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vloženie.&lt;/b&gt; Kliknite na dosku alebo na kameň. Zboku kameň posunie svoj riadok po prvú medzeru; z plného riadka vytlačí kameň na druhom konci. Zhora kameň dopadne na svoj stĺpec; plný stĺpec stratí spodný kameň a zosunie sa. Kameň, ktorý ostane nad medzerou, spadne.</source>
        <translation>&lt;b&gt;Pushing.&lt;/b&gt; Click the board or the stone. From a side the stone shoves its row up to the first gap; out of a full row it pushes the stone at the far end. From the top the stone lands on its column; a full column loses its bottom stone and slides down. A stone left over a gap falls.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rady a kaskády.&lt;/b&gt; Tri a viac rovnakých kameňov vedľa seba v riadku alebo v stĺpci zmiznú a bodujú hráčovi na ťahu; kamene nad nimi spadnú a rady, ktoré tak vzniknú, bodujú tiež. Body za radu:</source>
        <translation>&lt;b&gt;Runs and cascades.&lt;/b&gt; Three or more equal stones side by side in a row or a column vanish and score for the player on the move; the stones above them fall, and runs made that way score too. Points for a run:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rada.&lt;/b&gt; H (alebo „Poradiť ťah“ v ponuke) namieri váš kameň tam, odkiaľ by ho vložil počítač na ťažkej úrovni; nič nevloží.</source>
        <translation>&lt;b&gt;Hint.&lt;/b&gt; H (or “Hint” in the menu) aims your stone where the computer at the hard level would push it from; it pushes nothing.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nová hra.&lt;/b&gt; Ctrl+N začne kedykoľvek novú hru s tými istými hráčmi.</source>
        <translation>&lt;b&gt;New game.&lt;/b&gt; Ctrl+N starts a new game with the same players at any time.</translation>
    </message>
    <message>
        <source>Ako hrať</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>%1 v rade</source>
        <translation>%1 in a run</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ponuka.&lt;/b&gt; Pravé tlačidlo myši na doske otvorí ponuku: nová hra, kto hrá za Hráča1 a Hráča2 (človek alebo počítač – ľahký, stredný, ťažký, expert), rada, výsledky a tieto pravidlá.</source>
        <translation>&lt;b&gt;Menu.&lt;/b&gt; The right mouse button on the board opens the menu: a new game, who plays Player1 and Player2 (a person or the computer – easy, normal, hard, expert), a hint, the results and these rules.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Späť ťah.&lt;/b&gt; Ctrl+Z (alebo „Späť ťah“ v ponuke) vezme späť posledný ťah; proti počítaču aj jeho ťah pred ním, takže máte v ruke znova ten istý kameň. Hra, v ktorej sa ťah vzal späť, sa do výsledkov nezapočíta.</source>
        <translation>&lt;b&gt;Undo move.&lt;/b&gt; Ctrl+Z (or “Undo move” in the menu) takes the last move back; against the computer its move before it too, so that you hold the same stone again. A game in which a move was taken back does not count in the results.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Okno.&lt;/b&gt; Okno sa dá zväčšiť ťahaním za okraj alebo maximalizovaním; hra ho celé vyplní. F11 alebo Ctrl+Shift+F prepne na celú obrazovku a späť, Esc celú obrazovku opustí. Ctrl+Q (alebo „Koniec“ v ponuke) hru ukončí.</source>
        <translation>&lt;b&gt;The window&lt;/b&gt; can be made larger by dragging its edge or by maximising it; the game fills it. F11 or Ctrl+Shift+F switches to full screen and back, Esc leaves full screen. Ctrl+Q (or “Quit” in the menu) ends the game.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rozohratá hra.&lt;/b&gt; Hra, ktorá sa nedohrala, pokračuje pri ďalšom spustení tam, kde skončila, a okno na chvíľu napíše „Pokračuje nedohraná hra“. Záznam, ktorý sa nedá dohrať, sa odloží vedľa a okno povie, kam; začne sa nová hra.</source>
        <translation>&lt;b&gt;An unfinished game&lt;/b&gt; goes on at the next start where it was left, and the window says &quot;An unfinished game goes on&quot; for a moment. A record that cannot be played on is set aside beside it, and the window says where; a new game begins.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Čítačka obrazovky.&lt;/b&gt; S čítačkou obrazovky (napríklad Orca) sa dá hrať len klávesmi. Každé mierenie povie miesto a kameň v ruke. Po ťahu čítačka povie, kto a odkiaľ vkladal, vytlačený kameň, rady, ktoré zmizli (v poradí, ako zmizli), a skóre; potom, kto je na ťahu a s akým kameňom. Ctrl+Z povie „Ťah vrátený“ a skóre.</source>
        <translation>&lt;b&gt;Screen reader.&lt;/b&gt; With a screen reader (Orca, say) the game can be played with the keys alone. Each aim says the place and the stone in hand. After a turn the reader says who pushed and from where, the stone pushed out, the runs that vanished (in the order they vanished) and the score; then whose turn it is and with which stone. Ctrl+Z says &quot;Move taken back&quot; and the score.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Čítanie dosky.&lt;/b&gt; Doska je tabuľka 5 × 5: políčko povie svoj kameň, riadok a stĺpec sú záhlavia tabuľky. V Orce ju prečítate plochým prehľadom: na numerickej klávesnici 7, 8 a 9 čítajú predošlý, tento a ďalší riadok okna, 4, 5 a 6 slovo. Tak isto sa číta doska v prehľade hry a zoznam záznamov, kde Enter otvorí hru.</source>
        <translation>&lt;b&gt;Reading the board.&lt;/b&gt; The board is a 5 × 5 table: a cell says its stone, and the row and the column are the table&apos;s headers. In Orca, read it with flat review: on the number pad, 7, 8 and 9 read the window&apos;s previous, current and next line, 4, 5 and 6 a word. The board in the game review and the list of records read the same way; there Enter opens a game.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Záznamy a prehľad hier.&lt;/b&gt; Každá hra sa uchová. „Záznamy hier…“ v ponuke ich ukáže; hru možno prejsť ťah po ťahu (Home, šípky doľava a doprava, End), prehrať ju a nechať posúdiť expertom. Ťah, ktorý nestratí nič zo šance na výhru, je najlepší; ktorý stratí menej ako 2 body šance, dobrý; 2 až 5 nepresnosť; 5 až 10 chyba; 10 a viac hrubá chyba. Presnosť hráča je priemer jeho ťahov: 100 % za najlepší, za každých 20 stratených bodov e-krát menej. Šťastie s kameňom je, o koľko kameň, ktorý prišiel, zlepšil šancu oproti priemeru kameňov, čo mohli prísť; súčet za hráča ukáže, či viac rozhodli ťahy, alebo kamene. „Ukáž lepší ťah“ ukáže, čo by zahral expert, „Všetky ťahy“ zoradí všetkých pätnásť vložení podľa šance a „Hrať odtiaľto“ pokračuje v hre od zobrazeného ťahu s tými istými kameňmi (do výsledkov sa nezapočíta).</source>
        <translation>&lt;b&gt;Game records and reviews.&lt;/b&gt; Every game is kept. “Game records…” in the menu lists them; a game can be stepped through turn by turn (Home, the Left and Right arrows, End), played again and reviewed by the expert. A push that gives away none of the chance of winning is the best; one that gives away less than 2 points of chance is good; 2 to 5 an inaccuracy; 5 to 10 a mistake; 10 or more a blunder. A player&apos;s accuracy is the mean of their pushes&apos;: 100 % for the best, e times less for every 20 points given away. Luck with a stone is how much the stone that came raised the chance against the mean of the stones that could have come; summed per player it shows whether the pushes or the stones decided more. “Show a better push” shows what the expert would have played, “All pushes” ranks all fifteen pushes by the chance, and “Play from here” goes on with the game from the turn on view with the same stones (it does not count in the results).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hra cez sieť.&lt;/b&gt; „Hrať cez sieť…“ v ponuke: „Hostiť“ ukáže adresy, port a kód, ktoré poviete priateľovi; on zadá adresu a kód a stlačí „Pripojiť“. Hostiteľ hrá za Hráča1, hosť za Hráča2. Kamene prídu zo semienka, ktoré urobia obe strany spolu, takže ich nevyberie ani jedna. Posiela sa len to, čo hráč urobí (mierenie a vloženie), a obe strany si každý ťah overia podľa pravidiel; hra, ktorá sa rozíde, sa skončí a jej záznam ostane. Obe strany si hru uchovajú; súper sa v nej volá „Súper cez sieť“.</source>
        <translation>&lt;b&gt;Playing over the network.&lt;/b&gt; &quot;Play over the network…&quot; in the menu: &quot;Host&quot; shows the addresses, the port and the code you tell your friend; they enter the address and the code and press &quot;Join&quot;. The host plays Player1, the guest Player2. The stones come from a seed both sides make together, so neither chooses them. Only what a player does is sent (the aim and the push), and both sides check every turn by the rules; a game that diverges ends, and its record stays. Both sides keep the game; the other side is named &quot;Network opponent&quot; in it.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prerušené spojenie.&lt;/b&gt; Keď sa spojenie preruší, obe okná povedia „Spojenie prerušené – čakám na súpera…“ a hra počká: hosť sa sám pripája znova päť minút a hra pokračuje tam, kde stála, s tými istými kameňmi. Nedohraná hra cez sieť pokračuje aj neskôr, keď jeden znova hostí a druhý sa pripojí.</source>
        <translation>&lt;b&gt;A lost link.&lt;/b&gt; When the link is lost, both windows say “Connection lost – waiting for the opponent…” and the game waits: the guest connects again by itself for five minutes, and the game goes on where it stood, with the same stones. An unfinished network game also goes on later, when one side hosts again and the other joins.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hry na miestnej sieti.&lt;/b&gt; Kým hostiteľ čaká na hosťa, jeho hru vidno v okne „Hrať cez sieť…“ na ostatných počítačoch miestnej siete (ak na nich beží Avahi); výber hry vyplní jej adresu, kód treba zadať. Hostiteľ hrá za Hráča2, ak mu to príkazový riadok povie (len --player2).</source>
        <translation>&lt;b&gt;Games on the local network.&lt;/b&gt; While a host waits for its guest, its game shows in the “Play over the network…” window on the other computers of the local network (where Avahi runs there); picking the game fills in its address, and the code is still typed. The host plays Player2 when its command line says so (--player2 alone).</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 bodov</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>Doska</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>prázdne</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Kameň v ruke: %1, %2</source>
        <translation>Stone in hand: %1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Na ťahu: %1</source>
        <translation>To move: %1</translation>
    </message>
    <message>
        <source>Čaká: %1</source>
        <translation>Waiting: %1</translation>
    </message>
    <message>
        <source>%1 vyhral %2 : %3.</source>
        <translation>%1 wins %2 : %3.</translation>
    </message>
    <message>
        <source>Nová hra.</source>
        <translation>New game.</translation>
    </message>
    <message>
        <source>Riadok %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>Stĺpec %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>Na ťahu %1, kameň v ruke: %2, %3</source>
        <translation>%1 to move, stone in hand: %2, %3</translation>
    </message>
    <message>
        <source>Na ťahu %1: %2, %3</source>
        <translation>%1 to move: %2, %3</translation>
    </message>
    <message>
        <source>Hra skončila</source>
        <translation>Game over</translation>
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
        <translation>, out: %1</translation>
    </message>
    <message>
        <source>Bez bodov.</source>
        <translation>No points.</translation>
    </message>
    <message>
        <source>%1, %2 v rade</source>
        <translation>%1, %2 in a run</translation>
    </message>
    <message>
        <source>%1, potom %2</source>
        <translation>%1, then %2</translation>
    </message>
    <message>
        <source>Zmizlo: %1.</source>
        <translation>Gone: %1.</translation>
    </message>
    <message>
        <source>Nie je čo vrátiť.</source>
        <translation>Nothing to take back.</translation>
    </message>
    <message>
        <source>Ťah vrátený.</source>
        <translation>Move taken back.</translation>
    </message>
</context>
<context>
    <name>Stones</name>
    <message>
        <source>sivý kamienok</source>
        <translation>grey pebble</translation>
    </message>
    <message>
        <source>zelený trojuholník</source>
        <translation>green triangle</translation>
    </message>
    <message>
        <source>modrý štvorec</source>
        <translation>blue square</translation>
    </message>
    <message>
        <source>jantárový šesťuholník</source>
        <translation>amber hexagon</translation>
    </message>
    <message>
        <source>fialový kosoštvorec</source>
        <translation>violet diamond</translation>
    </message>
    <message>
        <source>rubínová hviezda</source>
        <translation>ruby star</translation>
    </message>
    <message>
        <source>zlatý briliant</source>
        <translation>golden brilliant</translation>
    </message>
    <message>
        <source>zľava do riadku %1</source>
        <translation>from the left into row %1</translation>
    </message>
    <message>
        <source>zhora do stĺpca %1</source>
        <translation>from the top into column %1</translation>
    </message>
    <message>
        <source>sprava do riadku %1</source>
        <translation>from the right into row %1</translation>
    </message>
    <message>
        <source>vľavo od riadku %1</source>
        <translation>left of row %1</translation>
    </message>
    <message>
        <source>nad stĺpcom %1</source>
        <translation>above column %1</translation>
    </message>
    <message>
        <source>vpravo od riadku %1</source>
        <translation>right of row %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hráč1</source>
        <translation>Player1</translation>
    </message>
    <message>
        <source>Hráč2</source>
        <translation>Player2</translation>
    </message>
</context>
</TS>
