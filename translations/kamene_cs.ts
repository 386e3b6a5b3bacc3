<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>Game</name>
    <message>
        <source>Vyhral %1 !!!</source>
        <translation>Vyhrál %1 !!!</translation>
    </message>
    <message>
        <source>&amp;Nová hra</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Prehľad hry</source>
        <translation>&amp;Přehled hry</translation>
    </message>
    <message>
        <source>Pokračuje nedohraná hra</source>
        <translation>Pokračuje nedohraná hra</translation>
    </message>
    <message>
        <source>Nedohranú hru sa nedá dohrať: %1. Zostáva, kde je (%2), a hry sa teraz neukladajú. Začína nová hra.</source>
        <translation>Nedohranou hru nelze dohrát: %1. Zůstává, kde je (%2), a hry se teď neukládají. Začíná nová hra.</translation>
    </message>
    <message>
        <source>Nedohranú hru sa nedá dohrať: %1. Je odložená ako %2. Začína nová hra.</source>
        <translation>Nedohranou hru nelze dohrát: %1. Je odložena jako %2. Začíná nová hra.</translation>
    </message>
    <message>
        <source>Konečné skóre %1 : %2</source>
        <translation>Konečné skóre %1 : %2</translation>
    </message>
    <message>
        <source>V tejto hre bol vrátený ťah: do výsledkov sa nepočíta.</source>
        <translation>V této hře byl vrácen tah: do výsledků se nepočítá.</translation>
    </message>
    <message>
        <source>Hra cez sieť sa nedá začať: %1</source>
        <translation>Hru po síti nelze začít: %1</translation>
    </message>
    <message>
        <source>Čaká sa na súpera: kód %1, port %2</source>
        <translation>Čeká se na soupeře: kód %1, port %2</translation>
    </message>
    <message>
        <source>Pripája sa k hre…</source>
        <translation>Připojuje se ke hře…</translation>
    </message>
    <message>
        <source>Hra cez sieť skončila: %1</source>
        <translation>Hra po síti skončila: %1</translation>
    </message>
    <message>
        <source>Hra cez sieť sa nezačala.</source>
        <translation>Hra po síti nezačala.</translation>
    </message>
    <message>
        <source>Čaká sa, či súper súhlasí s novou hrou…</source>
        <translation>Čeká se, zda soupeř souhlasí s novou hrou…</translation>
    </message>
    <message>
        <source>Čaká sa, či súper súhlasí, že vezmete ťah späť…</source>
        <translation>Čeká se, zda soupeř souhlasí, že vezmete tah zpět…</translation>
    </message>
    <message>
        <source>Súper nesúhlasil.</source>
        <translation>Soupeř nesouhlasil.</translation>
    </message>
    <message>
        <source>Súper chce vziať späť svoj posledný ťah. Súhlasíte?</source>
        <translation>Soupeř chce vzít zpět svůj poslední tah. Souhlasíte?</translation>
    </message>
    <message>
        <source>Súper chce začať novú hru. Súhlasíte?</source>
        <translation>Soupeř chce začít novou hru. Souhlasíte?</translation>
    </message>
    <message>
        <source>Spojenie prerušené – čakám na súpera…</source>
        <translation>Spojení přerušeno – čekám na soupeře…</translation>
    </message>
    <message>
        <source>Spojenie obnovené – hra pokračuje.</source>
        <translation>Spojení obnoveno – hra pokračuje.</translation>
    </message>
    <message>
        <source>Hra cez sieť pokračuje.</source>
        <translation>Hra po síti pokračuje.</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <source>Záznamy hier</source>
        <translation>Záznamy her</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>%1: nedá sa prečítať (%2)</source>
        <translation>%1: nelze přečíst (%2)</translation>
    </message>
    <message>
        <source>Zatiaľ sa nehrala žiadna hra.</source>
        <translation>Zatím se nehrála žádná hra.</translation>
    </message>
    <message>
        <source>súbor sa nedá otvoriť</source>
        <translation>soubor nelze otevřít</translation>
    </message>
    <message>
        <source>záznam je väčší, než ho hra prečíta</source>
        <translation>záznam je větší, než hra přečte</translation>
    </message>
    <message>
        <source>záznam je poškodený</source>
        <translation>záznam je poškozený</translation>
    </message>
    <message>
        <source>kamene v zázname nie sú tie, čo hra ťahala</source>
        <translation>kameny v záznamu nejsou ty, které hra táhla</translation>
    </message>
    <message>
        <source>(riadok %1)</source>
        <translation>(řádek %1)</translation>
    </message>
    <message>
        <source>Načítava sa…</source>
        <translation>Načítá se…</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Nová hra</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Človek</source>
        <translation>Člověk</translation>
    </message>
    <message>
        <source>Počítač – ľahký</source>
        <translation>Počítač – lehký</translation>
    </message>
    <message>
        <source>Počítač – stredný</source>
        <translation>Počítač – střední</translation>
    </message>
    <message>
        <source>Počítač – ťažký</source>
        <translation>Počítač – těžký</translation>
    </message>
    <message>
        <source>Poradiť ťah</source>
        <translation>Poradit tah</translation>
    </message>
    <message>
        <source>Výsledky</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Ako hrať</source>
        <translation>Jak hrát</translation>
    </message>
    <message>
        <source>Počítač – expert</source>
        <translation>Počítač – expert</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Späť ťah</source>
        <translation>Vrátit tah</translation>
    </message>
    <message>
        <source>Zvuk</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Rýchlosť</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Normálna</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Rýchla</source>
        <translation>Rychlá</translation>
    </message>
    <message>
        <source>Veľmi rýchla</source>
        <translation>Velmi rychlá</translation>
    </message>
    <message>
        <source>Celá obrazovka</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Záznamy hier…</source>
        <translation>Záznamy her…</translation>
    </message>
    <message>
        <source>%1, nezvolené</source>
        <translation>%1, nezvoleno</translation>
    </message>
    <message>
        <source>Pomalá</source>
        <translation>Pomalá</translation>
    </message>
    <message>
        <source>Súper cez sieť</source>
        <translation>Soupeř po síti</translation>
    </message>
    <message>
        <source>Hrať cez sieť…</source>
        <translation>Hrát po síti…</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Trieda okna nemá vlastné rozloženie.</source>
        <translation>Třída okna nemá vlastní rozvržení.</translation>
    </message>
    <message>
        <source>OK: ďalej bez hry. Prerušiť: ukončiť program hneď.</source>
        <translation>OK: pokračovat bez hry. Přerušit: ukončit program hned.</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Hrať cez sieť</source>
        <translation>Hrát po síti</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hostiť hru.&lt;/b&gt; Hráte za hráča 1 (alebo 2, ak to zaškrtnete); priateľ sa pripojí na jednu z adries, ktoré sa tu ukážu, s kódom, ktorý mu poviete.</source>
        <translation>&lt;b&gt;Hostovat hru.&lt;/b&gt; Hrajete za hráče 1 (nebo 2, pokud to zaškrtnete); přítel se připojí na jednu z adres, které se tu ukážou, s kódem, který mu řeknete.</translation>
    </message>
    <message>
        <source>Hostiť</source>
        <translation>Hostovat</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pripojiť sa k hre.&lt;/b&gt; Hráte za hráča 2: zadajte adresu hostiteľa (s portom za dvojbodkou, ak nie je 47470) a jeho kód.</source>
        <translation>&lt;b&gt;Připojit se ke hře.&lt;/b&gt; Hrajete za hráče 2: zadejte adresu hostitele (s portem za dvojtečkou, není-li 47470) a jeho kód.</translation>
    </message>
    <message>
        <source>adresa hostiteľa, napríklad 192.168.1.5</source>
        <translation>adresa hostitele, například 192.168.1.5</translation>
    </message>
    <message>
        <source>Adresa hostiteľa</source>
        <translation>Adresa hostitele</translation>
    </message>
    <message>
        <source>kód, napríklad ACD-EFG</source>
        <translation>kód, například ACD-EFG</translation>
    </message>
    <message>
        <source>Kód hry</source>
        <translation>Kód hry</translation>
    </message>
    <message>
        <source>Pripojiť</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Čaká sa na súpera. Adresy: %1; port: %2; kód: %3</source>
        <translation>Čeká se na soupeře. Adresy: %1; port: %2; kód: %3</translation>
    </message>
    <message>
        <source>Pripája sa k hre…</source>
        <translation>Připojuje se ke hře…</translation>
    </message>
    <message>
        <source>Hra cez sieť sa nezačala: %1</source>
        <translation>Hra po síti nezačala: %1</translation>
    </message>
    <message>
        <source>toto nie je adresa: %1</source>
        <translation>toto není adresa: %1</translation>
    </message>
    <message>
        <source>kód je šesť písmen a číslic, napríklad ACD-EFG</source>
        <translation>kód je šest písmen a číslic, například ACD-EFG</translation>
    </message>
    <message>
        <source>Hry na miestnej sieti:</source>
        <translation>Hry v místní síti:</translation>
    </message>
    <message>
        <source>Hry na miestnej sieti</source>
        <translation>Hry v místní síti</translation>
    </message>
    <message>
        <source>Hostiteľ hrá za hráča 2</source>
        <translation>Hostitel hraje za hráče 2</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Obrázok „%1“ sa nedá prečítať: %2</source>
        <translation>Obrázek „%1“ nelze přečíst: %2</translation>
    </message>
    <message>
        <source>obrázok je príliš veľký (%1 x %2 pixelov)</source>
        <translation>obrázek je příliš velký (%1 x %2 pixelů)</translation>
    </message>
    <message>
        <source>súbor nie je obrázok PNG</source>
        <translation>soubor není obrázek PNG</translation>
    </message>
    <message>
        <source>obrázok je príliš veľký (strana nad %1 pixelov)</source>
        <translation>obrázek je příliš velký (strana přes %1 pixelů)</translation>
    </message>
    <message>
        <source>údaje PNG sa nedajú dekódovať (%1)</source>
        <translation>data PNG nelze dekódovat (%1)</translation>
    </message>
    <message>
        <source>súbor nie je obrázok BMP</source>
        <translation>soubor není obrázek BMP</translation>
    </message>
    <message>
        <source>súbor je kratší, než uvádza jeho hlavička</source>
        <translation>soubor je kratší, než uvádí jeho hlavička</translation>
    </message>
    <message>
        <source>hlavička BMP má nezvyčajnú veľkosť (%1 bajtov)</source>
        <translation>hlavička BMP má neobvyklou velikost (%1 bajtů)</translation>
    </message>
    <message>
        <source>hlavička BMP je poškodená (počet rovín nie je 1)</source>
        <translation>hlavička BMP je poškozená (počet rovin není 1)</translation>
    </message>
    <message>
        <source>obrázok nemá žiadne pixely (%1 x %2)</source>
        <translation>obrázek nemá žádné pixely (%1 x %2)</translation>
    </message>
    <message>
        <source>BMP s kódovaním RLE nie sú podporované; uložte obrázok nekomprimovaný</source>
        <translation>BMP s kódováním RLE nejsou podporovány; uložte obrázek nekomprimovaný</translation>
    </message>
    <message>
        <source>%1-bitové BMP nie sú podporované</source>
        <translation>%1bitové BMP nejsou podporovány</translation>
    </message>
    <message>
        <source>farebné masky BMP sú podporované len pri 32-bitových obrázkoch</source>
        <translation>barevné masky BMP jsou podporovány jen u 32bitových obrázků</translation>
    </message>
    <message>
        <source>BMP má nezvyčajné farebné masky</source>
        <translation>BMP má neobvyklé barevné masky</translation>
    </message>
    <message>
        <source>kompresia BMP %1 nie je podporovaná</source>
        <translation>komprese BMP %1 není podporována</translation>
    </message>
    <message>
        <source>paleta BMP je väčšia, než dovoľuje %1 bitov (%2 farieb)</source>
        <translation>paleta BMP je větší, než dovoluje %1 bitů (%2 barev)</translation>
    </message>
    <message>
        <source>obrazové údaje BMP začínajú v hlavičke alebo v palete</source>
        <translation>obrazová data BMP začínají v hlavičce nebo v paletě</translation>
    </message>
    <message>
        <source>pixel používa farbu %1 z palety s %2 farbami</source>
        <translation>pixel používá barvu %1 z palety s %2 barvami</translation>
    </message>
    <message>
        <source>súbor neexistuje</source>
        <translation>soubor neexistuje</translation>
    </message>
    <message>
        <source>je to priečinok, nie súbor</source>
        <translation>je to složka, ne soubor</translation>
    </message>
    <message>
        <source>súbor sa nedá otvoriť (%1)</source>
        <translation>soubor nelze otevřít (%1)</translation>
    </message>
    <message>
        <source>súbor je prázdny</source>
        <translation>soubor je prázdný</translation>
    </message>
    <message>
        <source>súbor je príliš veľký (%1 bajtov)</source>
        <translation>soubor je příliš velký (%1 bajtů)</translation>
    </message>
    <message>
        <source>súbor sa nedá prečítať (%1)</source>
        <translation>soubor nelze přečíst (%1)</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Hráč%1</source>
        <translation>Hráč%1</translation>
    </message>
    <message>
        <source>Počítač%1</source>
        <translation>Počítač%1</translation>
    </message>
    <message>
        <source>Počítač</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Súper cez sieť</source>
        <translation>Soupeř po síti</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Prehľad hry</source>
        <translation>Přehled hry</translation>
    </message>
    <message>
        <source>Doska</source>
        <translation>Deska</translation>
    </message>
    <message>
        <source>Vedenie a šanca hráča 1 na výhru</source>
        <translation>Vedení a šance hráče 1 na výhru</translation>
    </message>
    <message>
        <source>Na začiatok</source>
        <translation>Na začátek</translation>
    </message>
    <message>
        <source>Ťah späť</source>
        <translation>Tah zpět</translation>
    </message>
    <message>
        <source>Ťah vpred</source>
        <translation>Tah vpřed</translation>
    </message>
    <message>
        <source>Na koniec</source>
        <translation>Na konec</translation>
    </message>
    <message>
        <source>Ďalšia chyba</source>
        <translation>Další chyba</translation>
    </message>
    <message>
        <source>Prehrať</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Ukáž lepší ťah</source>
        <translation>Ukaž lepší tah</translation>
    </message>
    <message>
        <source>Hrať odtiaľto</source>
        <translation>Hrát odsud</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Ťah %1 z %2 — %3: %4, %5: %6</source>
        <translation>Tah %1 z %2 — %3: %4, %5: %6</translation>
    </message>
    <message>
        <source>%1 %2; posudzuje sa…</source>
        <translation>%1 %2; posuzuje se…</translation>
    </message>
    <message>
        <source>Posúdené ťahy: %1 z %2</source>
        <translation>Posouzené tahy: %1 z %2</translation>
    </message>
    <message>
        <source>Ďalšia chyba sa zatiaľ nenašla</source>
        <translation>Další chyba se zatím nenašla</translation>
    </message>
    <message>
        <source>Žiadna ďalšia chyba</source>
        <translation>Žádná další chyba</translation>
    </message>
    <message>
        <source>Zastaviť</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Po poslednom ťahu — %1: %2, %3: %4</source>
        <translation>Po posledním tahu — %1: %2, %3: %4</translation>
    </message>
    <message>
        <source>vedenie Hráča1 (body)</source>
        <translation>vedení Hráče1 (body)</translation>
    </message>
    <message>
        <source>šanca Hráča1 na výhru</source>
        <translation>šance Hráče1 na výhru</translation>
    </message>
    <message>
        <source>Po ťahu %1 z %2 — vedenie Hráča1: %3</source>
        <translation>Po tahu %1 z %2 — vedení Hráče1: %3</translation>
    </message>
    <message>
        <source>, jeho šanca na výhru: %1 %</source>
        <translation>, jeho šance na výhru: %1 %</translation>
    </message>
    <message>
        <source>Predošlá chyba</source>
        <translation>Předchozí chyba</translation>
    </message>
    <message>
        <source>Predošlá chyba sa zatiaľ nenašla</source>
        <translation>Předchozí chyba se zatím nenašla</translation>
    </message>
    <message>
        <source>Žiadna predošlá chyba</source>
        <translation>Žádná předchozí chyba</translation>
    </message>
    <message>
        <source>Chyby: obaja</source>
        <translation>Chyby: oba</translation>
    </message>
    <message>
        <source>Chyby: %1</source>
        <translation>Chyby: %1</translation>
    </message>
    <message>
        <source>Doska po lepšom ťahu</source>
        <translation>Deska po lepším tahu</translation>
    </message>
    <message>
        <source>Doska pred ťahom</source>
        <translation>Deska před tahem</translation>
    </message>
    <message>
        <source>Všetky ťahy</source>
        <translation>Všechny tahy</translation>
    </message>
    <message>
        <source>Skryť ťahy</source>
        <translation>Skrýt tahy</translation>
    </message>
    <message>
        <source>Všetky ťahy podľa šance</source>
        <translation>Všechny tahy podle šance</translation>
    </message>
    <message>
        <source>Rýchlosť: %1</source>
        <translation>Rychlost: %1</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>ľahký</source>
        <translation>lehká</translation>
    </message>
    <message>
        <source>stredný</source>
        <translation>střední</translation>
    </message>
    <message>
        <source>ťažký</source>
        <translation>těžká</translation>
    </message>
    <message>
        <source>Úroveň</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Hry</source>
        <translation>Hry</translation>
    </message>
    <message>
        <source>Výhry</source>
        <translation>Výhry</translation>
    </message>
    <message>
        <source>Prehry</source>
        <translation>Prohry</translation>
    </message>
    <message>
        <source>Úspešnosť</source>
        <translation>Úspěšnost</translation>
    </message>
    <message>
        <source>Výsledky</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Vymazať výsledky…</source>
        <translation>Smazat výsledky…</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Výsledky sa nedajú prečítať zo súboru %1. Súbor ostáva, ako je, a kým sa nevymaže, ďalšie hry sa doň nezapočítajú.</source>
        <translation>Výsledky nelze přečíst ze souboru %1. Soubor zůstává, jak je, a dokud se výsledky nesmažou, další hry se do něj nezapočítají.</translation>
    </message>
    <message>
        <source>Výsledok poslednej hry sa nepodarilo uložiť do súboru %1.</source>
        <translation>Výsledek poslední hry se nepodařilo uložit do souboru %1.</translation>
    </message>
    <message>
        <source>Naozaj vymazať všetky výsledky?</source>
        <translation>Opravdu smazat všechny výsledky?</translation>
    </message>
    <message>
        <source>Výsledky sa nepodarilo vymazať.</source>
        <translation>Výsledky se nepodařilo smazat.</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>expert</translation>
    </message>
    <message>
        <source>cez sieť</source>
        <translation>po síti</translation>
    </message>
    <message>
        <source>Vaše hry proti počítaču, na každej úrovni, a so súperom cez sieť:</source>
        <translation>Vaše hry proti počítači, na každé úrovni, a se soupeřem po síti:</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%1 proti %2; %3.</source>
        <translation>%1 proti %2; %3.</translation>
    </message>
    <message>
        <source> (lepšie: %1)</source>
        <translation> (lépe: %1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>ťahov: %1</source>
        <translation>tahů: %1</translation>
    </message>
    <message>
        <source>nedohraná, %1</source>
        <translation>nedohraná, %1</translation>
    </message>
    <message>
        <source>vyhral %1, %2</source>
        <translation>vyhrál %1, %2</translation>
    </message>
    <message>
        <source>Ťah %1: %2 %3 — šanca %4 %, po najlepšom %5 %</source>
        <translation>Tah %1: %2 %3 — šance %4 %, po nejlepším %5 %</translation>
    </message>
    <message>
        <source>Ťah %1: %2 %3 — šanca %4 %</source>
        <translation>Tah %1: %2 %3 — šance %4 %</translation>
    </message>
    <message>
        <source>najlepší ťah</source>
        <translation>nejlepší tah</translation>
    </message>
    <message>
        <source>dobrý ťah</source>
        <translation>dobrý tah</translation>
    </message>
    <message>
        <source>nepresnosť</source>
        <translation>nepřesnost</translation>
    </message>
    <message>
        <source>chyba</source>
        <translation>chyba</translation>
    </message>
    <message>
        <source>hrubá chyba</source>
        <translation>hrubá chyba</translation>
    </message>
    <message>
        <source>%1. %2 — šanca %3 %</source>
        <translation>%1. %2 — šance %3 %</translation>
    </message>
    <message>
        <source>, najlepší</source>
        <translation>, nejlepší</translation>
    </message>
    <message>
        <source>, hraný</source>
        <translation>, zahraný</translation>
    </message>
    <message>
        <source>presnosť %1 %; ťahy ako najlepší: %2 z %3; dobré: %4; nepresnosti: %5; chyby: %6; hrubé chyby: %7; šťastie s kameňmi: %8 bodov šance</source>
        <translation>přesnost %1 %; tahy jako nejlepší: %2 z %3; dobré: %4; nepřesnosti: %5; chyby: %6; hrubé chyby: %7; štěstí s kameny: %8 bodů šance</translation>
    </message>
    <message>
        <source>Ťahmi získal %1 na súperovi %2 bodov šance, kameňmi %3 %4.</source>
        <translation>Tahy získal %1 na soupeři %2 bodů šance, kameny %3 %4.</translation>
    </message>
    <message>
        <source>Viac rozhodli kamene.</source>
        <translation>Více rozhodly kameny.</translation>
    </message>
    <message>
        <source>Viac rozhodli ťahy.</source>
        <translation>Více rozhodly tahy.</translation>
    </message>
    <message>
        <source>šťastie s kameňom: %1 bodov šance</source>
        <translation>štěstí s kamenem: %1 bodů šance</translation>
    </message>
    <message>
        <source>Ani jeden ťah nestratil 5 bodov šance.</source>
        <translation>Žádný tah neztratil 5 bodů šance.</translation>
    </message>
    <message>
        <source>pokračuje v hre z %1</source>
        <translation>pokračuje ve hře z %1</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>&lt;b&gt;Cieľ.&lt;/b&gt; Hráči sa striedajú na ťahu. Kto prvý vedie o 300 bodov, vyhráva.</source>
        <translation>&lt;b&gt;Cíl.&lt;/b&gt; Hráči se střídají na tahu. Kdo první vede o 300 bodů, vyhrává.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mierenie myšou.&lt;/b&gt; Kameň v ruke sa vkladá do dosky zľava, zhora alebo sprava. Vľavo od dosky a vpravo od nej vyberá výška ukazovateľa riadok; nad doskou a nad ňou samou vyberá vodorovná poloha stĺpec. Kameň skočí na to miesto pri doske.</source>
        <translation>&lt;b&gt;Míření myší.&lt;/b&gt; Kámen v ruce se vkládá do desky zleva, shora nebo zprava. Vlevo od desky a vpravo od ní vybírá výška ukazatele řádek; nad deskou a nad ní samotnou vybírá vodorovná poloha sloupec. Kámen skočí na to místo u desky.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mierenie klávesmi.&lt;/b&gt; Šípky nahor a nadol vedú kameň po bočných okrajoch a cez horné rohy, šípky doľava a doprava po hornom okraji; doprava z ľavého okraja a doľava z pravého skočí kameň na ten istý riadok na druhej strane. Medzerník alebo Enter kameň vloží.</source>
        <translation>&lt;b&gt;Míření klávesami.&lt;/b&gt; Šipky nahoru a dolů vedou kámen po bočních okrajích a přes horní rohy, šipky doleva a doprava po horním okraji; doprava z levého okraje a doleva z pravého skočí kámen na tentýž řádek na druhé straně. Mezerník nebo Enter kámen vloží.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vloženie.&lt;/b&gt; Kliknite na dosku alebo na kameň. Zboku kameň posunie svoj riadok po prvú medzeru; z plného riadka vytlačí kameň na druhom konci. Zhora kameň dopadne na svoj stĺpec; plný stĺpec stratí spodný kameň a zosunie sa. Kameň, ktorý ostane nad medzerou, spadne.</source>
        <translation>&lt;b&gt;Vložení.&lt;/b&gt; Klikněte na desku nebo na kámen. Ze strany kámen posune svůj řádek k první mezeře; z plného řádku vytlačí kámen na druhém konci. Shora kámen dopadne na svůj sloupec; plný sloupec ztratí spodní kámen a sesune se. Kámen, který zůstane nad mezerou, spadne.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rady a kaskády.&lt;/b&gt; Tri a viac rovnakých kameňov vedľa seba v riadku alebo v stĺpci zmiznú a bodujú hráčovi na ťahu; kamene nad nimi spadnú a rady, ktoré tak vzniknú, bodujú tiež. Body za radu:</source>
        <translation>&lt;b&gt;Řady a kaskády.&lt;/b&gt; Tři a více stejných kamenů vedle sebe v řádku nebo ve sloupci zmizí a bodují hráči na tahu; kameny nad nimi spadnou a řady, které tak vzniknou, bodují také. Body za řadu:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rada.&lt;/b&gt; H (alebo „Poradiť ťah“ v ponuke) namieri váš kameň tam, odkiaľ by ho vložil počítač na ťažkej úrovni; nič nevloží.</source>
        <translation>&lt;b&gt;Rada.&lt;/b&gt; H (nebo „Poradit tah“ v nabídce) namíří váš kámen tam, odkud by ho vložil počítač na těžké úrovni; nic nevloží.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nová hra.&lt;/b&gt; Ctrl+N začne kedykoľvek novú hru s tými istými hráčmi.</source>
        <translation>&lt;b&gt;Nová hra.&lt;/b&gt; Ctrl+N kdykoli začne novou hru se stejnými hráči.</translation>
    </message>
    <message>
        <source>Ako hrať</source>
        <translation>Jak hrát</translation>
    </message>
    <message>
        <source>%1 v rade</source>
        <translation>%1 v řadě</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ponuka.&lt;/b&gt; Pravé tlačidlo myši na doske otvorí ponuku: nová hra, kto hrá za Hráča1 a Hráča2 (človek alebo počítač – ľahký, stredný, ťažký, expert), rada, výsledky a tieto pravidlá.</source>
        <translation>&lt;b&gt;Nabídka.&lt;/b&gt; Pravé tlačítko myši na desce otevře nabídku: nová hra, kdo hraje za Hráče1 a Hráče2 (člověk nebo počítač – lehký, střední, těžký, expert), rada, výsledky a tato pravidla.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Späť ťah.&lt;/b&gt; Ctrl+Z (alebo „Späť ťah“ v ponuke) vezme späť posledný ťah; proti počítaču aj jeho ťah pred ním, takže máte v ruke znova ten istý kameň. Hra, v ktorej sa ťah vzal späť, sa do výsledkov nezapočíta.</source>
        <translation>&lt;b&gt;Vrátit tah.&lt;/b&gt; Ctrl+Z (nebo „Vrátit tah“ v nabídce) vezme zpět poslední tah; proti počítači i jeho tah před ním, takže máte v ruce znovu tentýž kámen. Hra, v níž se tah vzal zpět, se do výsledků nezapočítá.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Okno.&lt;/b&gt; Okno sa dá zväčšiť ťahaním za okraj alebo maximalizovaním; hra ho celé vyplní. F11 alebo Ctrl+Shift+F prepne na celú obrazovku a späť, Esc celú obrazovku opustí. Ctrl+Q (alebo „Koniec“ v ponuke) hru ukončí.</source>
        <translation>&lt;b&gt;Okno.&lt;/b&gt; Okno lze zvětšit tažením za okraj nebo maximalizací; hra je celé vyplní. F11 nebo Ctrl+Shift+F přepne na celou obrazovku a zpět, Esc celou obrazovku opustí. Ctrl+Q (nebo „Konec“ v nabídce) hru ukončí.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rozohratá hra.&lt;/b&gt; Hra, ktorá sa nedohrala, pokračuje pri ďalšom spustení tam, kde skončila, a okno na chvíľu napíše „Pokračuje nedohraná hra“. Záznam, ktorý sa nedá dohrať, sa odloží vedľa a okno povie, kam; začne sa nová hra.</source>
        <translation>&lt;b&gt;Rozehraná hra.&lt;/b&gt; Hra, která se nedohrála, pokračuje při dalším spuštění tam, kde skončila, a okno na chvíli napíše „Pokračuje nedohraná hra“. Záznam, který nelze dohrát, se odloží vedle a okno řekne kam; začne nová hra.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Čítačka obrazovky.&lt;/b&gt; S čítačkou obrazovky (napríklad Orca) sa dá hrať len klávesmi. Každé mierenie povie miesto a kameň v ruke. Po ťahu čítačka povie, kto a odkiaľ vkladal, vytlačený kameň, rady, ktoré zmizli (v poradí, ako zmizli), a skóre; potom, kto je na ťahu a s akým kameňom. Ctrl+Z povie „Ťah vrátený“ a skóre.</source>
        <translation>&lt;b&gt;Čtečka obrazovky.&lt;/b&gt; S čtečkou obrazovky (například Orca) se dá hrát jen klávesami. Každé míření řekne místo a kámen v ruce. Po tahu čtečka řekne, kdo a odkud vkládal, vytlačený kámen, řady, které zmizely (v pořadí, jak zmizely), a skóre; potom, kdo je na tahu a s jakým kamenem. Ctrl+Z řekne „Tah vrácen“ a skóre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Čítanie dosky.&lt;/b&gt; Doska je tabuľka 5 × 5: políčko povie svoj kameň, riadok a stĺpec sú záhlavia tabuľky. V Orce ju prečítate plochým prehľadom: na numerickej klávesnici 7, 8 a 9 čítajú predošlý, tento a ďalší riadok okna, 4, 5 a 6 slovo. Tak isto sa číta doska v prehľade hry a zoznam záznamov, kde Enter otvorí hru.</source>
        <translation>&lt;b&gt;Čtení desky.&lt;/b&gt; Deska je tabulka 5 × 5: políčko řekne svůj kámen, řádek a sloupec jsou záhlaví tabulky. V Orce ji přečtete plochým přehledem: na numerické klávesnici 7, 8 a 9 čtou předchozí, tento a další řádek okna, 4, 5 a 6 slovo. Stejně se čte deska v přehledu hry a seznam záznamů, kde Enter otevře hru.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Záznamy a prehľad hier.&lt;/b&gt; Každá hra sa uchová. „Záznamy hier…“ v ponuke ich ukáže; hru možno prejsť ťah po ťahu (Home, šípky doľava a doprava, End), prehrať ju a nechať posúdiť expertom. Ťah, ktorý nestratí nič zo šance na výhru, je najlepší; ktorý stratí menej ako 2 body šance, dobrý; 2 až 5 nepresnosť; 5 až 10 chyba; 10 a viac hrubá chyba. Presnosť hráča je priemer jeho ťahov: 100 % za najlepší, za každých 20 stratených bodov e-krát menej. Šťastie s kameňom je, o koľko kameň, ktorý prišiel, zlepšil šancu oproti priemeru kameňov, čo mohli prísť; súčet za hráča ukáže, či viac rozhodli ťahy, alebo kamene. „Ukáž lepší ťah“ ukáže, čo by zahral expert, „Všetky ťahy“ zoradí všetkých pätnásť vložení podľa šance a „Hrať odtiaľto“ pokračuje v hre od zobrazeného ťahu s tými istými kameňmi (do výsledkov sa nezapočíta).</source>
        <translation>&lt;b&gt;Záznamy a přehled her.&lt;/b&gt; Každá hra se uchová. „Záznamy her…“ v nabídce je ukáže; hru lze projít tah po tahu (Home, šipky doleva a doprava, End), přehrát ji a nechat posoudit expertem. Tah, který neztratí nic ze šance na výhru, je nejlepší; který ztratí méně než 2 body šance, dobrý; 2 až 5 nepřesnost; 5 až 10 chyba; 10 a více hrubá chyba. Přesnost hráče je průměr jeho tahů: 100 % za nejlepší, za každých 20 ztracených bodů e-krát méně. Štěstí s kamenem je, o kolik kámen, který přišel, zlepšil šanci proti průměru kamenů, které mohly přijít; součet za hráče ukáže, zda více rozhodly tahy, nebo kameny. „Ukaž lepší tah“ ukáže, co by zahrál expert, „Všechny tahy“ seřadí všech patnáct vložení podle šance a „Hrát odsud“ pokračuje ve hře od zobrazeného tahu se stejnými kameny (do výsledků se nezapočítá).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hra cez sieť.&lt;/b&gt; „Hrať cez sieť…“ v ponuke: „Hostiť“ ukáže adresy, port a kód, ktoré poviete priateľovi; on zadá adresu a kód a stlačí „Pripojiť“. Hostiteľ hrá za Hráča1, hosť za Hráča2. Kamene prídu zo semienka, ktoré urobia obe strany spolu, takže ich nevyberie ani jedna. Posiela sa len to, čo hráč urobí (mierenie a vloženie), a obe strany si každý ťah overia podľa pravidiel; hra, ktorá sa rozíde, sa skončí a jej záznam ostane. Obe strany si hru uchovajú; súper sa v nej volá „Súper cez sieť“.</source>
        <translation>&lt;b&gt;Hra po síti.&lt;/b&gt; „Hrát po síti…“ v nabídce: „Hostovat“ ukáže adresy, port a kód, které řeknete příteli; on zadá adresu a kód a stiskne „Připojit“. Hostitel hraje za Hráče1, host za Hráče2. Kameny přijdou ze semínka, které udělají obě strany spolu, takže je nevybere žádná. Posílá se jen to, co hráč udělá (míření a vložení), a obě strany si každý tah ověří podle pravidel; hra, která se rozejde, skončí a její záznam zůstane. Obě strany si hru uchovají; soupeř se v ní jmenuje „Soupeř po síti“.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Prerušené spojenie.&lt;/b&gt; Keď sa spojenie preruší, obe okná povedia „Spojenie prerušené – čakám na súpera…“ a hra počká: hosť sa sám pripája znova päť minút a hra pokračuje tam, kde stála, s tými istými kameňmi. Nedohraná hra cez sieť pokračuje aj neskôr, keď jeden znova hostí a druhý sa pripojí.</source>
        <translation>&lt;b&gt;Přerušené spojení.&lt;/b&gt; Když se spojení přeruší, obě okna řeknou „Spojení přerušeno – čekám na soupeře…“ a hra počká: host se sám připojuje znovu pět minut a hra pokračuje tam, kde stála, se stejnými kameny. Nedohraná hra po síti pokračuje i později, když jeden znovu hostí a druhý se připojí.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hry na miestnej sieti.&lt;/b&gt; Kým hostiteľ čaká na hosťa, jeho hru vidno v okne „Hrať cez sieť…“ na ostatných počítačoch miestnej siete (ak na nich beží Avahi); výber hry vyplní jej adresu, kód treba zadať. Hostiteľ hrá za Hráča2, ak mu to príkazový riadok povie (len --player2).</source>
        <translation>&lt;b&gt;Hry v místní síti.&lt;/b&gt; Dokud hostitel čeká na hosta, jeho hra je vidět v okně „Hrát po síti…“ na ostatních počítačích místní sítě (pokud na nich běží Avahi); výběr hry vyplní její adresu, kód je třeba zadat. Hostitel hraje za Hráče2, když mu to příkazový řádek řekne (jen --player2).</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 bodov</source>
        <translation>%1 bodů</translation>
    </message>
    <message>
        <source>Doska</source>
        <translation>Deska</translation>
    </message>
    <message>
        <source>prázdne</source>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>Kameň v ruke: %1, %2</source>
        <translation>Kámen v ruce: %1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Na ťahu: %1</source>
        <translation>Na tahu: %1</translation>
    </message>
    <message>
        <source>Čaká: %1</source>
        <translation>Čeká: %1</translation>
    </message>
    <message>
        <source>%1 vyhral %2 : %3.</source>
        <translation>%1 vyhrál %2 : %3.</translation>
    </message>
    <message>
        <source>Nová hra.</source>
        <translation>Nová hra.</translation>
    </message>
    <message>
        <source>Riadok %1</source>
        <translation>Řádek %1</translation>
    </message>
    <message>
        <source>Stĺpec %1</source>
        <translation>Sloupec %1</translation>
    </message>
    <message>
        <source>Na ťahu %1, kameň v ruke: %2, %3</source>
        <translation>Na tahu %1, kámen v ruce: %2, %3</translation>
    </message>
    <message>
        <source>Na ťahu %1: %2, %3</source>
        <translation>Na tahu %1: %2, %3</translation>
    </message>
    <message>
        <source>Hra skončila</source>
        <translation>Hra skončila</translation>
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
        <translation>, ven: %1</translation>
    </message>
    <message>
        <source>Bez bodov.</source>
        <translation>Bez bodů.</translation>
    </message>
    <message>
        <source>%1, %2 v rade</source>
        <translation>%1, %2 v řadě</translation>
    </message>
    <message>
        <source>%1, potom %2</source>
        <translation>%1, potom %2</translation>
    </message>
    <message>
        <source>Zmizlo: %1.</source>
        <translation>Zmizelo: %1.</translation>
    </message>
    <message>
        <source>Nie je čo vrátiť.</source>
        <translation>Není co vrátit.</translation>
    </message>
    <message>
        <source>Ťah vrátený.</source>
        <translation>Tah vrácen.</translation>
    </message>
</context>
<context>
    <name>Stones</name>
    <message>
        <source>sivý kamienok</source>
        <translation>šedý oblázek</translation>
    </message>
    <message>
        <source>zelený trojuholník</source>
        <translation>zelený trojúhelník</translation>
    </message>
    <message>
        <source>modrý štvorec</source>
        <translation>modrý čtverec</translation>
    </message>
    <message>
        <source>jantárový šesťuholník</source>
        <translation>jantarový šestiúhelník</translation>
    </message>
    <message>
        <source>fialový kosoštvorec</source>
        <translation>fialový kosočtverec</translation>
    </message>
    <message>
        <source>rubínová hviezda</source>
        <translation>rubínová hvězda</translation>
    </message>
    <message>
        <source>zlatý briliant</source>
        <translation>zlatý briliant</translation>
    </message>
    <message>
        <source>zľava do riadku %1</source>
        <translation>zleva do řádku %1</translation>
    </message>
    <message>
        <source>zhora do stĺpca %1</source>
        <translation>shora do sloupce %1</translation>
    </message>
    <message>
        <source>sprava do riadku %1</source>
        <translation>zprava do řádku %1</translation>
    </message>
    <message>
        <source>vľavo od riadku %1</source>
        <translation>vlevo od řádku %1</translation>
    </message>
    <message>
        <source>nad stĺpcom %1</source>
        <translation>nad sloupcem %1</translation>
    </message>
    <message>
        <source>vpravo od riadku %1</source>
        <translation>vpravo od řádku %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hráč1</source>
        <translation>Hráč1</translation>
    </message>
    <message>
        <source>Hráč2</source>
        <translation>Hráč2</translation>
    </message>
</context>
</TS>
