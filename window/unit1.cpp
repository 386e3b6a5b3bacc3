#include "window/unit1.h"

#include "platform/inputgate.h"
#include "platform/readahead.h"

TForm1* Form1 = nullptr;
THra* HRA1 = nullptr;

namespace {

// The board picture's 640 x 480 surface, which FormCreate makes.
const bool BOARD_SURFACE_AHEAD = SurfaceAtStart(640, 480);

} // namespace

TForm1::TForm1()
{
    // So that the desktop matches the running window to the game's entry.
    SetApplicationId(QStringLiteral(APP_ID));
    LoadLayout(*this);
    // A designer layout gives a top-level window only its size.
    move(417, 271);
    Timer1 = new TTimer(this);
    Timer1->SetEnabled(false);
    Timer1->SetInterval(PAUSE);

    SetOnCreate([this](QObject* S) { FormCreate(S); });
    SetOnDensityChange([this](QObject* S) { FormDensityChange(S); });
    SetOnKeyDown([this](QObject* S, int Key, Qt::KeyboardModifiers M) { FormKeyDown(S, Key, M); });
    Image1->SetOnClick([this](QObject* S) { Image1Click(S); });
    Image1->SetOnMouseMove([this](QObject* S, Qt::KeyboardModifiers M, int32_t X, int32_t Y) {
        Image1MouseMove(S, M, X, Y);
    });
    Image2->SetOnClick([this](QObject* S) { Image2Click(S); });
    Timer1->SetOnTimer([this](QObject* S) { Timer1Timer(S); });
}

void TForm1::FormCreate(QObject*)
{
    // Also makes the board picture's 640 x 480 drawing surface.
    Image1->Canvas().FillRect(Rect(0, 0, ClientWidth(), ClientHeight()));
    SetClientHeight(480);
    SetClientWidth(640);
    HRA1 = new THra(Image1, Image2, Image3, Image4, Label1, Label2);
}

void TForm1::FormDensityChange(QObject*)
{
    if (HRA1)
        HRA1->RedrawAtDensity();
}

void TForm1::FormKeyDown(QObject* Sender, int Key, Qt::KeyboardModifiers)
{
    // Keys act exactly when the mouse would: not while a push runs.
    if (!HRA1 || Timer1->Enabled())
        return;
    switch (Key) {
    case Qt::Key_Up: HRA1->StepAim(TRimStep::Up); break;
    case Qt::Key_Down: HRA1->StepAim(TRimStep::Down); break;
    case Qt::Key_Left: HRA1->StepAim(TRimStep::Left); break;
    case Qt::Key_Right: HRA1->StepAim(TRimStep::Right); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: Image1Click(Sender); break;
    default: break;
    }
}

void TForm1::Image1Click(QObject*)
{
    if (!HRA1)
        return;
    HRA1->CLICK();
    Timer1->SetEnabled(true);
}

void TForm1::Image1MouseMove(QObject*, Qt::KeyboardModifiers, int32_t X, int32_t Y)
{
    if (!HRA1 || Timer1->Enabled())
        return;
    HRA1->POHNIKAMEN(X, Y);
}

void TForm1::Image2Click(QObject* Sender)
{
    Image1Click(Sender);
}

void TForm1::Timer1Timer(QObject*)
{
    if (!HRA1)
        return;
    if (HRA1->KLIK && HRA1->KROK <= 3)
        HRA1->PUSHKAMEN();
    // Same tick: the tick that ends the push also resolves the runs.
    if (HRA1->KROK > 3) {
        HRA1->NAJDI_NTICE();
        Timer1->SetEnabled(false);
        // Clicks and keys made while this push was on show belong to it; held
        // back by the pauses, they must not play the next player's turn.
        DropInputMadeUntilNow();
        HRA1->NOVYTAH();
    }
}
