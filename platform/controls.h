// The window's building blocks: form, picture control, label, timer, message
// boxes and the application object.
#pragma once

#include "platform/graphics.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TMouseMoveEvent = std::function<void(QObject* Sender, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y)>;
using TKeyEvent = std::function<void(QObject* Sender, int Key, Qt::KeyboardModifiers Shift)>;
// Global: where the pointer is, in screen coordinates.
using TContextPopupEvent = std::function<void(QObject* Sender, const QPoint& Global)>;

class TForm;
class QAction;
class QMenu;

// A picture control. Its canvas is a surface of the control's size, made at
// the first use of Canvas() and kept, whatever happens to the control's size
// later; the control paints it unscaled at its own origin. The surface holds
// PictureScale() device pixels per logical pixel.
class TImage : public QWidget {
public:
    explicit TImage(QWidget* Parent = nullptr);

    TCanvas& Canvas();
    bool HasCanvas() const { return canvas_ != nullptr; }
    // The surface in device pixels.
    const QImage& Surface() const { return surface_; }
    // Makes the surface anew, white, at the same logical size and the current
    // PictureScale(); what was drawn is gone.
    void ResetCanvas();

    int32_t Left() const { return x(); }
    int32_t Top() const { return y(); }
    void SetLeft(int32_t Left) { move(Left, y()); }
    void SetTop(int32_t Top) { move(x(), Top); }
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool Visible) { setVisible(Visible); }
    // The form the control lies on, or null.
    TForm* Parent() const;

    // Keeps the control over the whole client area of its parent.
    void setAlignClient(bool Client);
    bool AlignClient() const { return alignClient_; }

    // A click is a left press and release both on this control.
    void SetOnClick(TNotifyEvent Handler) { onClick_ = std::move(Handler); }
    // Setting a handler makes the control see the pointer without a button held.
    void SetOnMouseMove(TMouseMoveEvent Handler);
    bool HasMouseMoveHandler() const { return bool(onMouseMove_); }
    // A right click (or the menu key) over the control asks for its menu.
    void SetOnContextPopup(TContextPopupEvent Handler) { onContextPopup_ = std::move(Handler); }

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    QSize LogicalSurfaceSize() const;
    void UpdateOpaquePaint();

    QImage surface_;
    std::unique_ptr<TCanvas> canvas_;
    TNotifyEvent onClick_;
    TMouseMoveEvent onMouseMove_;
    TContextPopupEvent onContextPopup_;
    bool alignClient_ = false;
    bool pressed_ = false;
};

// A text label with no background of its own that takes the size of its
// caption, growing to the right.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* Parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& Caption);

    // Layout setters. A negative font height is the height of the characters
    // in pixels.
    void setCaption(const QString& Caption) { SetCaption(Caption); }
    void setFontName(const QString& Name);
    void setFontHeight(int Height);
    void setFontColor(const QColor& Color);
    void setFontVariablePitch(bool Variable);
    void setFontDraftQuality(bool Draft);
    // Kept for the layout's sake: text is Unicode, so the character set does
    // not change what is shown.
    void setFontCharset(const QString& Charset) { charset_ = Charset; }

    int FontHeight() const { return fontHeight_; }
    QColor FontColor() const;
    bool FontDraftQuality() const { return draft_; }
    QString FontCharset() const { return charset_; }

private:
    void ApplyFont(const QFont& Font);

    int fontHeight_ = 0;
    bool draft_ = false;
    QString charset_;
};

// An item of a popup menu; a null item does nothing.
class TMenuItem {
public:
    TMenuItem() = default;
    explicit TMenuItem(QAction* Action) : action_(Action) {}

    QString Caption() const;
    bool Checked() const;
    void SetChecked(bool Checked);
    bool Enabled() const;
    void SetEnabled(bool Enabled);
    // As if the player chose it.
    void Click();

private:
    QPointer<QAction> action_;
};

// A menu of items and submenus that opens over a control and closes once an
// item is chosen.
class TPopupMenu : public QObject {
public:
    explicit TPopupMenu(QWidget* Owner);

