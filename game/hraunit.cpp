#include "game/hraunit.h"

#include "platform/form.h"
#include "platform/messagebox.h"
#include "platform/pictures.h"
#include "platform/readahead.h"
#include "platform/rtl.h"
#include "platform/sound.h"

#include <QCoreApplication>

#include <cstring>

namespace {

// Side rims lean: the left one 4 pixels right per row upwards, the right one
// 5 pixels right per row downwards.
constexpr int32_t LEFT_RIM_X = 90, LEFT_RIM_LEAN = 4;
constexpr int32_t TOP_RIM_X = 193, TOP_RIM_Y = 7;
constexpr int32_t RIGHT_RIM_X = 478, RIGHT_RIM_LEAN = 5;
constexpr int32_t BOTTOM_SLOT_Y = 304, TOP_ROW_SLOT_Y = 68;

// The winner's box takes nothing in its first moments: a key or a click
// that comes before a player can have seen it belongs to the winning push.
constexpr int32_t WINNER_BOX_DEAF = 500;

// Banner places: the on-turn banner stands on the side of the player to move.
constexpr int32_t LEFT_BANNER_X = 8, RIGHT_BANNER_X = 464;

// The game is made as the window is, from these: read while the window
// system and the window are being set up.
const bool READ_AHEAD = ReadAtStart(BACKGROUND_FILE, "png") && ReadAtStart(ON_TURN_FILE, "png")
                        && ReadAtStart(WAITING_FILE, "png") && ReadAtStart(STONES_FILE, "bmp");

} // namespace

QPoint SlotPosition(int32_t POZ)
{
    if (POZ < 5)
        return {LEFT_RIM_X + LEFT_RIM_LEAN * POZ, BOTTOM_SLOT_Y - TILE_H * POZ};
    if (POZ < 10)
        return {TOP_RIM_X + TILE_W * (POZ - 5), TOP_RIM_Y};
    return {RIGHT_RIM_X + RIGHT_RIM_LEAN * (POZ - 10), TOP_ROW_SLOT_Y + TILE_H * (POZ - 10)};
}

int32_t NeighbourSlot(int32_t POZ, TRimStep Step)
{
    if (POZ < 5) {
        switch (Step) {
        case TRimStep::Up: return POZ + 1;
        case TRimStep::Down: return POZ > 0 ? POZ - 1 : POZ;
        case TRimStep::Right: return 14 - POZ;
        case TRimStep::Left: return POZ;
        }
    } else if (POZ < 10) {
        switch (Step) {
        case TRimStep::Left: return POZ - 1;
        case TRimStep::Right: return POZ + 1;
        case TRimStep::Up:
        case TRimStep::Down: return POZ;
        }
    } else {
        switch (Step) {
        case TRimStep::Up: return POZ - 1;
        case TRimStep::Down: return POZ < 14 ? POZ + 1 : POZ;
        case TRimStep::Left: return 14 - POZ;
        case TRimStep::Right: return POZ;
        }
    }
    return POZ;
}

// ---------------------------------------------------------------- TKamen

TKamen::TKamen(TImage* OBR, int32_t INDEX, TBitmap* B) : POZ(14), TYP(INDEX), BMP(B), C2(OBR)
{
    C2->Canvas().Draw(0, 0, *B);
    C2->SetVisible(true);
}

void TKamen::PREKRESLI(int32_t INDEX, TBitmap* B)
{
    TYP = INDEX;
    BMP = B;
    C2->Canvas().Draw(0, 0, *B);
}

// ---------------------------------------------------------------- set-up

namespace {

std::unique_ptr<TPortableNetworkGraphic> ReadPng(const char* FileName)
{
    auto Picture = std::make_unique<TPortableNetworkGraphic>();
    Picture->LoadFromFile(FileName);
    return Picture;
}

// The seven tiles cut from the stone strip: tile I is the strip drawn at
// (-50 I, 0) onto a 50 x 59 bitmap.
std::array<std::unique_ptr<TBitmap>, KINDS> CutTiles()
{
    TBitmap Strip;
    Strip.LoadFromFile(STONES_FILE);
    std::array<std::unique_ptr<TBitmap>, KINDS> Tiles;
    for (int32_t I = 0; I < KINDS; ++I) {
        Tiles[I] = std::make_unique<TBitmap>();
        Tiles[I]->SetWidth(TILE_W);
        Tiles[I]->SetHeight(TILE_H);
        Tiles[I]->SetPixelFormat(pf24bit);
        Tiles[I]->Canvas().Draw(-TILE_W * I, 0, Strip);
    }
    return Tiles;
}

} // namespace

