/*
 * Builds the dialog that explains the game: rich-text paragraphs, a table of points per stone kind
 * and run length, more paragraphs, a version line and a button to close it. The paragraphs are
 * held as Slovak source strings and translated while the dialog is being built. The constructor
 * fills in the table's headers and figures but leaves its first column empty, because the tile
 * pictures come from a running game. ShowTiles fills that column afterwards, finding the table
 * through the number kept in points_, so both must agree on which row belongs to which kind.
 */
#include "window/ruleswindow.h"

#include "window/words.h"

#include "platform/accessible.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextDocumentFragment>

#include <iterator>

namespace {

// Looks a text up under the context "Rules", the same one the QT_TRANSLATE_NOOP marks name. The
// two must stay equal: a text looked up under another context is not found, and Qt then hands back
// the Slovak source.
QString Tr(const char* Text)
{
    return QCoreApplication::translate("Rules", Text);
}

// The paragraphs before the table of points, and after it.
const char* const BEFORE[] = {
    QT_TRANSLATE_NOOP("Rules", "<b>Cieľ.</b> Hráči sa striedajú na ťahu. Kto prvý vedie o 300 bodov, vyhráva."),
    QT_TRANSLATE_NOOP("Rules", "<b>Mierenie myšou.</b> Kameň v ruke sa vkladá do dosky zľava, zhora alebo sprava. "
                               "Vľavo od dosky a vpravo od nej vyberá výška ukazovateľa riadok; nad doskou a nad "
                               "ňou samou vyberá vodorovná poloha stĺpec. Kameň skočí na to miesto pri doske."),
    QT_TRANSLATE_NOOP("Rules", "<b>Mierenie klávesmi.</b> Šípky nahor a nadol vedú kameň po bočných okrajoch a cez "
                               "horné rohy, šípky doľava a doprava po hornom okraji; doprava z ľavého okraja a doľava "
                               "z pravého skočí kameň na ten istý riadok na druhej strane. Medzerník alebo Enter "
                               "kameň vloží."),
    QT_TRANSLATE_NOOP("Rules", "<b>Vloženie.</b> Kliknite na dosku alebo na kameň. Zboku kameň posunie svoj riadok po "
                               "prvú medzeru; z plného riadka vytlačí kameň na druhom konci. Zhora kameň dopadne na "
                               "svoj stĺpec; plný stĺpec stratí spodný kameň a zosunie sa. Kameň, ktorý ostane nad "
                               "medzerou, spadne."),
    QT_TRANSLATE_NOOP("Rules", "<b>Rady a kaskády.</b> Tri a viac rovnakých kameňov vedľa seba v riadku alebo v "
                               "stĺpci zmiznú a bodujú hráčovi na ťahu; kamene nad nimi spadnú a rady, ktoré tak "
                               "vzniknú, bodujú tiež. Body za radu:"),
};
// QT_TRANSLATE_NOOP only marks these strings for extraction and leaves them as plain pointers, so
// nothing is translated until Paragraphs passes them to Tr, when the translator can already be
// installed. The Slovak text is also the key of its translation: changing even one letter here
// needs the same change in the translation sources, or that paragraph shows in Slovak. Figures
// such as the 5 × 5 board or the fifteen pushes are plain words, tied to no constant, and must be
// kept in step by hand.
const char* const AFTER[] = {
    QT_TRANSLATE_NOOP("Rules", "<b>Ponuka.</b> Pravé tlačidlo myši na doske otvorí ponuku: nová hra, kto hrá za "
                               "Hráča1 a Hráča2 (človek alebo počítač – ľahký, stredný, ťažký, expert), rada, výsledky a "
                               "tieto pravidlá."),
    QT_TRANSLATE_NOOP("Rules", "<b>Rada.</b> H (alebo „Poradiť ťah“ v ponuke) namieri váš kameň tam, odkiaľ by ho "
                               "vložil počítač na ťažkej úrovni; nič nevloží."),
    QT_TRANSLATE_NOOP("Rules", "<b>Nová hra.</b> Ctrl+N začne kedykoľvek novú hru s tými istými hráčmi."),
    QT_TRANSLATE_NOOP("Rules", "<b>Späť ťah.</b> Ctrl+Z (alebo „Späť ťah“ v ponuke) vezme späť posledný ťah; proti "
                               "počítaču aj jeho ťah pred ním, takže máte v ruke znova ten istý kameň. Hra, v ktorej "
                               "sa ťah vzal späť, sa do výsledkov nezapočíta."),
    QT_TRANSLATE_NOOP("Rules", "<b>Rozohratá hra.</b> Hra, ktorá sa nedohrala, pokračuje pri ďalšom spustení tam, kde "
                               "skončila, a okno na chvíľu napíše „Pokračuje nedohraná hra“. Záznam, ktorý sa nedá "
                               "dohrať, sa odloží vedľa a okno povie, kam; začne sa nová hra."),
    QT_TRANSLATE_NOOP("Rules", "<b>Záznamy a prehľad hier.</b> Každá hra sa uchová. „Záznamy hier…“ v ponuke ich ukáže; "
                               "hru možno prejsť ťah po ťahu (Home, šípky doľava a doprava, End), prehrať ju a nechať "
                               "posúdiť expertom. Ťah, ktorý nestratí nič zo šance na výhru, je najlepší; ktorý stratí "
                               "menej ako 2 body šance, dobrý; 2 až 5 nepresnosť; 5 až 10 chyba; 10 a viac hrubá chyba. "
                               "Presnosť hráča je priemer jeho ťahov: 100 % za najlepší, za každých 20 stratených bodov "
                               "e-krát menej. Šťastie s kameňom je, o koľko kameň, ktorý prišiel, zlepšil šancu oproti "
                               "priemeru kameňov, čo mohli prísť; súčet za hráča ukáže, či viac rozhodli ťahy, alebo "
                               "kamene. „Ukáž lepší ťah“ ukáže, čo by zahral expert, „Všetky ťahy“ zoradí všetkých "
                               "pätnásť vložení podľa šance a „Hrať odtiaľto“ pokračuje v hre od zobrazeného ťahu s "
                               "tými istými kameňmi (do výsledkov sa nezapočíta)."),
    QT_TRANSLATE_NOOP("Rules", "<b>Hra cez sieť.</b> „Hrať cez sieť…“ v ponuke: „Hostiť“ ukáže adresy, port a kód, "
                               "ktoré poviete priateľovi; on zadá adresu a kód a stlačí „Pripojiť“. Hostiteľ hrá za "
                               "Hráča1, hosť za Hráča2. Kamene prídu zo semienka, ktoré urobia obe strany spolu, takže "
                               "ich nevyberie ani jedna. Posiela sa len to, čo hráč urobí (mierenie a vloženie), a obe "
                               "strany si každý ťah overia podľa pravidiel; hra, ktorá sa rozíde, sa skončí a jej záznam "
                               "ostane. Obe strany si hru uchovajú; súper sa v nej volá „Súper cez sieť“."),
    QT_TRANSLATE_NOOP("Rules", "<b>Prerušené spojenie.</b> Keď sa spojenie preruší, obe okná povedia „Spojenie "
                               "prerušené – čakám na súpera…“ a hra počká: hosť sa sám pripája znova päť minút a hra "
                               "pokračuje tam, kde stála, s tými istými kameňmi. Nedohraná hra cez sieť pokračuje aj "
                               "neskôr, keď jeden znova hostí a druhý sa pripojí."),
    QT_TRANSLATE_NOOP("Rules", "<b>Hry na miestnej sieti.</b> Kým hostiteľ čaká na hosťa, jeho hru vidno v okne "
                               "„Hrať cez sieť…“ na ostatných počítačoch miestnej siete (ak na nich beží Avahi); "
                               "výber hry vyplní jej adresu, kód treba zadať. Hostiteľ hrá za Hráča2, ak mu to "
                               "príkazový riadok povie (len --player2)."),
    QT_TRANSLATE_NOOP("Rules", "<b>Čítačka obrazovky.</b> S čítačkou obrazovky (napríklad Orca) sa dá hrať len "
                               "klávesmi. Každé mierenie povie miesto a kameň v ruke. Po ťahu čítačka povie, kto a "
                               "odkiaľ vkladal, vytlačený kameň, rady, ktoré zmizli (v poradí, ako zmizli), a skóre; "
                               "potom, kto je na ťahu a s akým kameňom. Ctrl+Z povie „Ťah vrátený“ a skóre."),
    QT_TRANSLATE_NOOP("Rules", "<b>Čítanie dosky.</b> Doska je tabuľka 5 × 5: políčko povie svoj kameň, riadok a "
                               "stĺpec sú záhlavia tabuľky. V Orce ju prečítate plochým prehľadom: na numerickej "
                               "klávesnici 7, 8 a 9 čítajú predošlý, tento a ďalší riadok okna, 4, 5 a 6 slovo. "
                               "Tak isto sa číta doska v prehľade hry a zoznam záznamov, kde Enter otvorí hru."),
    QT_TRANSLATE_NOOP("Rules", "<b>Okno.</b> Okno sa dá zväčšiť ťahaním za okraj alebo maximalizovaním; hra ho celé "
                               "vyplní. F11 alebo Ctrl+Shift+F prepne na celú obrazovku a späť, Esc celú obrazovku "
                               "opustí. Ctrl+Q (alebo „Koniec“ v ponuke) hru ukončí."),
};

// Joins Count texts, each translated and wrapped in its own paragraph element; a Count of 0 gives
// an empty string. The texts go in as HTML without escaping, which is what lets their bold
// headings work, so a translation must keep its tags balanced and write a literal ampersand or
// angle bracket as an entity.
QString Paragraphs(const char* const* Texts, size_t Count)
{
    QString Html;
    for (size_t K = 0; K < Count; ++K)
        Html += QStringLiteral("<p>") + Tr(Texts[K]) + QStringLiteral("</p>");
    return Html;
}

} // namespace

