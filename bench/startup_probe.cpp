// Starts the game (or, for the floor, an empty 640 x 480 window with one
// label), prints the microseconds from the start of main to the end of the
// window's first paint, and ends. With "stay" it keeps running instead, for
// measurements of the running process. With "play" the game then plays five
// pushes as a player's clicks start them (at the pace the settings keep,
// with sound as they keep it), prints its peak resident memory in KiB, and
// ends.
//   startup_probe game|empty [stay|play]
#include "bench_process.h"

#include "window/kept.h"
#include "window/unit1.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

const auto Start = std::chrono::steady_clock::now();

// Reports once the first paint of the watched widget has been handled.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(bool Stay) : stay_(Stay) {}
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued behind the paint that is under way, so that it runs
            // once that paint is done.
            QMetaObject::invokeMethod(this, [this] {
                const auto Us = std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now() - Start).count();
                std::printf("%lld\n", static_cast<long long>(Us));
                std::fflush(stdout);
                if (!stay_)
                    std::_Exit(0);
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool stay_;
    bool seen_ = false;
};

// Five pushes, each once the one before has ended, then the peak.
void Play(int Left)
{
    if (Left == 0) {
        std::printf("%ld\n", ResidentKib());
        std::fflush(stdout);
        std::_Exit(0);
    }
    if (Form1->Timer1->Enabled()) {
        QTimer::singleShot(50, [Left] { Play(Left); });
        return;
    }
    Form1->Image2Click(Form1->Image2);
    QTimer::singleShot(50, [Left] { Play(Left - 1); });
}

} // namespace

int main(int argc, char** argv)
{
    const bool Game = argc > 1 && std::strcmp(argv[1], "game") == 0;
    const bool Playing = argc > 2 && std::strcmp(argv[2], "play") == 0;
    FirstPaint Watch(Playing || (argc > 2 && std::strcmp(argv[2], "stay") == 0));
    if (Game) {
        // As the program starts, with a watch on the board picture.
        TGameSettings Settings;
        TakeKeptPlayers(Settings);
        PlayWith(Settings);
        TApplication Application(argc, argv);
        SpeakDesktopLanguage();
        RequireDerivedFormResource = true;
        Application.CreateForm(Form1);
        Form1->Image1->installEventFilter(&Watch);
        if (Playing)
            QTimer::singleShot(500, [] { Play(5); });
        return Application.Run();
    }
    QApplication App(argc, argv);
    QWidget Window;
    Window.resize(640, 480);
    QLabel Label(QStringLiteral("0"), &Window);
    Window.installEventFilter(&Watch);
    Window.show();
    return App.exec();
}