void THra::LoadPictures(TImage* CC, TImage* HRAC11, TImage* HRAC22)
{
    IMAGE = CC;
    C = &CC->Canvas();
    DrawnKnown = false;
    PNG = ReadPng(BACKGROUND_FILE);
    C->Draw(0, 0, *PNG);
    HRAC1 = HRAC11;
    HRAC2 = HRAC22;
    PNG1 = ReadPng(ON_TURN_FILE);
    HRAC1->Canvas().Draw(0, 0, *PNG1);
    PNG2 = ReadPng(WAITING_FILE);
    HRAC2->Canvas().Draw(0, 0, *PNG2);
    BMP = CutTiles();
}

THra::THra(TImage* CC, TImage* IMAGE2, TImage* HRAC11, TImage* HRAC22, TLabel* LABEL1, TLabel* LABEL2,
           const TPosition& P, int32_t Kind, bool Opening)
{
    LoadPictures(CC, HRAC11, HRAC22);
    StoneHome = QPoint(IMAGE2->Left(), IMAGE2->Top());
    KAMEN = std::make_unique<TKamen>(IMAGE2, Kind, BMP[Kind].get());
    BODYLAB1 = LABEL1;
    BODYLAB2 = LABEL2;
    Restore(P, Kind, Opening);
}

THra::THra(TImage* CC, TImage* IMAGE2, TImage* HRAC11, TImage* HRAC22, TLabel* LABEL1, TLabel* LABEL2)
{
    LoadPictures(CC, HRAC11, HRAC22);

    VYTVORPOLE();
    const int32_t RAN = Random(KINDS);
    StoneHome = QPoint(IMAGE2->Left(), IMAGE2->Top());
    KAMEN = std::make_unique<TKamen>(IMAGE2, RAN, BMP[RAN].get());
    KLIK = false;
    KROK = 0;
    Pos.BODY1 = 0;
    BODYLAB1 = LABEL1;
    BODYLAB2 = LABEL2;
    Pos.PRVY = true;
}

bool THra::RedrawAtDensity()
{
    // Every picture first: if one cannot be read now, all stays as it was.
    std::unique_ptr<TPortableNetworkGraphic> Background, OnTurn, Waiting;
    std::array<std::unique_ptr<TBitmap>, KINDS> Tiles;
    try {
        Background = ReadPng(BACKGROUND_FILE);
        OnTurn = ReadPng(ON_TURN_FILE);
        Waiting = ReadPng(WAITING_FILE);
        Tiles = CutTiles();
    } catch (const EPictureError&) {
        return false;
    }
    PNG = std::move(Background);
    PNG1 = std::move(OnTurn);
    PNG2 = std::move(Waiting);
    BMP = std::move(Tiles);
    for (TImage* Picture : {IMAGE, HRAC1, HRAC2, KAMEN->C2})
        Picture->ResetCanvas();
    DrawnKnown = false;
    HRAC1->Canvas().Draw(0, 0, *PNG1);
    HRAC2->Canvas().Draw(0, 0, *PNG2);
    KAMEN->PREKRESLI(KAMEN->TYP, BMP[KAMEN->TYP].get());
    VYKRESLIPOLE();
    return true;
}

THra::~THra() = default;

void THra::NewGame()
{
    // In the order the first game was made.
    Pos = TPosition();
    HRAC1->SetLeft(LEFT_BANNER_X);
    HRAC2->SetLeft(RIGHT_BANNER_X);
    BODYLAB1->SetCaption(IntToStr(0));
    BODYLAB2->SetCaption(IntToStr(0));
    VYTVORPOLE();
    const int32_t RAN = Random(KINDS);
    KAMEN->PREKRESLI(RAN, BMP[RAN].get());
    KAMEN->POZ = 14;
    KAMEN->C2->SetLeft(StoneHome.x());
    KAMEN->C2->SetTop(StoneHome.y());
    KAMEN->C2->SetVisible(true);
    KLIK = false;
    KROK = 0;
    Shown(TShown::NewGame);
}

void THra::Restore(const TPosition& P, int32_t Kind, bool Opening)
{
    Pos = P;
    HRAC1->SetLeft(Pos.PRVY ? LEFT_BANNER_X : RIGHT_BANNER_X);
    HRAC2->SetLeft(Pos.PRVY ? RIGHT_BANNER_X : LEFT_BANNER_X);
    BODYLAB1->SetCaption(IntToStr(Pos.BODY1));
    BODYLAB2->SetCaption(IntToStr(Pos.BODY2));
    KAMEN->PREKRESLI(Kind, BMP[Kind].get());
    if (Opening) {
        KAMEN->POZ = 14;
        KAMEN->C2->SetLeft(StoneHome.x());
        KAMEN->C2->SetTop(StoneHome.y());
    } else {
        NASTAVKAMEN(14);
    }
    KAMEN->C2->SetVisible(true);
    KROK = 0;
    VYKRESLIPOLE();
    Shown(TShown::Restored);
}

