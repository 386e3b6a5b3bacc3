#include "platform/form.h"

#include "platform/displayflush.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/inputgate.h"
#include "platform/messagebox.h"
#include "platform/stage.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// What waits until a form's first paint is done, so that nothing delays the
// first sight of the window: taking the keyboard focus (a round trip to the
// display server), behind every event already posted, and what was asked
// for once nothing else is waiting (so that the first input made as the
// window appears is answered first).
class AfterFirstPaint : public QObject {
public:
    static AfterFirstPaint& Instance()
    {
        static QPointer<AfterFirstPaint> It;
        if (!It)
            It = new AfterFirstPaint();
        return *It;
    }
    std::vector<std::function<void()>> WhenIdle;

    // Watches for the next first paint of a form (one is being shown).
    void Arm()
    {
        if (armed_)
            return;
        armed_ = true;
        posted_ = false;
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint && !posted_ && Watched->isWidgetType()
            && dynamic_cast<TForm*>(static_cast<QWidget*>(Watched)->window())) {
            posted_ = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
        }
        return false;
    }
    bool event(QEvent* Event) override
    {
        if (Event->type() != QEvent::User)
            return QObject::event(Event);
        qApp->removeEventFilter(this);
        armed_ = false;
        for (QWidget* Window : QApplication::topLevelWidgets())
            if (dynamic_cast<TForm*>(Window) && Window->isVisible() && !Window->focusWidget()) {
                Window->activateWindow();
                Window->setFocus(Qt::ActiveWindowFocusReason);
            }
        if (!WhenIdle.empty() && !idleWaiting_) {
            idleWaiting_ = true;
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                    &AfterFirstPaint::RunWhenIdle, Qt::SingleShotConnection);
        }
        return true;
    }

private:
    void RunWhenIdle()
    {
        idleWaiting_ = false;
        for (const std::function<void()>& Work : std::exchange(WhenIdle, {}))
            Work();
    }

    AfterFirstPaint() : QObject(qApp) {}
    bool armed_ = false;
    bool posted_ = false;
    bool idleWaiting_ = false;
};

bool PlacesItsOwnWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

TForm::TForm(QWidget* Parent) : QWidget(Parent)
{
    setFocusPolicy(Qt::StrongFocus);
    WatchInputStamps();
}

void TForm::WhenIdleAfterFirstPaint(std::function<void()> Work)
{
    AfterFirstPaint::Instance().WhenIdle.push_back(std::move(Work));
}

bool TForm::event(QEvent* Event)
{
    const QEvent::Type T = Event->type();
    // Nothing in the window looks different when it is not the active one,
    // so gaining or losing activation repaints nothing (Qt would repaint the
    // whole window, for colours it does not use here).
    if (T == QEvent::WindowActivate || T == QEvent::WindowDeactivate)
        return true;
    if (T == TImage::DensityMismatch) {
        DensityChanged();
        return true;
    }
    // The window manager has put its frame on: the window may no longer fit.
    // A window the player has maximised or made full screen meanwhile is
    // where it should be.
    if (T == QEvent::Move && framePending_ && frameGeometry() != geometry()) {
        framePending_ = false;
        const bool Sized = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
        if (const QPoint At = Placed(); !Sized && At != pos())
            move(At);
    }
    return QWidget::event(Event);
}

void TForm::TakeDesign()
{
    design_ = size();
    setMinimumSize(design_);
    TStage::Arrange(*this, design_);
}

void TForm::SetClientWidth(int32_t W)
{
    design_.setWidth(W);
    setMinimumSize(design_);
    resize(std::max(W, width()), height());
}

void TForm::SetClientHeight(int32_t H)
{
    design_.setHeight(H);
    setMinimumSize(design_);
    resize(width(), std::max(H, height()));
}

void TForm::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    TStage::Arrange(*this, design_);
    if (WantedScale() != PictureScale())
        DensityChanged();
}

int32_t TForm::WantedScale() const
{
    return ScaleForRatio(TStage::Of(this).Scale * devicePixelRatioF());
}

