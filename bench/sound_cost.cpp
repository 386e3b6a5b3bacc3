// What sound costs in memory: an empty 640 x 480 window with one label is
// shown, then the sounds are made ready and the push's sound is played, by
// the game's own sound path or (the anchor) by QSoundEffect, as the game
// did before. Prints the peak resident memory, in KiB, before and after:
// "BEFORE AFTER". Run it under tests/pulse-run.sh:
//   sound_cost game|qsoundeffect
#include "bench_process.h"

#include "platform/sound.h"

#include <QApplication>
#include <QLabel>
#include <QLibrary>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstring>


int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    const bool Anchor = argc > 1 && std::strcmp(argv[1], "qsoundeffect") == 0;
    QWidget Window;
    Window.resize(640, 480);
    QLabel Label(QStringLiteral("0"), &Window);
    Window.show();
    for (int K = 0; K < 500 && !(Window.windowHandle() && Window.windowHandle()->isExposed()); ++K)
        Idle(5);
    Idle(300);
    const long Before = ResidentKib();
    if (Anchor) {
        QLibrary Module(QStringLiteral(ANCHOR_MODULE));
        using TOpen = void* (*)(const char* const*, int);
        using TPlay = void (*)(void*, int);
        const auto Open = reinterpret_cast<TOpen>(Module.resolve("AnchorSoundOpen"));
        const auto Play = reinterpret_cast<TPlay>(Module.resolve("AnchorSoundPlay"));
        if (!Open || !Play)
            return 1;
        const char* Files[] = {"vlozenie.wav"};
        void* Player = Open(Files, 1);
        Idle(500);
        Play(Player, 0);
    } else {
        PrepareSounds();
        Idle(500);
        PlaySound(TSoundEvent::Push);
    }
    Idle(1000);
    std::printf("%ld %ld\n", Before, ResidentKib());
    return 0;
}
