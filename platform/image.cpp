#include "platform/image.h"

#include "platform/stage.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <vector>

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

QRect TImage::FittedPicture() const
{
    const QSize Logical = canvas_ ? LogicalSurfaceSize() : design_.size();
    if (Logical.isEmpty())
        return rect();
    const double K = std::min(double(width()) / Logical.width(), double(height()) / Logical.height());
    const QSize Size(int(std::lround(Logical.width() * K)), int(std::lround(Logical.height() * K)));
    return QRect(QPoint((width() - Size.width()) / 2, (height() - Size.height()) / 2), Size);
}

QRect TImage::OnControl(const QRect& Surface) const
{
    if (!fitted_)
        return TStage::Of(this)
            .ToWindow(Surface.translated(alignClient_ ? QPoint(0, 0) : design_.topLeft()))
            .translated(-pos());
    const QRect Picture = FittedPicture();
    const QSize Logical = canvas_ ? LogicalSurfaceSize() : design_.size();
    const double Kx = double(Picture.width()) / std::max(Logical.width(), 1);
    const double Ky = double(Picture.height()) / std::max(Logical.height(), 1);
    const auto X = [&](int32_t V) { return Picture.x() + int(std::lround(V * Kx)); };
    const auto Y = [&](int32_t V) { return Picture.y() + int(std::lround(V * Ky)); };
    return QRect(QPoint(X(Surface.left()), Y(Surface.top())),
                 QPoint(X(Surface.left() + Surface.width()) - 1, Y(Surface.top() + Surface.height()) - 1));
}

void TImage::SetFitted(bool Fitted)
{
    fitted_ = Fitted;
    update();
}

QRect TImage::ToWidget(const QRect& Surface) const
{
    const TStage Stage = TStage::Of(this);
    if (!fitted_ && Stage.Scale == 1 && Stage.Origin.isNull())
        return Surface;
    // A pixel more round it, for what smooth scaling blends in.
    return OnControl(Surface).adjusted(-1, -1, 1, 1);
}

void TImage::Place()
{
    // Its layout places it.
    if (fitted_)
        return;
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
    setAttribute(Qt::WA_OpaquePaintEvent, alignClient_ || fitted_
                                              || (Logical.width() >= design_.width() && Logical.height() >= design_.height()));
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
                          : fitted_    ? FittedPicture()
                                       : QRect(QPoint(0, 0), size());
    // How many of the control's pixels a logical pixel of the surface takes.
    const double Scale = fitted_ ? double(Picture.width()) / std::max(LogicalSurfaceSize().width(), 1) : Stage.Scale;
    // Exactly what is asked for is painted, never less: the window's buffer
    // keeps what was painted before only where nothing else has been (a
    // control moved or hidden over it leaves a hole to fill).
    if (alignClient_ && Picture != rect())
        PaintMargins(P, Picture, Event->region());
    if (fitted_ && Picture != rect())
        for (const QRect& Beside : (Event->region() & rect()) - QRegion(Picture))
            P.fillRect(Beside, palette().window());
    const qreal S = surface_.devicePixelRatio();
    // When the window's buffer is an image with the surface's pixel layout
    // and the surface's pixels fall on whole device pixels one to one, the
    // dirty rectangles are copied straight in: Qt's general blit hands large
    // areas to worker threads, which costs more than the copy itself.
    QPaintDevice* Device = P.paintEngine() ? P.paintEngine()->paintDevice() : nullptr;
    const QTransform& T = P.deviceTransform();
    if (Device && Device->devType() == QInternal::Image && T.type() <= QTransform::TxScale && T.m11() == T.m22()
        && Scale * T.m11() == S && S == std::floor(S)) {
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
    // smoothly, never pixel by pixel, where asked.
    P.setRenderHint(QPainter::SmoothPixmapTransform);
    P.setClipRegion(Event->region() & Picture);
    P.drawImage(QRectF(Picture), surface_);
}

void TImage::PaintMargins(QPainter& P, const QRect& Picture, const QRegion& Dirty)
{
    const QRegion Margins = (Dirty & rect()) - QRegion(Picture);
    if (Margins.isEmpty())
        return;
    const QSize Logical = LogicalSurfaceSize();
    const double K = double(Picture.width()) / Logical.width();
    const qreal S = surface_.devicePixelRatio();
    const int32_t Band = std::min({marginPattern_, Logical.width(), Logical.height()});
    // Along one side, in design pixels: the picture itself, and before and
    // after it its outer band again and again, as far as the window goes;
    // a band of the picture's period goes on with its pattern seamlessly.
    // Above and below the picture its top-left and bottom-left corners
    // repeat along the whole width, so that what stands at the picture's
    // top or bottom edge (besides its pattern) is not drawn out.
    struct TTile {
        int32_t At, From, Length;
    };
    const auto Along = [&](int32_t Start, int32_t End, int32_t Size, bool Corner) {
        std::vector<TTile> Tiles;
        for (int32_t At = -Band; Start + (At + Band) * K > 0; At -= Band)
            Tiles.push_back({At, 0, Band});
        if (Corner) {
            for (int32_t At = 0; Start + At * K < End; At += Band)
                Tiles.push_back({At, 0, Band});
            return Tiles;
        }
        Tiles.push_back({0, 0, Size});
        for (int32_t At = Size; Start + At * K < End; At += Band)
            Tiles.push_back({At, Size - Band, Band});
        return Tiles;
    };
    const std::vector<TTile> Ys = Along(Picture.y(), height(), Logical.height(), false);
    const std::vector<TTile> Beside = Along(Picture.x(), width(), Logical.width(), false);
    const std::vector<TTile> AboveBelow = Along(Picture.x(), width(), Logical.width(), true);
    P.save();
    P.setClipRegion(Margins);
    P.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const TTile& Y : Ys) {
        const bool Middle = Y.Length == Logical.height();
        for (const TTile& X : Middle ? Beside : AboveBelow) {
            if (Middle && X.Length == Logical.width())
                continue;
            const QRectF To(Picture.x() + X.At * K, Picture.y() + Y.At * K, X.Length * K, Y.Length * K);
            if (!Margins.intersects(To.toAlignedRect()))
                continue;
            P.drawImage(To, surface_, QRectF(X.From * S, Y.From * S, X.Length * S, Y.Length * S));
        }
    }
    P.restore();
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
    if (!onMouseMove_ || fitted_) {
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