void THra::VYTVORPOLE()
{
    do {
        // Reseeding at every fill is deliberate: refills within one tick of
        // the clock repeat the same board until the clock moves on.
        Randomize();
        for (int32_t I = 0; I < SIZE; ++I)
            for (int32_t J = 0; J < SIZE; ++J)
                Pos.POLE[I][J] = Random(KINDS);
    } while (KONTROLAPOLA());
    VYKRESLIPOLE();
}

bool THra::KONTROLAPOLA() const
{
    return HoldsThree(Pos);
}

// ---------------------------------------------------------------- drawing

void THra::VYKRESLIPOLE()
{
    PX = BOARD_LEFT;
    PY = BOARD_TOP;
    // The opaque background wipes the previous board. Where the canvas
    // holds the last drawing, wiping and redrawing a cell that has not
    // changed gives what was there: those are left as they are. A
    // background with see-through pixels blends into what lies beneath, so
    // it is always drawn whole.
    if (!DrawnKnown || !PNG->Opaque()) {
        DrawPosition(*C, Pos);
    } else {
        for (int32_t I = 0; I < SIZE; ++I)
            for (int32_t J = 0; J < SIZE; ++J) {
                const int32_t Cell = Pos.POLE[I][J];
                if (Drawn[I][J] == Cell)
                    continue;
                const QRect Place(J * TILE_W + PX, I * TILE_H + PY, TILE_W, TILE_H);
                C->Draw(0, 0, *PNG, Place);
                if (Cell != EMPTY)
                    C->Draw(Place.x(), Place.y(), *BMP[Cell]);
            }
    }
    std::memcpy(Drawn, Pos.POLE, sizeof Drawn);
    DrawnKnown = true;
    Shown(TShown::Drawn);
}

void THra::DrawPosition(TCanvas& On, const TPosition& P) const
{
    On.Draw(0, 0, *PNG);
    for (int32_t I = 0; I < SIZE; ++I)
        for (int32_t J = 0; J < SIZE; ++J)
            if (P.POLE[I][J] != EMPTY)
                On.Draw(J * TILE_W + BOARD_LEFT, I * TILE_H + BOARD_TOP, *BMP[P.POLE[I][J]]);
}

void THra::WAIT(int32_t MILLISEC)
{
    if (auto* Window = dynamic_cast<TForm*>(IMAGE->Parent()))
        Window->Repaint();
    // Blocking on purpose: no handler may run while a step is on show.
    Sleep(MILLISEC);
}

// ---------------------------------------------------------------- aiming

void THra::NASTAVKAMEN(int32_t POZ)
{
    KAMEN->POZ = POZ;
    const QPoint P = SlotPosition(POZ);
    KAMEN->C2->SetLeft(P.x());
    KAMEN->C2->SetTop(P.y());
    Shown(TShown::Aimed);
}

void THra::POHNIKAMEN(int32_t X, int32_t Y)
{
    // The bands are offset from the drawn cells by a pixel or two; players
    // have always aimed with these, so they stay as they are.
    if (X < 160 || X > 480) {
        const bool Left = X < 160;
        if (Y > 304)
            NASTAVKAMEN(Left ? 0 : 14);
        else if (Y > 245)
            NASTAVKAMEN(Left ? 1 : 13);
        else if (Y > 186)
            NASTAVKAMEN(Left ? 2 : 12);
        else if (Y > 127)
            NASTAVKAMEN(Left ? 3 : 11);
        else if (Y > 67)
            NASTAVKAMEN(Left ? 4 : 10);
    }
    if (X > 192) {
        if (X <= 243)
            NASTAVKAMEN(5);
        else if (X <= 293)
            NASTAVKAMEN(6);
        else if (X <= 343)
            NASTAVKAMEN(7);
        else if (X <= 393)
            NASTAVKAMEN(8);
        else if (X <= 443)
            NASTAVKAMEN(9);
    }
}

void THra::StepAim(TRimStep Step)
{
    // At a dead end nothing moves, not even a stone picture that has not yet
    // been put at its slot.
    const int32_t Next = NeighbourSlot(KAMEN->POZ, Step);
    if (Next != KAMEN->POZ)
        NASTAVKAMEN(Next);
}

// ---------------------------------------------------------------- pushing

