// The stage: a window's picture drawn at any size. The window's controls
// keep their places and sizes in the units its layout gives (the design
// size, 640 x 480 for the game); the window shows the whole design scaled
// by the largest factor that fits, centred, and maps drawing and input
// between the two by that one factor.
#pragma once

#include <QEvent>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

class QWidget;

struct TStage {
    // Design size; empty when the window is not a stage.
    QSize Design;
    // Real pixels per design pixel, and where the design's corner stands.
    double Scale = 1;
    QPointF Origin;

    // The stage of the window that Widget lies on.
    static TStage Of(const QWidget* Widget);
    // Lays out Window's stage for its present size; its controls are told.
    static void Arrange(QWidget& Window, QSize Design);
    // Sent to each control of a window whose stage has changed.
    static const QEvent::Type Changed;

    // A rectangle, a point of the design, in the window's pixels.
    QRect ToWindow(const QRect& Design) const;
    QPointF ToWindow(QPointF Design) const;
    // A point of the window in design units; outside the design, the
    // nearest point of its edge.
    QPoint ToDesign(QPointF Window) const;
};