void TForm::ToggleFullScreen()
{
    if (isFullScreen()) {
        if (wasMaximized_)
            showMaximized();
        else
            showNormal();
        return;
    }
    wasMaximized_ = isMaximized();
    showFullScreen();
}

QByteArray TForm::SaveGeometry() const
{
    return saveGeometry();
}

bool TForm::RestoreGeometry(const QByteArray& Kept)
{
    const QRect Before = geometry();
    if (!restoreGeometry(Kept)) {
        setGeometry(Before);
        return false;
    }
    // A size kept on a larger screen (or a damaged one) is fitted to the
    // free area of the screen the window opens on, and the window into it;
    // maximised or full screen, the size to come back to.
    const QScreen* On = screen();
    if (!On)
        return true;
    const QRect Free = On->availableGeometry();
    const Qt::WindowStates State = windowState();
    setWindowState(Qt::WindowNoState);
    QRect Fitted(pos(), size().boundedTo(Free.size()).expandedTo(minimumSize()));
    if (!PlacesItsOwnWindows()) {
        Fitted.moveLeft(std::clamp(Fitted.left(), Free.left(), std::max(Free.left(), Free.right() + 1 - Fitted.width())));
        Fitted.moveTop(std::clamp(Fitted.top(), Free.top(), std::max(Free.top(), Free.bottom() + 1 - Fitted.height())));
    }
    if (Fitted != geometry())
        setGeometry(Fitted);
    setWindowState(State);
    return true;
}

void TForm::PlaceAt(int32_t Left, int32_t Top)
{
    if (PlacesItsOwnWindows())
        return;
    asked_ = QPoint(Left, Top);
    framePending_ = true;
    move(Placed());
}

QPoint TForm::Placed() const
{
    QScreen* On = QGuiApplication::screenAt(asked_);
    if (!On)
        On = screen();
    if (!On)
        return asked_;
    const QRect Free = On->availableGeometry();
    const QRect Frame = frameGeometry(), Client = geometry();
    // The frame's sizes on each side (none until the window manager says).
    const int32_t W = width() + (Client.left() - Frame.left()) + (Frame.right() - Client.right());
    const int32_t H = height() + (Client.top() - Frame.top()) + (Frame.bottom() - Client.bottom());
    const int32_t X = std::max(std::min(asked_.x(), Free.left() + Free.width() - W), Free.left());
    const int32_t Y = std::max(std::min(asked_.y(), Free.top() + Free.height() - H), Free.top());
    return {X, Y};
}

void TForm::Repaint()
{
    // Everything drawn so far, now: what the controls have marked as
    // changed (a cell drawn, a control moved, hidden or given new text) is
    // painted and handed to the window system at once. What has not changed
    // is on screen already; painting it again would cost a large window a
    // whole frame per step.
    QEvent Now(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &Now);
    // The caller may block next (a pause): the frame must be out first.
    FlushDisplay();
}

void TForm::DensityChanged()
{
    if (densityChangePending_)
        return;
    densityChangePending_ = true;
    // Not inside a paint: the handler draws.
    QTimer::singleShot(0, this, [this] {
        densityChangePending_ = false;
        const int32_t Scale = WantedScale();
        if (Scale == PictureScale())
            return;
        SetPictureScale(Scale);
        if (onDensityChange_)
            onDensityChange_(this);
    });
}

void TForm::DoCreate()
{
    if (!onCreate_)
        return;
    try {
        onCreate_(this);
    } catch (const std::exception& Error) {
        ShowException(Error, this);
    }
}

void TForm::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    if (isWindow())
        AfterFirstPaint::Instance().Arm();
}

void TForm::closeEvent(QCloseEvent* Event)
{
    if (onClose_)
        onClose_(this);
    QWidget::closeEvent(Event);
}

void TForm::keyPressEvent(QKeyEvent* Event)
{
    if (onKeyDown_)
        onKeyDown_(this, Event->key(), Event->modifiers());
    else
        QWidget::keyPressEvent(Event);
}