// Adds the parts in reading order. The last paragraph of BEFORE ends by announcing the points for
// a run, so the table has to come directly after it.
TRulesWindow::TRulesWindow(QWidget* Owner) : TDialog(Owner, Tr(QT_TRANSLATE_NOOP("Rules", "Ako hrať")))
{
    // The rules are read when asked for, not all of them as the window
    // opens (some minutes of speech).
    const auto AsParagraph = [](QLabel* Text) {
        // The text is turned from HTML to plain text at the moment it is asked for, so the tags
        // are not read out and the label's current text is used. The lambda copies the pointer
        // Text; a reference to this parameter would dangle once AsParagraph returns.
        ShowAsNamed(Text, TTold::Paragraph, [Text] { return QTextDocumentFragment::fromHtml(Text->text()).toPlainText(); });
    };
    AsParagraph(AddText(Paragraphs(BEFORE, std::size(BEFORE))));
    // The number is kept because ShowTiles needs it to reach the same table after the constructor
    // is done.
    points_ = AddTable();
    // Row 0 holds the headers. N - 2 puts runs of 3, 4 and 5 in columns 1, 2 and 3, leaving column
    // 0 free for the pictures; 5 is the longest run that fits a board five cells wide.
    for (int32_t N = 3; N <= 5; ++N)
        SetCell(points_, 0, N - 2, Tr(QT_TRANSLATE_NOOP("Rules", "%1 v rade")).arg(N), true);
    // Kind + 1 skips the header row, so the points for a run of 4 of kind 2 land in row 3, column
    // 2. The figures are asked of RunPoints instead of being written into the texts, so they need
    // no translation and no editing when the points change.
    for (int32_t Kind = 0; Kind < KINDS; ++Kind)
        for (int32_t N = 3; N <= 5; ++N)
            SetCell(points_, Kind + 1, N - 2, QString::number(RunPoints(N, Kind)), true);
    AsParagraph(AddText(Paragraphs(AFTER, std::size(AFTER))));
    // The version is joined on by the preprocessor's pasting of neighbouring literals, so
    // KAMENE_VERSION must be a string literal, not a number or a variable. This line goes around
    // Tr and reads the same in every language.
    AddText(QStringLiteral("Kamene " KAMENE_VERSION));
    // Tr is a function of this code, not one the extraction tool knows, so a literal passed to it
    // directly would not be collected; the macro inside the call marks it.
    AddCloseButton(Tr(QT_TRANSLATE_NOOP("Rules", "Zavrieť")));
}

// Fills column 0 of the table, which stays without pictures until this is called. Game is only
// used during the call and is not kept here, so tiles drawn anew later need another call.
void TRulesWindow::ShowTiles(const THra& Game)
{
    // The row is Kind + 1 as in the constructor; if one of them changes, the pictures stand beside
    // another stone's points. The stone's name goes along with each picture, giving it words as
    // well as an image.
    for (int32_t Kind = 0; Kind < KINDS; ++Kind)
        SetPicture(points_, Kind + 1, 0, Game.Tile(Kind).Image(), StoneName(Kind));
}
