#include "platform/controls.h"

#include "platform/displayflush.h"
#include "platform/inputgate.h"
#include "platform/pictures.h"
#include "platform/readahead.h"
#include "platform/rtl.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <cstdlib>

bool RequireDerivedFormResource = false;

// ---------------------------------------------------------------- TImage

TImage::TImage(QWidget* Parent) : QWidget(Parent) {}

TCanvas& TImage::Canvas()
{
    if (!canvas_) {
        surface_ = NewScaledSurface(std::max(width(), 1), std::max(height(), 1));
        canvas_ = std::make_unique<TCanvas>(&surface_);
        canvas_->Changed = [this](const QRect& R) { update(R); };
        UpdateOpaquePaint();
    }
    return *canvas_;
}

void TImage::ResetCanvas()
{
    if (!canvas_)
        return;
    const QSize Logical = LogicalSurfaceSize();
    surface_ = NewScaledSurface(Logical.width(), Logical.height());
    UpdateOpaquePaint();
    update();
}

QSize TImage::LogicalSurfaceSize() const
{
    return (QSizeF(surface_.size()) / surface_.devicePixelRatio()).toSize();
}

void TImage::UpdateOpaquePaint()
{
    // The surface covers the control, so nothing beneath needs painting.
    const QSize Logical = LogicalSurfaceSize();
    setAttribute(Qt::WA_OpaquePaintEvent, Logical.width() >= width() && Logical.height() >= height());
}

TForm* TImage::Parent() const
{
    return dynamic_cast<TForm*>(parentWidget());
}

void TImage::setAlignClient(bool Client)
{
    alignClient_ = Client;
    if (Client && parentWidget())
        setGeometry(parentWidget()->rect());
}

void TImage::SetOnMouseMove(TMouseMoveEvent Handler)
{
    onMouseMove_ = std::move(Handler);
    setMouseTracking(bool(onMouseMove_));
}

bool TImage::event(QEvent* Event)
{
    // The opaque-paint promise holds only while the surface covers the control.
    if (Event->type() == QEvent::Resize && canvas_)
        UpdateOpaquePaint();
    return QWidget::event(Event);
}

void TImage::paintEvent(QPaintEvent* Event)
{
    if (surface_.isNull())
        return;
    // Painted at a density the pictures were not made for (the window has
    // moved to another screen): the form has them made anew.
    if (TForm* Form = Parent(); Form && ScaleForRatio(devicePixelRatioF()) != PictureScale())
        Form->DensityChanged();
    QPainter P(this);
    const qreal S = surface_.devicePixelRatio();
    // When the window's buffer is an image with the surface's pixel layout
    // and density, the dirty rectangles are copied straight in: Qt's general
    // blit hands large areas to worker threads, which costs more than the
    // copy itself.
    QPaintDevice* Device = P.paintEngine() ? P.paintEngine()->paintDevice() : nullptr;
    const QTransform& T = P.deviceTransform();
    if (Device && Device->devType() == QInternal::Image && T.type() <= QTransform::TxScale && T.m11() == S
        && T.m22() == S) {
        auto* Buffer = static_cast<QImage*>(Device);
        // Canvas pixels are opaque (0xffRRGGBB), which reads the same as
        // straight or premultiplied alpha.
        const QImage::Format F = Buffer->format();
        const bool Compatible = surface_.format() == CANVAS_FORMAT
                                && (F == CANVAS_FORMAT || F == QImage::Format_ARGB32
                                    || F == QImage::Format_ARGB32_Premultiplied);
        if (Compatible) {
            const int Scale = int(S);
            const QPoint Offset(int(T.dx()), int(T.dy()));
            for (const QRect& Dirty : Event->region()) {
                const QRect Device(Dirty.topLeft() * Scale, Dirty.size() * Scale);
                const QRect R = Device & surface_.rect() & Buffer->rect().translated(-Offset);
                if (!R.isEmpty())
                    CopyPixels(*Buffer, R.topLeft() + Offset, surface_, R);
            }
            return;
        }
    }
    // Another density than the surface's (a fractional one, say): scaled
    // smoothly, never pixel by pixel.
    P.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect R = Event->rect() & QRect(QPoint(0, 0), LogicalSurfaceSize());
    P.drawImage(QRectF(R), surface_, QRectF(R.x() * S, R.y() * S, R.width() * S, R.height() * S));
}

