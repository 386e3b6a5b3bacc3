// The floor for start-up: an empty 640 x 480 Qt window with one label, which
// answers pointer movement by moving its label to the pointer.
//   empty_window
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace {

class Window : public QWidget {
public:
    Window() : label_(QStringLiteral("0"), this)
    {
        resize(640, 480);
        setMouseTracking(true);
    }

protected:
    void mouseMoveEvent(QMouseEvent* Event) override { label_.move(Event->position().toPoint()); }

private:
    QLabel label_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    Window W;
    W.show();
    return App.exec();
}
