// The picture control: a surface drawn on through a canvas, painted as it is.
#pragma once

#include "platform/events.h"
#include "platform/graphics.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <memory>

// A picture control. Its canvas is a surface of the control's size, made at
// the first use of Canvas() and kept, whatever happens to the control's size
// later; the control paints it at its own origin. The surface holds
// PictureScale() device pixels per logical pixel. Places, sizes and the
// pointer are in the units of its window's design (see platform/stage.h):
// the control is shown scaled as its window is.
class TImage : public QWidget {
public:
    explicit TImage(QWidget* Parent = nullptr);

    // Sent to the control's window when it has painted its surface at
    // another density than the surface's (the window moved to another screen).
    static const QEvent::Type DensityMismatch;

    TCanvas& Canvas();
    bool HasCanvas() const { return canvas_ != nullptr; }
    // The surface in device pixels.
    const QImage& Surface() const { return surface_; }
    // Makes the surface anew, white, at the same logical size and the current
    // PictureScale(); what was drawn is gone.
    void ResetCanvas();

    int32_t Left() const { return design_.x(); }
    int32_t Top() const { return design_.y(); }
    void SetLeft(int32_t Left);
    void SetTop(int32_t Top);
    // In design units (the layout sets it so).
    void setGeometry(const QRect& Design);
    QRect DesignGeometry() const { return design_; }
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool Visible) { setVisible(Visible); }
    // The window the control lies on, or null.
    QWidget* Parent() const { return parentWidget(); }

    // Keeps the control over the whole client area of its parent.
    void setAlignClient(bool Client);
    bool AlignClient() const { return alignClient_; }
    // For a control over the whole client area of a window larger than its
    // design: the picture's pattern repeats every Period design pixels, so
    // that the margins beside it go on with its outer band of that width
    // (1, the default: its edge pixels drawn out).
    void SetMarginPattern(int32_t Period) { marginPattern_ = std::max(Period, 1); }

    // Placed by its window's layout, not by the design: the surface is shown
    // whole at the largest scale the control's size allows, centred, the
    // window's background beside it. Its pointer handlers are not called.
    void SetFitted(bool Fitted);
    bool Fitted() const { return fitted_; }
    // Where a part of the surface (logical pixels) shows, in the control's
    // pixels.
    QRect OnControl(const QRect& Surface) const;

    // A click is a left press and release both on this control.
    void SetOnClick(TNotifyEvent Handler) { onClick_ = std::move(Handler); }
    // Setting a handler makes the control see the pointer without a button held.
    void SetOnMouseMove(TMouseMoveEvent Handler);
    bool HasMouseMoveHandler() const { return bool(onMouseMove_); }
    // A right click (or the menu key) over the control asks for its menu.
    void SetOnContextPopup(TContextPopupEvent Handler) { onContextPopup_ = std::move(Handler); }

protected:
    bool event(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    QSize LogicalSurfaceSize() const;
    void UpdateOpaquePaint();
    // Shows the control where its window's stage puts its design geometry.
    void Place();
    // A part of the surface (logical pixels) in the control's pixels.
    QRect ToWidget(const QRect& Surface) const;
    // Where a fitted control shows its surface, in its own pixels.
    QRect FittedPicture() const;
    // A control that covers its window paints, where Dirty asks, what lies
    // beside the design: the picture's outer band of marginPattern_ design
    // pixels repeated outwards.
    void PaintMargins(QPainter& P, const QRect& Picture, const QRegion& Dirty);

    QImage surface_;
    std::unique_ptr<TCanvas> canvas_;
    TNotifyEvent onClick_;
    TMouseMoveEvent onMouseMove_;
    TContextPopupEvent onContextPopup_;
    bool alignClient_ = false;
    bool fitted_ = false;
    bool pressed_ = false;
    QRect design_;
    int32_t marginPattern_ = 1;
};
