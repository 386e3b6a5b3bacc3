// The window made from a designer layout.
#pragma once

#include "platform/events.h"

#include <QWidget>

#include <cstdint>
#include <functional>

// A window made from a designer layout. It takes the keyboard focus once
// its first paint is done, so that its key handler works at once. It can be
// made larger than its layout (never smaller): it then shows the layout's
// whole picture scaled by the largest factor that fits, centred (see
// platform/stage.h); its controls and everything they draw and are told
// stay in the layout's units.
class TForm : public QWidget {
public:
    explicit TForm(QWidget* Parent = nullptr);

    // The client area in the layout's units (its design size); setting it
    // sizes the window too.
    int32_t ClientWidth() const { return design_.width(); }
    int32_t ClientHeight() const { return design_.height(); }
    void SetClientWidth(int32_t W);
    void SetClientHeight(int32_t H);

    // Full screen, or back to the size (or the maximised state) before.
    void ToggleFullScreen();
    // The window's size and state (maximised, full screen), as kept between
    // runs; RestoreGeometry takes back what SaveGeometry gave, fitted to the
    // screen the window opens on (never larger than its free area), and
    // false, with nothing changed, for anything else.
    QByteArray SaveGeometry() const;
    bool RestoreGeometry(const QByteArray& Kept);

    // Puts the window's top-left corner at (Left, Top), unless the whole
    // window, frame included, would not fit the screen's free area there:
    // then up and to the left only as far as it takes to show it whole (its
    // corner on the screen if the screen is smaller). Looked at again once
    // the window system has put its frame on. Where the window system
    // places windows itself (Wayland), it is left to do so.
    void PlaceAt(int32_t Left, int32_t Top);

    // Paints the window now, everything drawn on it so far (what has not
    // changed since it was last painted is kept as it is); the window
    // system has the pixels when it returns.
    void Repaint();

    bool HasLayout() const { return hasLayout_; }
    void SetOnCreate(TNotifyEvent Handler) { onCreate_ = std::move(Handler); }
    // Called once the window shows on a screen of another density, with
    // PictureScale() already set to it: the handler draws everything anew.
    void SetOnDensityChange(TNotifyEvent Handler) { onDensityChange_ = std::move(Handler); }
    // The window's pictures were painted at another density than theirs;
    // the density handler runs soon, from the event loop.
    void DensityChanged();
    void SetOnKeyDown(TKeyEvent Handler) { onKeyDown_ = std::move(Handler); }
    // Called as the window closes.
    void SetOnClose(TNotifyEvent Handler) { onClose_ = std::move(Handler); }

    // Runs the create handler; an error from it is reported, not passed on.
    void DoCreate();

    // Runs Work once, at the first moment after a form's next first paint
    // when no event is waiting (so that input made as the window appears is
    // answered first); several in the order asked for.
    static void WhenIdleAfterFirstPaint(std::function<void()> Work);

protected:
    template <class TLayout>
    void LoadLayout(TLayout& Layout)
    {
        Layout.setupUi(this);
        hasLayout_ = true;
        TakeDesign();
    }
    bool event(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    // Nothing in the window shows the focus either. Qt's handlers mark the
    // whole window for repainting, which at start-up comes just as the first
    // input is to be answered.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    // Where PlaceAt puts the window, for the frame it has now.
    QPoint Placed() const;
    // The layout's size is the design, and the smallest the window may be.
    void TakeDesign();
    // The pictures' density this window's scale and screen need.
    int32_t WantedScale() const;

    TNotifyEvent onCreate_;
    TNotifyEvent onDensityChange_;
    TKeyEvent onKeyDown_;
    TNotifyEvent onClose_;
    bool hasLayout_ = false;
    bool densityChangePending_ = false;
    // Asked of PlaceAt; until the frame is known, it is looked at again.
    QPoint asked_{-1, -1};
    bool framePending_ = false;
    QSize design_{640, 480};
    // Maximised before full screen.
    bool wasMaximized_ = false;
};
