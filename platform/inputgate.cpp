#include "platform/inputgate.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

// Leads older than two such windows are forgotten, so that a clock that
// drifts or is reset is followed.
constexpr uint64_t WINDOW_MS = 10000;

uint64_t OurNow()
{
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool IsPressOrKey(QEvent::Type T)
{
    return T == QEvent::MouseButtonPress || T == QEvent::MouseButtonRelease || T == QEvent::MouseButtonDblClick
           || T == QEvent::KeyPress || T == QEvent::KeyRelease;
}

// A menu, a dialog or a message box has input of its own. While a menu is
// open, every click and key is the menu's, wherever it is delivered first
// (on Wayland keys come to the window beneath it).
bool ForMainWindow(QObject* Receiver)
{
    if (QApplication::activePopupWidget())
        return false;
    if (Receiver->isWidgetType())
        return static_cast<QWidget*>(Receiver)->window()->windowType() == Qt::Window;
    if (Receiver->isWindowType())
        return static_cast<QWindow*>(Receiver)->type() == Qt::Window;
    return true;
}

class TInputGate : public QObject {
public:
    TInputGate() : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    std::vector<QKeyCombination> Commands;

    void DropUntilNow()
    {
        dropping_ = known_[0] || known_[1];
        // The clock stamps are in wrapping 32-bit milliseconds.
        dropUntil_ = uint32_t(OurNow()) + uint32_t(Lead());
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        const QEvent::Type T = Event->type();
        if (!IsPressOrKey(T) && T != QEvent::MouseMove)
            return QObject::eventFilter(Watched, Event);
        const uint32_t Stamp = uint32_t(static_cast<QInputEvent*>(Event)->timestamp());
        if (Stamp == 0)
            return false;
        if (dropping_) {
            if (int32_t(Stamp - dropUntil_) <= 0)
                return IsPressOrKey(T) && ForMainWindow(Watched) && !IsCommand(Event);
            // The window system delivers in order: nothing older follows.
            dropping_ = false;
        }
        Learn(Stamp);
        return false;
    }

private:
    bool IsCommand(QEvent* Event) const
    {
        if (Event->type() != QEvent::KeyPress && Event->type() != QEvent::KeyRelease)
            return false;
        const QKeyCombination Key = static_cast<QKeyEvent*>(Event)->keyCombination();
        return std::find(Commands.begin(), Commands.end(), Key) != Commands.end();
    }

    // How far the window system's clock is ahead of ours: the largest lead
    // seen lately. An event handled late shows a smaller lead, a prompt one
    // the true lead less its delivery time.
    int32_t Lead() const
    {
        if (known_[0] && known_[1])
            return std::max(lead_[0], lead_[1]);
        return known_[0] ? lead_[0] : lead_[1];
    }

    void Learn(uint32_t Stamp)
    {
        const uint64_t Now = OurNow();
        if (Now - windowStart_ >= WINDOW_MS) {
            lead_[1] = lead_[0];
            known_[1] = known_[0];
            known_[0] = false;
            windowStart_ = Now;
        }
        const int32_t Lead = int32_t(Stamp - uint32_t(Now));
        if (!known_[0] || Lead > lead_[0])
            lead_[0] = Lead;
        known_[0] = true;
    }

    // [0] this window of time, [1] the one before.
    int32_t lead_[2] = {0, 0};
    bool known_[2] = {false, false};
    uint64_t windowStart_ = 0;
    bool dropping_ = false;
    uint32_t dropUntil_ = 0;
};

TInputGate& Gate()
{
    // One per application; it goes with the application object.
    static QPointer<TInputGate> Instance;
    if (!Instance)
        Instance = new TInputGate();
    return *Instance;
}

} // namespace

void WatchInputStamps()
{
    Gate();
}

void DropInputMadeUntilNow()
{
    Gate().DropUntilNow();
}

void PassThroughGate(QKeyCombination Key)
{
    std::vector<QKeyCombination>& Commands = Gate().Commands;
    if (std::find(Commands.begin(), Commands.end(), Key) == Commands.end())
        Commands.push_back(Key);
}
