// The game window: its components and the handlers that pass the players'
// input to the game.
#pragma once

#include "game/hraunit.h"
#include "platform/controls.h"

#include "ui_unit1.h"

class TForm1 : public TForm, public Ui::TForm1 {
public:
    TForm1();

    TTimer* Timer1 = nullptr;

    void FormCreate(QObject* Sender);
    void FormDensityChange(QObject* Sender);
    void FormKeyDown(QObject* Sender, int Key, Qt::KeyboardModifiers Shift);
    void Image1Click(QObject* Sender);
    void Image1MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y);
    void Image2Click(QObject* Sender);
    void Timer1Timer(QObject* Sender);
};

extern TForm1* Form1;
// The game; null when it could not be set up, and then every handler does nothing.
extern THra* HRA1;