// Where the rules show a step, the game draws, pauses and moves the stone
// picture.
// The push and each run are heard as they are first shown.
struct THra::TOnScreen : TNoShow {
    THra& H;
    void Draw()
    {
        if (!H.pushHeard_) {
            H.pushHeard_ = true;
            PlaySound(TSoundEvent::Push);
        }
        H.VYKRESLIPOLE();
    }
    void Pause() { H.WAIT(H.pace_); }
    void HideStone() { H.HideStone(); }
    void StoneTo(int32_t POZ) { H.NASTAVKAMEN(POZ); }
    void ShowStone(int32_t Kind)
    {
        H.KAMEN->PREKRESLI(Kind, H.BMP[Kind].get());
        H.Shown(TShown::PushedOut);
    }
    void Scored()
    {
        PlaySound(TSoundEvent::Run, ++H.runsHeard_);
        H.ShowScore();
    }
};

void THra::PUSHKAMEN()
{
    KROK = KROK + 1;
    // The tick that pushes the stone in.
    if (KROK == 2) {
        pushHeard_ = false;
        runsHeard_ = 0;
    }
    if (KAMEN->POZ < 5)
        POSUNVPRAVO();
    else if (KAMEN->POZ < 10)
        POSUNDOLE();
    else
        POSUNVLAVO();
}

void THra::POSUNVPRAVO()
{
    RowPushTick();
}

void THra::POSUNVLAVO()
{
    RowPushTick();
}

void THra::RowPushTick()
{
    TOnScreen Show{{}, *this};
    if (KROK == 2)
        PushIntoRow(Pos, KAMEN->POZ, KAMEN->TYP, Show);
    // After a full row the stone picture showed the stone pushed out.
    if (KROK == 3)
        HideStone();
}

void THra::POSUNDOLE()
{
    TOnScreen Show{{}, *this};
    const int32_t STLPEC = EntryColumn(KAMEN->POZ);
    if (KROK == 2) {
        // The drop is done: let the next tick end the push. A full column
        // slides down at the next tick instead.
        if (DropIntoColumn(Pos, STLPEC, KAMEN->TYP, Show))
            KROK = 3;
    } else if (KROK == 3) {
        SlideIntoColumn(Pos, STLPEC, KAMEN->TYP, Show);
    }
}

void THra::GRAVITACIA_STLPEC(int32_t J)
{
    TOnScreen Show{{}, *this};
    Fall(Pos, J, Show);
}

// ---------------------------------------------------------------- runs

void THra::NAJDI_NTICE()
{
    TOnScreen Show{{}, *this};
    ResolveRuns(Pos, Show);
}

void THra::ODSTRAN_GRAVITACIA(int32_t IZ, int32_t IK, int32_t JZ, int32_t JK, int32_t N)
{
    TOnScreen Show{{}, *this};
    RemoveRun(Pos, {IZ, IK, JZ, JK, N}, Show);
}

void THra::OBODUJ(int32_t N, int32_t TYP)
{
    Award(Pos, N, TYP);
    ShowScore();
}

void THra::ShowScore()
{
    if (Pos.PRVY)
        BODYLAB1->SetCaption(IntToStr(Pos.BODY1));
    else
        BODYLAB2->SetCaption(IntToStr(Pos.BODY2));
    Shown(TShown::Scored);
}

// ---------------------------------------------------------------- turns

void THra::SetNames(const QString& One, const QString& Two)
{
    Name1 = One;
    Name2 = Two;
}

void THra::CLICK()
{
    KLIK = true;
    Shown(TShown::PushBegins);
}

bool THra::NOVYTAH()
{
    reviewAsked_ = false;
    NASTAVKAMEN(14);
    const int32_t RAN = Random(KINDS);
    KAMEN->PREKRESLI(RAN, BMP[RAN].get());
    KAMEN->C2->SetVisible(true);
    KROK = 0;
    if (Pos.PRVY) {
        HRAC2->SetLeft(LEFT_BANNER_X);
        HRAC1->SetLeft(RIGHT_BANNER_X);
    } else {
        HRAC1->SetLeft(LEFT_BANNER_X);
        HRAC2->SetLeft(RIGHT_BANNER_X);
    }
    PassTurn(Pos);
    Shown(TShown::TurnPassed);
    // Only the mover scores, so a lead reached here is the mover's win.
    if (WinningLead(Pos)) {
        const int32_t Winner = Pos.BODY1 > Pos.BODY2 ? 0 : 1;
        PlaySound(TSoundEvent::Win);
        // Kept before anything else can happen, the end of the program included.
        const QString Note = onWin_ ? onWin_(Winner) : QString();
        const QString Text = QCoreApplication::translate("Game", "Vyhral %1 !!!").arg(Winner == 0 ? Name1 : Name2);
        const int Chosen = ShowMessageChoice(
            Text, {QCoreApplication::translate("Game", "&Nová hra"), QCoreApplication::translate("Game", "&Prehľad hry")},
            WINNER_BOX_DEAF, Note);
        reviewAsked_ = Chosen == 2;
        if (Chosen != 0)
            return false;
        Halt(0);
    }
    return true;
}