void TImage::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton && onClick_) {
        pressed_ = true;
        Event->accept();
        return;
    }
    Event->ignore();
}

void TImage::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton || !pressed_) {
        Event->ignore();
        return;
    }
    pressed_ = false;
    if (rect().contains(Event->position().toPoint()) && onClick_)
        onClick_(this);
}

void TImage::mouseMoveEvent(QMouseEvent* Event)
{
    if (!onMouseMove_) {
        Event->ignore();
        return;
    }
    const QPoint P = Event->position().toPoint();
    onMouseMove_(this, Event->modifiers(), P.x(), P.y());
}

void TImage::contextMenuEvent(QContextMenuEvent* Event)
{
    if (!onContextPopup_) {
        Event->ignore();
        return;
    }
    onContextPopup_(this, Event->globalPos());
}

// ---------------------------------------------------------------- menus

QString TMenuItem::Caption() const
{
    return action_ ? action_->text() : QString();
}

bool TMenuItem::Checked() const
{
    return action_ && action_->isChecked();
}

void TMenuItem::SetChecked(bool Checked)
{
    if (action_)
        action_->setChecked(Checked);
}

bool TMenuItem::Enabled() const
{
    return action_ && action_->isEnabled();
}

void TMenuItem::SetEnabled(bool Enabled)
{
    if (action_)
        action_->setEnabled(Enabled);
}

void TMenuItem::Click()
{
    if (action_ && action_->isEnabled())
        action_->trigger();
}

TPopupMenu::TPopupMenu(QWidget* Owner) : TPopupMenu(Owner, new QMenu(Owner)) {}

TPopupMenu::TPopupMenu(QObject* Parent, QMenu* Menu) : QObject(Parent), menu_(Menu)
{
    QObject::connect(menu_, &QMenu::aboutToShow, this, [this] {
        if (onPopup_)
            onPopup_(this);
    });
}

TPopupMenu* TPopupMenu::AddSubmenu(const QString& Caption)
{
    return new TPopupMenu(this, menu_->addMenu(Caption));
}

TMenuItem TPopupMenu::AddItem(const QString& Caption, TNotifyEvent OnClick, bool Checkable)
{
    QAction* Action = menu_->addAction(Caption);
    Action->setCheckable(Checkable);
    QObject::connect(Action, &QAction::triggered, this, [this, OnClick = std::move(OnClick)] {
        if (OnClick)
            OnClick(this);
    });
    return TMenuItem(Action);
}

void TPopupMenu::AddSeparator()
{
    menu_->addSeparator();
}

void TPopupMenu::Popup(const QPoint& Global)
{
    menu_->popup(Global);
}

bool TPopupMenu::IsOpen() const
{
    return menu_ && menu_->isVisible();
}

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(QWidget* Parent) : QLabel(Parent)
{
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
}

void TLabel::SetCaption(const QString& Caption)
{
    setText(Caption);
    resize(sizeHint());
}

void TLabel::ApplyFont(const QFont& Font)
{
    setFont(Font);
    // The layout sets the caption after the font; sizing before that would
    // only resolve fonts nobody sees.
    if (!text().isEmpty())
        resize(sizeHint());
}

void TLabel::setFontName(const QString& Name)
{
    QFont F = font();
    F.setFamily(Name);
    ApplyFont(F);
}

void TLabel::setFontHeight(int Height)
{
    // Label captions are short and single-line, so the character height is
    // all that matters; a cell height (positive) is taken the same way.
    fontHeight_ = Height;
    QFont F = font();
    F.setPixelSize(std::max(1, std::abs(Height)));
    ApplyFont(F);
}

