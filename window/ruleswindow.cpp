#include "window/ruleswindow.h"

TRulesWindow::TRulesWindow(QWidget* Owner) : TDialog(Owner, QStringLiteral("Ako hrať"))
{
    AddText(QStringLiteral(
        "<p><b>Cieľ.</b> Hráči sa striedajú na ťahu. Kto prvý vedie o 300 bodov, vyhráva.</p>"
        "<p><b>Mierenie myšou.</b> Kameň v ruke sa vkladá do dosky zľava, zhora alebo sprava. "
        "Vľavo od dosky a vpravo od nej vyberá výška ukazovateľa riadok; nad doskou a nad ňou samou "
        "vyberá vodorovná poloha stĺpec. Kameň skočí na to miesto pri doske.</p>"
        "<p><b>Mierenie klávesmi.</b> Šípky nahor a nadol vedú kameň po bočných okrajoch a cez horné rohy, "
        "šípky doľava a doprava po hornom okraji; doprava z ľavého okraja a doľava z pravého skočí kameň "
        "na ten istý riadok na druhej strane. Medzerník alebo Enter kameň vloží.</p>"
        "<p><b>Vloženie.</b> Kliknite na dosku alebo na kameň. Zboku kameň posunie svoj riadok po prvú "
        "medzeru; z plného riadka vytlačí kameň na druhom konci. Zhora kameň dopadne na svoj stĺpec; "
        "plný stĺpec stratí spodný kameň a zosunie sa. Kameň, ktorý ostane nad medzerou, spadne.</p>"
        "<p><b>Rady a kaskády.</b> Tri a viac rovnakých kameňov vedľa seba v riadku alebo v stĺpci "
        "zmiznú a bodujú hráčovi na ťahu; kamene nad nimi spadnú a rady, ktoré tak vzniknú, bodujú tiež. "
        "Body za radu:</p>"));
    points_ = AddTable();
    SetCell(points_, 0, 1, QStringLiteral("3 v rade"), true);
    SetCell(points_, 0, 2, QStringLiteral("4 v rade"), true);
    SetCell(points_, 0, 3, QStringLiteral("5 v rade"), true);
    for (int32_t Kind = 0; Kind < KINDS; ++Kind)
        for (int32_t N = 3; N <= 5; ++N)
            SetCell(points_, Kind + 1, N - 2, QString::number(RunPoints(N, Kind)), true);
    AddText(QStringLiteral(
        "<p><b>Ponuka.</b> Pravé tlačidlo myši na doske otvorí ponuku: nová hra, kto hrá za Hráča1 a "
        "Hráča2 (človek alebo počítač – ľahký, stredný, ťažký), rada, výsledky a tieto pravidlá.</p>"
        "<p><b>Rada.</b> H (alebo „Poradiť ťah“ v ponuke) namieri váš kameň tam, odkiaľ by ho vložil "
        "počítač na ťažkej úrovni; nič nevloží.</p>"
        "<p><b>Nová hra.</b> Ctrl+N začne kedykoľvek novú hru s tými istými hráčmi.</p>"));
    AddText(QStringLiteral("Kamene " KAMENE_VERSION));
    AddCloseButton(QStringLiteral("Zavrieť"));
}

void TRulesWindow::ShowTiles(const THra& Game)
{
    for (int32_t Kind = 0; Kind < KINDS; ++Kind)
        SetPicture(points_, Kind + 1, 0, Game.Tile(Kind).Image());
}
