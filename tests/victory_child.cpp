// Plays one turn that scores 20 for the mover, from the scores given, and
// reports what happens: the winner's message (then the game ends the
// process), or that the game goes on (exit code 3).
//   victory_child BODY1 BODY2 PLAYER
#include "support.h"

#include "platform/rtl.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    if (argc != 4)
        return 2;
    GameWindow W;
    TForm1& F = W.Form();
    THra& H = W.Game();
    SetSleepForTest([](int32_t) {});
    SetBoard(H, {"23401", "40123", "11023", "34012", "02340"});
    HraProbe::BODY1(H) = atoi(argv[1]);
    HraProbe::BODY2(H) = atoi(argv[2]);
    HraProbe::PRVY(H) = atoi(argv[3]) == 1;
    H.NASTAVKAMEN(2);
    SetStone(H, 1);
    WhenMessageBox([](QMessageBox& Box) {
        std::printf("message: %s\n", Box.text().toUtf8().constData());
        std::fflush(stdout);
        Box.button(QMessageBox::Ok)->click();
    });
    F.Image1Click(F.Image1);
    for (int K = 0; K < 4; ++K)
        F.Timer1Timer(F.Timer1);
    std::printf("going on: %d %d, player %d to move\n", HraProbe::BODY1(H), HraProbe::BODY2(H),
                HraProbe::PRVY(H) ? 1 : 2);
    return 3;
}