void TLabel::setFontColor(const QColor& Color)
{
    QPalette P = palette();
    P.setColor(QPalette::WindowText, Color);
    setPalette(P);
}

QColor TLabel::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TLabel::setFontVariablePitch(bool Variable)
{
    QFont F = font();
    F.setFixedPitch(!Variable);
    F.setStyleHint(Variable ? QFont::Serif : QFont::TypeWriter);
    ApplyFont(F);
}

void TLabel::setFontDraftQuality(bool Draft)
{
    draft_ = Draft;
    QFont F = font();
    F.setStyleStrategy(Draft ? QFont::PreferMatch : QFont::PreferDefault);
    ApplyFont(F);
}

// ---------------------------------------------------------------- TTimer

TTimer::TTimer(QObject* Owner) : QObject(Owner)
{
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        if (enabled_ && onTimer_)
            onTimer_(this);
    });
}

void TTimer::SetEnabled(bool Enabled)
{
    if (Enabled == enabled_)
        return;
    enabled_ = Enabled;
    if (Enabled)
        timer_.start(interval_);
    else
        timer_.stop();
}

void TTimer::SetInterval(int32_t Milliseconds)
{
    if (Milliseconds == interval_)
        return;
    interval_ = Milliseconds;
    if (enabled_)
        timer_.start(interval_);
}

namespace {

// The window icon's largest size: what title bars, task bars and window
// lists draw; larger views take the desktop entry's icon, which the window's
// class names.
constexpr int32_t WINDOW_ICON_MAX = 64;

// What waits until a form's first paint is done, so that nothing delays the
// first sight of the window: taking the keyboard focus (a round trip to the
// display server), behind every event already posted, and, in the program,
// its icon, once nothing else is waiting (so that the first input made as
// the window appears is answered first).
class AfterFirstPaint : public QObject {
public:
    static AfterFirstPaint& Instance()
    {
        static QPointer<AfterFirstPaint> It;
        if (!It)
            It = new AfterFirstPaint();
        return *It;
    }
    bool SetIcon = false;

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
        if (SetIcon && !iconWaiting_) {
            iconWaiting_ = true;
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                    &AfterFirstPaint::SetWindowIcon, Qt::SingleShotConnection);
        }
        return true;
    }

private:
    void SetWindowIcon()
    {
        iconWaiting_ = false;
        if (QApplication::windowIcon().isNull())
            QApplication::setWindowIcon(MainIcon(WINDOW_ICON_MAX));
        // The icon was the last thing read ahead for start-up.
        StopReadingAhead();
    }

    AfterFirstPaint() : QObject(qApp) {}
    bool armed_ = false;
    bool posted_ = false;
    bool iconWaiting_ = false;
};

} // namespace

// ---------------------------------------------------------------- TForm

TForm::TForm(QWidget* Parent) : QWidget(Parent)
{
    setFocusPolicy(Qt::StrongFocus);
    WatchInputStamps();
}

bool TForm::event(QEvent* Event)
{
    // Nothing in the window looks different when it is not the active one,
    // so gaining or losing activation repaints nothing (Qt would repaint the
    // whole window, for colours it does not use here).
    if (Event->type() == QEvent::WindowActivate || Event->type() == QEvent::WindowDeactivate)
        return true;
    return QWidget::event(Event);
}

void TForm::Repaint()
{
    repaint();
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
        const int32_t Scale = ScaleForRatio(devicePixelRatioF());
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

void TForm::resizeEvent(QResizeEvent* Event)
{
    for (QObject* Child : children())
        if (auto* Image = dynamic_cast<TImage*>(Child); Image && Image->AlignClient())
            Image->setGeometry(rect());
    QWidget::resizeEvent(Event);
}

void TForm::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    if (isWindow())
        AfterFirstPaint::Instance().Arm();
}

