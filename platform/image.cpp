#include "platform/image.h"

#include "platform/stage.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

const QEvent::Type TImage::DensityMismatch = QEvent::Type(QEvent::registerEventType());

TImage::TImage(QWidget* Parent) : QWidget(Parent) {}

void TImage::setGeometry(const QRect& Design)
{
    design_ = Design;
    Place();
}

void TImage::SetLeft(int32_t Left)
{
    design_.moveLeft(Left);
    Place();
}

void TImage::SetTop(int32_t Top)
{
    design_.moveTop(Top);
    Place();
}

QRect TImage::ToWidget(const QRect& Surface) const
{
    const TStage Stage = TStage::Of(this);
    if (Stage.Scale == 1 && Stage.Origin.isNull())
        return Surface;
    const QRect InWindow = Stage.ToWindow(Surface.translated(alignClient_ ? QPoint(0, 0) : design_.topLeft()));
    // A pixel more round it, for what smooth scaling blends in.
    return InWindow.translated(-pos()).adjusted(-1, -1, 1, 1);
}

void TImage::Place()
{
    if (alignClient_ && parentWidget())
        QWidget::setGeometry(parentWidget()->rect());
    else
        QWidget::setGeometry(TStage::Of(this).ToWindow(design_));
}

TCanvas& TImage::Canvas()
{
    if (!canvas_) {
        surface_ = NewScaledSurface(std::max(design_.width(), 1), std::max(design_.height(), 1));
        canvas_ = std::make_unique<TCanvas>(&surface_);
        canvas_->Changed = [this](const QRect& R) { update(ToWidget(R)); };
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
    // The surface covers the control (one that covers the window paints its
    // margins too), so nothing beneath needs painting.
    const QSize Logical = LogicalSurfaceSize();
    setAttribute(Qt::WA_OpaquePaintEvent,
                 alignClient_ || (Logical.width() >= design_.width() && Logical.height() >= design_.height()));
}

void TImage::setAlignClient(bool Client)
{
    if (Client == alignClient_)
        return;
    alignClient_ = Client;
    if (!parentWidget())
        return;
    // Follows the parent's size from now on.
    if (Client) {
        parentWidget()->installEventFilter(this);
        Place();
    } else {
        parentWidget()->removeEventFilter(this);
    }
}

bool TImage::eventFilter(QObject* Watched, QEvent* Event)
{
    if (alignClient_ && Watched == parentWidget() && Event->type() == QEvent::Resize)
        Place();
    return false;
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
    if (Event->type() == TStage::Changed) {
        Place();
        update();
        return true;
    }
    return QWidget::event(Event);
}

void TImage::paintEvent(QPaintEvent* Event)
{
    if (surface_.isNull())
        return;
    const TStage Stage = TStage::Of(this);
    // Painted at a density the pictures were not made for (the window has
    // moved to another screen, or grown): the window has them made anew.
    if (ScaleForRatio(Stage.Scale * devicePixelRatioF()) != PictureScale()) {
        QEvent Mismatch(DensityMismatch);
        QCoreApplication::sendEvent(window(), &Mismatch);
    }
    QPainter P(this);
    // Where the surface goes: the control, or for one that covers the
    // window, the design's place in it.
    const QRect Picture = alignClient_ ? Stage.ToWindow(QRect(QPoint(0, 0), LogicalSurfaceSize())).translated(-pos())
                                       : QRect(QPoint(0, 0), size());
    if (alignClient_ && Picture != rect())
        PaintMargins(P, Picture);
    const qreal S = surface_.devicePixelRatio();
    // When the window's buffer is an image with the surface's pixel layout
    // and the surface's pixels fall on whole device pixels one to one, the
    // dirty rectangles are copied straight in: Qt's general blit hands large
    // areas to worker threads, which costs more than the copy itself.
    QPaintDevice* Device = P.paintEngine() ? P.paintEngine()->paintDevice() : nullptr;
    const QTransform& T = P.deviceTransform();
    const double Ratio = T.m11();
    if (Device && Device->devType() == QInternal::Image && T.type() <= QTransform::TxScale && T.m11() == T.m22()
        && Stage.Scale * Ratio == S && S == std::floor(S)) {
        auto* Buffer = static_cast<QImage*>(Device);
        // Canvas pixels are opaque (0xffRRGGBB), which reads the same as
        // straight or premultiplied alpha.
        const QImage::Format F = Buffer->format();
        const bool Compatible = surface_.format() == CANVAS_FORMAT
                                && (F == CANVAS_FORMAT || F == QImage::Format_ARGB32
                                    || F == QImage::Format_ARGB32_Premultiplied);
        const QPointF Corner = T.map(QPointF(Picture.topLeft()));
        if (Compatible && Corner == Corner.toPoint()) {
            const QPoint Offset = Corner.toPoint();
            for (const QRect& Dirty : Event->region()) {
                const QRectF D = T.mapRect(QRectF(Dirty));
                const QRect Device = QRect(D.toAlignedRect()).translated(-Offset);
                const QRect R = Device & surface_.rect() & Buffer->rect().translated(-Offset);
                if (!R.isEmpty())
                    CopyPixels(*Buffer, R.topLeft() + Offset, surface_, R);
            }
            return;
        }
    }
    // Another density than the surface's (a fractional scale, say): scaled
    // smoothly, never pixel by pixel.
    P.setRenderHint(QPainter::SmoothPixmapTransform);
    P.setClipRegion(Event->region());
    P.drawImage(QRectF(Picture), surface_);
}

void TImage::PaintMargins(QPainter& P, const QRect& Picture)
{
    // The picture's edges drawn out to the window's: its own colours.
    const QRect R = rect();
    const int W = surface_.width(), H = surface_.height();
    const auto Strip = [&](const QRect& To, const QRect& From) {
        if (!To.isEmpty())
            P.drawImage(To, surface_, From);
    };
    Strip(QRect(QPoint(R.left(), Picture.top()), QPoint(Picture.left() - 1, Picture.bottom())), QRect(0, 0, 1, H));
    Strip(QRect(QPoint(Picture.right() + 1, Picture.top()), QPoint(R.right(), Picture.bottom())), QRect(W - 1, 0, 1, H));
    Strip(QRect(QPoint(Picture.left(), R.top()), QPoint(Picture.right(), Picture.top() - 1)), QRect(0, 0, W, 1));
    Strip(QRect(QPoint(Picture.left(), Picture.bottom() + 1), QPoint(Picture.right(), R.bottom())), QRect(0, H - 1, W, 1));
    Strip(QRect(R.topLeft(), QPoint(Picture.left() - 1, Picture.top() - 1)), QRect(0, 0, 1, 1));
    Strip(QRect(QPoint(Picture.right() + 1, R.top()), QPoint(R.right(), Picture.top() - 1)), QRect(W - 1, 0, 1, 1));
    Strip(QRect(QPoint(R.left(), Picture.bottom() + 1), QPoint(Picture.left() - 1, R.bottom())), QRect(0, H - 1, 1, 1));
    Strip(QRect(Picture.bottomRight() + QPoint(1, 1), R.bottomRight()), QRect(W - 1, H - 1, 1, 1));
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
    // In design units, relative to the control's design place; beside the
    // design, its nearest edge.
    const QPoint P = TStage::Of(this).ToDesign(mapTo(window(), Event->position())) - design_.topLeft();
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
