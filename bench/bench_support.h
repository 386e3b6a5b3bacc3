// What the in-process benchmarks share: the game window, shown and exposed.
#pragma once

#include "window/unit1.h"

#include <QApplication>
#include <QWindow>

// A repaint paints nothing until the window system has exposed the window.
inline void WaitForExposed(QWidget* Window)
{
    for (int K = 0; K < 1000 && !(Window->windowHandle() && Window->windowHandle()->isExposed()); ++K)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
}

// Form1 and HRA1 as the program makes them, on screen; made once.
inline void MakeGame()
{
    if (!Form1) {
        Form1 = new TForm1();
        Form1->DoCreate();
        Form1->show();
        WaitForExposed(Form1);
    }
}
