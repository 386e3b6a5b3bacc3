#include "platform/image.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

const QEvent::Type TImage::DensityMismatch = QEvent::Type(QEvent::registerEventType());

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
        setGeometry(parentWidget()->rect());
    } else {
        parentWidget()->removeEventFilter(this);
    }
}

bool TImage::eventFilter(QObject* Watched, QEvent* Event)
{
    if (alignClient_ && Watched == parentWidget() && Event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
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
    return QWidget::event(Event);
}

void TImage::paintEvent(QPaintEvent* Event)
{
    if (surface_.isNull())
        return;
    // Painted at a density the pictures were not made for (the window has
    // moved to another screen): the window has them made anew.
    if (ScaleForRatio(devicePixelRatioF()) != PictureScale()) {
        QEvent Mismatch(DensityMismatch);
        QCoreApplication::sendEvent(window(), &Mismatch);
    }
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
