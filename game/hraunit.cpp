#include "game/hraunit.h"

#include "platform/pictures.h"
#include "platform/readahead.h"
#include "platform/rtl.h"

#include <cstdlib>

namespace {

// Side rims lean: the left one 4 pixels right per row upwards, the right one
// 5 pixels right per row downwards.
constexpr int32_t LEFT_RIM_X = 90, LEFT_RIM_LEAN = 4;
constexpr int32_t TOP_RIM_X = 193, TOP_RIM_Y = 7;
constexpr int32_t RIGHT_RIM_X = 478, RIGHT_RIM_LEAN = 5;
constexpr int32_t BOTTOM_SLOT_Y = 304, TOP_ROW_SLOT_Y = 68;

// Banner places: the on-turn banner stands on the side of the player to move.
constexpr int32_t LEFT_BANNER_X = 8, RIGHT_BANNER_X = 464;
constexpr int32_t WINNING_LEAD = 300;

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

THra::THra(TImage* CC, TImage* IMAGE2, TImage* HRAC11, TImage* HRAC22, TLabel* LABEL1, TLabel* LABEL2)
{
    IMAGE = CC;
    C = &CC->Canvas();
    PNG = ReadPng(BACKGROUND_FILE);
    C->Draw(0, 0, *PNG);
    HRAC1 = HRAC11;
    HRAC2 = HRAC22;
    PNG1 = ReadPng(ON_TURN_FILE);
    HRAC1->Canvas().Draw(0, 0, *PNG1);
    PNG2 = ReadPng(WAITING_FILE);
    HRAC2->Canvas().Draw(0, 0, *PNG2);
    BMP = CutTiles();

    VYTVORPOLE();
    const int32_t RAN = Random(KINDS);
    KAMEN = std::make_unique<TKamen>(IMAGE2, RAN, BMP[RAN].get());
    KLIK = false;
    KROK = 0;
    BODY1 = 0;
    BODYLAB1 = LABEL1;
    BODYLAB2 = LABEL2;
    PRVY = true;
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
    HRAC1->Canvas().Draw(0, 0, *PNG1);
    HRAC2->Canvas().Draw(0, 0, *PNG2);
    KAMEN->PREKRESLI(KAMEN->TYP, BMP[KAMEN->TYP].get());
    VYKRESLIPOLE();
    return true;
}

THra::~THra() = default;

void THra::VYTVORPOLE()
{
    do {
        // Reseeding at every fill is deliberate: refills within one tick of
        // the clock repeat the same board until the clock moves on.
        Randomize();
        for (int32_t I = 0; I < SIZE; ++I)
            for (int32_t J = 0; J < SIZE; ++J)
                POLE[I][J] = Random(KINDS);
    } while (KONTROLAPOLA());
    VYKRESLIPOLE();
}

bool THra::KONTROLAPOLA() const
{
    for (int32_t I = 0; I < SIZE; ++I)
        for (int32_t J = 1; J < SIZE - 1; ++J)
            if (POLE[I][J - 1] == POLE[I][J] && POLE[I][J + 1] == POLE[I][J])
                return true;
    for (int32_t J = 0; J < SIZE; ++J)
        for (int32_t I = 1; I < SIZE - 1; ++I)
            if (POLE[I - 1][J] == POLE[I][J] && POLE[I + 1][J] == POLE[I][J])
                return true;
    return false;
}

// ---------------------------------------------------------------- drawing

void THra::VYKRESLIPOLE()
{
    PX = 193;
    PY = 66;
    // The opaque background wipes the previous board.
    C->Draw(0, 0, *PNG);
    for (int32_t I = 0; I < SIZE; ++I)
        for (int32_t J = 0; J < SIZE; ++J)
            if (POLE[I][J] != EMPTY)
                C->Draw(J * TILE_W + PX, I * TILE_H + PY, *BMP[POLE[I][J]]);
}

void THra::WAIT(int32_t MILLISEC)
{
    if (TForm* Window = IMAGE->Parent())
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

void THra::PUSHKAMEN()
{
    KROK = KROK + 1;
    if (KAMEN->POZ < 5)
        POSUNVPRAVO();
    else if (KAMEN->POZ < 10)
        POSUNDOLE();
    else
        POSUNVLAVO();
}

void THra::POSUNVPRAVO()
{
    if (KROK == 2) {
        const int32_t I = 4 - KAMEN->POZ;
        int32_t MEDZ = 0;
        while (MEDZ < SIZE && POLE[I][MEDZ] != EMPTY)
            ++MEDZ;
        int32_t POM = EMPTY;
        if (MEDZ == SIZE) {
            // A full row pushes its far stone out; the stone picture shows it
            // on the opposite rim until the next tick.
            POM = POLE[I][4];
            MEDZ = 4;
            NASTAVKAMEN(14 - KAMEN->POZ);
        } else {
            HideStone();
        }
        for (int32_t J = MEDZ; J >= 1; --J) {
            POLE[I][J] = POLE[I][J - 1];
            // Drawn before the fall, while the copied stone still stands in
            // both cells: players see it slide, then drop.
            if (I < 4 && POLE[I + 1][J] == EMPTY) {
                VYKRESLIPOLE();
                GRAVITACIA_STLPEC(J);
            }
        }
        POLE[I][0] = KAMEN->TYP;
        if (POM != EMPTY)
            KAMEN->PREKRESLI(POM, BMP[POM].get());
        VYKRESLIPOLE();
        if (I < 4 && POLE[I + 1][0] == EMPTY) {
            GRAVITACIA_STLPEC(0);
            VYKRESLIPOLE();
        }
    }
    if (KROK == 3)
        HideStone();
}

void THra::POSUNVLAVO()
{
    if (KROK == 2) {
        const int32_t I = KAMEN->POZ - 10;
        int32_t MEDZ = 4;
        while (MEDZ >= 0 && POLE[I][MEDZ] != EMPTY)
            --MEDZ;
        int32_t POM = EMPTY;
        if (MEDZ == -1) {
            POM = POLE[I][0];
            MEDZ = 0;
            NASTAVKAMEN(14 - KAMEN->POZ);
        } else {
            HideStone();
        }
        for (int32_t J = MEDZ; J <= 3; ++J) {
            POLE[I][J] = POLE[I][J + 1];
            if (I < 4 && POLE[I + 1][J] == EMPTY) {
                VYKRESLIPOLE();
                GRAVITACIA_STLPEC(J);
            }
        }
        POLE[I][4] = KAMEN->TYP;
        if (POM != EMPTY)
            KAMEN->PREKRESLI(POM, BMP[POM].get());
        VYKRESLIPOLE();
        if (I < 4 && POLE[I + 1][4] == EMPTY) {
            GRAVITACIA_STLPEC(4);
            VYKRESLIPOLE();
        }
    }
    if (KROK == 3)
        HideStone();
}

void THra::POSUNDOLE()
{
    const int32_t STLPEC = KAMEN->POZ - 5;
    if (KROK == 2) {
        if (POLE[0][STLPEC] != EMPTY) {
            // Full column: the bottom stone leaves now, the column slides
            // down at the next tick.
            POLE[4][STLPEC] = EMPTY;
        } else {
            int32_t I = 1;
            while (I < SIZE && POLE[I][STLPEC] == EMPTY)
                ++I;
            POLE[I - 1][STLPEC] = KAMEN->TYP;
            HideStone();
            // The drop is done: let the next tick end the push.
            KROK = 3;
        }
        VYKRESLIPOLE();
    } else if (KROK == 3) {
        for (int32_t I = 4; I >= 1; --I)
            POLE[I][STLPEC] = POLE[I - 1][STLPEC];
        POLE[0][STLPEC] = KAMEN->TYP;
        HideStone();
        VYKRESLIPOLE();
    }
}

void THra::GRAVITACIA_STLPEC(int32_t J)
{
    WAIT(PAUSE);
    int32_t I = 4;
    while (I >= 0 && POLE[I][J] != EMPTY)
        --I;
    int32_t MEDZ = 0;
    while (I >= 0 && POLE[I][J] == EMPTY) {
        --I;
        ++MEDZ;
    }
    // Only the lowest gap closes; a row push never leaves more than one.
    for (int32_t II = I; II >= 0; --II)
        if (POLE[II][J] != EMPTY) {
            POLE[II + MEDZ][J] = POLE[II][J];
            POLE[II][J] = EMPTY;
        }
}

// ---------------------------------------------------------------- runs

void THra::NAJDI_NTICE()
{
    // Rows before columns, top to bottom, left to right: the first triple
    // found is a run's leftmost (topmost), so a run only extends right (down).
    for (int32_t I = 0; I < SIZE; ++I)
        for (int32_t J = 1; J < SIZE - 1; ++J)
            if (POLE[I][J - 1] == POLE[I][J] && POLE[I][J + 1] == POLE[I][J] && POLE[I][J] != EMPTY) {
                int32_t N = 3;
                for (int32_t K = J + 2; K < SIZE && POLE[I][K] == POLE[I][J]; ++K)
                    ++N;
                ODSTRAN_GRAVITACIA(I, I, J - 1, J + N - 2, N);
                // Falling stones may have made new runs: search afresh.
                NAJDI_NTICE();
                return;
            }
    for (int32_t J = 0; J < SIZE; ++J)
        for (int32_t I = 1; I < SIZE - 1; ++I)
            if (POLE[I - 1][J] == POLE[I][J] && POLE[I + 1][J] == POLE[I][J] && POLE[I][J] != EMPTY) {
                int32_t N = 3;
                for (int32_t K = I + 2; K < SIZE && POLE[K][J] == POLE[I][J]; ++K)
                    ++N;
                ODSTRAN_GRAVITACIA(I - 1, I + N - 2, J, J, N);
                NAJDI_NTICE();
                return;
            }
}

void THra::ODSTRAN_GRAVITACIA(int32_t IZ, int32_t IK, int32_t JZ, int32_t JK, int32_t N)
{
    // First the run as it stands, then the hole, then the fall.
    WAIT(PAUSE);
    if (IZ != IK) {
        const int32_t J = JZ;
        OBODUJ(IK - IZ + 1, POLE[IZ][J]);
        for (int32_t I = IZ; I <= IK; ++I)
            POLE[I][J] = EMPTY;
        VYKRESLIPOLE();
        for (int32_t I = IZ - 1; I >= 0; --I)
            if (POLE[I][J] != EMPTY) {
                POLE[I + N][J] = POLE[I][J];
                POLE[I][J] = EMPTY;
            }
        WAIT(PAUSE);
        VYKRESLIPOLE();
    } else if (JZ != JK) {
        const int32_t I = IZ;
        OBODUJ(JK - JZ + 1, POLE[I][JZ]);
        for (int32_t J = JZ; J <= JK; ++J)
            POLE[I][J] = EMPTY;
        VYKRESLIPOLE();
        for (int32_t J = JZ; J <= JK; ++J) {
            for (int32_t K = I; K >= 1; --K)
                POLE[K][J] = POLE[K - 1][J];
            POLE[0][J] = EMPTY;
        }
        WAIT(PAUSE);
        VYKRESLIPOLE();
    }
}

void THra::OBODUJ(int32_t N, int32_t TYP)
{
    int32_t VALUE;
    if (TYP < 4)
        VALUE = (TYP + 1) * 10;
    else if (TYP == 4)
        VALUE = 70;
    else if (TYP == 5)
        VALUE = 100;
    else
        VALUE = 150;
    const int32_t BODY = VALUE * (N - 2);
    if (PRVY) {
        BODY1 = BODY1 + BODY;
        BODYLAB1->SetCaption(IntToStr(BODY1));
    } else {
        BODY2 = BODY2 + BODY;
        BODYLAB2->SetCaption(IntToStr(BODY2));
    }
}

// ---------------------------------------------------------------- turns

void THra::CLICK()
{
    KLIK = true;
}

void THra::NOVYTAH()
{
    NASTAVKAMEN(14);
    const int32_t RAN = Random(KINDS);
    KAMEN->PREKRESLI(RAN, BMP[RAN].get());
    KAMEN->C2->SetVisible(true);
    KROK = 0;
    if (PRVY) {
        HRAC2->SetLeft(LEFT_BANNER_X);
        HRAC1->SetLeft(RIGHT_BANNER_X);
    } else {
        HRAC1->SetLeft(LEFT_BANNER_X);
        HRAC2->SetLeft(RIGHT_BANNER_X);
    }
    PRVY = !PRVY;
    // Only the mover scores, so a lead reached here is the mover's win.
    if (std::abs(BODY1 - BODY2) >= WINNING_LEAD) {
        if (BODY1 > BODY2)
            ShowMessage(QStringLiteral("Vyhral Hráč1 !!!"));
        else if (BODY1 < BODY2)
            ShowMessage(QStringLiteral("Vyhral Hráč2 !!!"));
        Halt(0);
    }
}