void TForm::keyPressEvent(QKeyEvent* Event)
{
    if (onKeyDown_)
        onKeyDown_(this, Event->key(), Event->modifiers());
    else
        QWidget::keyPressEvent(Event);
}

// ---------------------------------------------------------------- resources

namespace {

// The pictures of MAINICON up to MaxSize pixels.
QStringList IconFiles(int32_t MaxSize)
{
    QStringList Files;
    for (const QString& Name : QDir(QStringLiteral(":/MAINICON")).entryList(QDir::Files)) {
        // Each picture is named after its size.
        if (QFileInfo(Name).baseName().toInt() <= MaxSize)
            Files << QStringLiteral(":/MAINICON/") + Name;
    }
    return Files;
}

} // namespace

QIcon MainIcon(int32_t MaxSize)
{
    // Read by our own reader: Qt's would first load every image plugin.
    QIcon Icon;
    for (const QString& File : IconFiles(MaxSize)) {
        try {
            std::optional<QImage> Image = TakeReadAhead(File, "png");
            Icon.addPixmap(QPixmap::fromImage(Image ? *Image : ReadPicture(File, "png")));
        } catch (const EPictureError&) {
            // A size that cannot be read is left out.
        }
    }
    return Icon;
}

void SetApplicationId(const QString& Id)
{
    QGuiApplication::setDesktopFileName(Id);
    // Qt takes the X11 class from the application name.
    QCoreApplication::setApplicationName(Id);
}

// ---------------------------------------------------------------- dialogs

namespace {

// The boxes bear the program's own name, as they always have.
QString BoxTitle()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// The program's window that a box belongs to: the active one, else the form
// of the program.
QWidget* BoxParent()
{
    if (QWidget* Active = QApplication::activeWindow())
        return Active;
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (dynamic_cast<TForm*>(Window))
            return Window;
    return nullptr;
}

} // namespace

void ShowMessage(const QString& Text)
{
    QMessageBox Box(QMessageBox::NoIcon, BoxTitle(), Text, QMessageBox::Ok, BoxParent());
    Box.exec();
}

void ShowException(const std::exception& Error, QWidget* Window)
{
    QMessageBox Box(QMessageBox::Critical, BoxTitle(), QString::fromStdString(Error.what()),
                    QMessageBox::Ok | QMessageBox::Abort, Window ? Window : BoxParent());
    Box.setInformativeText(QStringLiteral("Press OK to go on without a game, or Abort to end the program now."));
    if (Box.exec() == QMessageBox::Abort)
        Halt(1);
}

// ---------------------------------------------------------------- TApplication

TApplication::TApplication(int& Argc, char** Argv) : app_(Argc, Argv)
{
    // The screen is known now, and with it the pictures' density.
    ReadPicturesAhead();
}

void TApplication::ReadPicturesAhead()
{
    const int32_t S = PictureScale();
    std::vector<QSize> Surfaces;
    for (const QSize& Logical : SurfacesMadeAtStart())
        Surfaces.push_back(Logical * S);
    std::vector<TPictureFile> Files;
    for (const TPictureFile& File : PicturesReadAtStart()) {
        int32_t Density = 1;
        Files.push_back({PictureVariant(File.FileName, S, Density), File.Format});
    }
    // The window's icon, set once the window is first painted and nothing
    // else waits.
    for (const QString& File : IconFiles(WINDOW_ICON_MAX))
        Files.push_back({File, "png"});
    ReadAhead(std::move(Surfaces), std::move(Files));
}

TApplication::~TApplication()
{
    StopReadingAhead();
}

void TApplication::CheckLayout(const TForm& Form)
{
    if (RequireDerivedFormResource && !Form.HasLayout()) {
        ShowMessage(QStringLiteral("The window class has no layout of its own."));
        Halt(1);
    }
}

int TApplication::Run()
{
    AfterFirstPaint::Instance().SetIcon = true;
    if (mainForm_)
        mainForm_->show();
    return app_.exec();
}