    TPopupMenu* AddSubmenu(const QString& Caption);
    // Checkable items show a check mark when checked.
    TMenuItem AddItem(const QString& Caption, TNotifyEvent OnClick, bool Checkable = false);
    void AddSeparator();
    // Runs just before the menu opens, to bring its items up to date.
    void SetOnPopup(TNotifyEvent Handler) { onPopup_ = std::move(Handler); }
    // Opens the menu with its corner at Global (screen coordinates) and
    // returns at once; the game goes on meanwhile.
    void Popup(const QPoint& Global);
    bool IsOpen() const;

private:
    TPopupMenu(QObject* Parent, QMenu* Menu);

    QPointer<QMenu> menu_;
    TNotifyEvent onPopup_;
};

// A precise interval timer. Enabling a disabled timer starts a fresh
// interval; a disabled timer delivers nothing, not even a tick already due.
class TTimer : public QObject {
public:
    explicit TTimer(QObject* Owner);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Enabled);
    int32_t Interval() const { return interval_; }
    void SetInterval(int32_t Milliseconds);
    void SetOnTimer(TNotifyEvent Handler) { onTimer_ = std::move(Handler); }

private:
    QTimer timer_;
    TNotifyEvent onTimer_;
    int32_t interval_ = 1000;
    bool enabled_ = false;
};

// A window made from a designer layout. It takes the keyboard focus once
// its first paint is done, so that its key handler works at once.
class TForm : public QWidget {
public:
    explicit TForm(QWidget* Parent = nullptr);

    int32_t ClientWidth() const { return width(); }
    int32_t ClientHeight() const { return height(); }
    void SetClientWidth(int32_t W) { resize(W, height()); }
    void SetClientHeight(int32_t H) { resize(width(), H); }

    // Paints the whole window now; the window system has the pixels when it
    // returns.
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

    // Runs the create handler; an error from it is reported, not passed on.
    void DoCreate();

protected:
    template <class TLayout>
    void LoadLayout(TLayout& Layout)
    {
        Layout.setupUi(this);
        hasLayout_ = true;
    }
    bool event(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    // Nothing in the window shows the focus either. Qt's handlers mark the
    // whole window for repainting, which at start-up comes just as the first
    // input is to be answered.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    TNotifyEvent onCreate_;
    TNotifyEvent onDensityChange_;
    TKeyEvent onKeyDown_;
    bool hasLayout_ = false;
    bool densityChangePending_ = false;
};

// The program icon MAINICON from the program's resources, in every size it
// has up to MaxSize pixels; null when the program carries none.
QIcon MainIcon(int32_t MaxSize = INT32_MAX);

// The name by which the desktop knows the program's windows (Wayland's app
// id, the X11 window class), which is also its desktop entry's name. Set it
// before any window is shown.
void SetApplicationId(const QString& Id);

// A modal box with Text and an OK button, over the program's window.
void ShowMessage(const QString& Text);

// Reports an error in a modal box over Window (if any) that lets the user go
// on or end the program at once (exit code 1).
void ShowException(const std::exception& Error, QWidget* Window = nullptr);

// When true, a form class that loads no layout of its own is an error.
extern bool RequireDerivedFormResource;

class TApplication {
public:
    TApplication(int& Argc, char** Argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Creates a form of class T into Ref, then runs its create handler. The
    // first form created is the main form; what is named to be made at
    // start (platform/readahead.h) is made ahead for it, from the moment the
    // application object exists until the form's first paint.
    template <class T>
    void CreateForm(T*& Ref)
    {
        Ref = new T();
        CheckLayout(*Ref);
        if (!mainForm_)
            mainForm_ = Ref;
        Ref->DoCreate();
    }
    // Starts making ahead the surfaces and reading ahead the pictures named
    // to be made and read at start, for the screen's density, and the
    // window icon's pictures; the application object does so as it is made.
    static void ReadPicturesAhead();
    // Shows the main form and handles events until it is closed. The
    // windows carry MAINICON (its sizes up to 64 pixels) from the first
    // moment after the first paint that no event is waiting.
    int Run();

private:
    static void CheckLayout(const TForm& Form);

    QApplication app_;
    TForm* mainForm_ = nullptr;
};
