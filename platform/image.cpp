#include "platform/image.h"

#include "platform/stage.h"

#include <QBackingStore>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <cstring>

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
    // What was painted before belongs to another size.
    marginsPainted_ = QRect();
    shownPicture_ = QRect();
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
    shownPicture_ = QRect();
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
    // The margins show the picture's edges, which a game never draws on: once
    // for each size the window takes.
    QPaintDevice* Target = P.paintEngine() ? P.paintEngine()->paintDevice() : nullptr;
    QBackingStore* Store = window()->backingStore();
    const bool Own = Store && Target == Store->paintDevice();
    if (alignClient_ && Picture != rect() && (!Own || marginsPainted_ != Picture)) {
        PaintMargins(P, Picture);
        if (Own)
            marginsPainted_ = Picture;
    }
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
    // smoothly, never pixel by pixel, and only where the surface has changed
    // since it was last shown (a board drawn anew is mostly the same), for
    // the window keeps what was painted before.
    P.setRenderHint(QPainter::SmoothPixmapTransform);
    // Only the window's own buffer keeps what was painted (a grab, say,
    // starts from nothing).
    P.setClipRegion(Own ? Changed(Event->region(), Picture) : Event->region());
    P.drawImage(QRectF(Picture), surface_);
}

QRegion TImage::Changed(const QRegion& Dirty, const QRect& Picture)
{
    const bool Known = shown_.size() == surface_.size() && shown_.format() == surface_.format()
                       && shownPicture_ == Picture;
    if (!Known) {
        shown_ = surface_.copy();
        shownPicture_ = Picture;
        return Dirty;
    }
    // Blocks of the surface, compared row by row with what was shown.
    constexpr int BLOCK = 32;
    const double K = double(Picture.width()) / surface_.width();
    const QRect Asked = QRectF((Dirty.boundingRect().x() - Picture.x()) / K, (Dirty.boundingRect().y() - Picture.y()) / K,
                               Dirty.boundingRect().width() / K, Dirty.boundingRect().height() / K)
                            .toAlignedRect()
                            .adjusted(-1, -1, 1, 1)
                        & surface_.rect();
    QRegion Out;
    const int Bytes = surface_.depth() / 8;
    for (int Y0 = Asked.top() / BLOCK * BLOCK; Y0 <= Asked.bottom(); Y0 += BLOCK)
        for (int X0 = Asked.left() / BLOCK * BLOCK; X0 <= Asked.right(); X0 += BLOCK) {
            const QRect Block = QRect(X0, Y0, BLOCK, BLOCK) & surface_.rect();
            bool Same = true;
            for (int Y = Block.top(); Same && Y <= Block.bottom(); ++Y)
                Same = std::memcmp(surface_.constScanLine(Y) + Block.left() * Bytes, shown_.constScanLine(Y) + Block.left() * Bytes,
                                   size_t(Block.width() * Bytes)) == 0;
            if (Same)
                continue;
            for (int Y = Block.top(); Y <= Block.bottom(); ++Y)
                std::memcpy(shown_.scanLine(Y) + Block.left() * Bytes, surface_.constScanLine(Y) + Block.left() * Bytes,
                            size_t(Block.width() * Bytes));
            // Where it shows, and a pixel round it that smoothing reaches.
            Out += QRectF(Picture.x() + Block.x() * K, Picture.y() + Block.y() * K, Block.width() * K,
                          Block.height() * K)
                       .toAlignedRect()
                       .adjusted(-2, -2, 2, 2);
        }
    return Out & Dirty;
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
