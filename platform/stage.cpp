/*
 * Fits a fixed design into a window of any size and maps positions both ways. Arrange works out
 * one scale and one corner and stores them, with the design size, as dynamic properties of the
 * window. Of reads them back for a widget in that window, and the conversions use that copy, so
 * one kept across a later Arrange is out of date.
 */
#include "platform/stage.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

const QEvent::Type TStage::Changed = QEvent::Type(QEvent::registerEventType());

namespace {

constexpr const char* DESIGN = "kamene.stage.design";
constexpr const char* SCALE = "kamene.stage.scale";
constexpr const char* ORIGIN = "kamene.stage.origin";

} // namespace

TStage TStage::Of(const QWidget* Widget)
{
    TStage S;
    const QWidget* Window = Widget ? Widget->window() : nullptr;
    // Without a stage the defaults stand: scale 1 and origin 0 map a point to itself.
    if (!Window || !Window->property(DESIGN).isValid())
        return S;
    S.Design = Window->property(DESIGN).toSize();
    S.Scale = Window->property(SCALE).toDouble();
    S.Origin = Window->property(ORIGIN).toPointF();
    return S;
}

void TStage::Arrange(QWidget& Window, QSize Design)
{
    const QSize Real = Window.size();
    // A 1000 x 720 window with a 640 x 480 design gives min(1.5625, 1.5) = 1.5 and the corner (20,
    // 0).
    double Scale = std::min(double(Real.width()) / Design.width(), double(Real.height()) / Design.height());
    // Never smaller than the design (the window's minimum size says so too).
    Scale = std::max(Scale, 1.0);
    // Whole pixels at the corner, so that a whole scale copies pixel for pixel.
    const QPointF Origin(std::floor((Real.width() - Scale * Design.width()) / 2),
                         std::floor((Real.height() - Scale * Design.height()) / 2));
    const TStage Before = Of(&Window);
    if (Before.Design == Design && Before.Scale == Scale && Before.Origin == Origin)
        return;
    Window.setProperty(DESIGN, Design);
    Window.setProperty(SCALE, Scale);
    Window.setProperty(ORIGIN, Origin);
    for (QWidget* Control : Window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Delivered at once, after the properties are stored, so a handler that calls Of gets the
        // new stage.
        QEvent Event(Changed);
        QCoreApplication::sendEvent(Control, &Event);
    }
}

QRect TStage::ToWindow(const QRect& D) const
{
    // Both edges rounded, so that controls side by side meet.
    const QPointF A = ToWindow(QPointF(D.topLeft())), B = ToWindow(QPointF(D.x() + D.width(), D.y() + D.height()));
    // QRect counts its second corner as inside, hence the - 1.
    return QRect(QPoint(int(std::lround(A.x())), int(std::lround(A.y()))),
                 QPoint(int(std::lround(B.x())) - 1, int(std::lround(B.y())) - 1));
}

QPointF TStage::ToWindow(QPointF D) const
{
    return Origin + D * Scale;
}

QPoint TStage::ToDesign(QPointF W) const
{
    const QPointF D = (W - Origin) / Scale;
    const int X = int(std::floor(D.x())), Y = int(std::floor(D.y()));
    if (Design.isEmpty())
        return {X, Y};
    return {std::clamp(X, 0, Design.width() - 1), std::clamp(Y, 0, Design.height() - 1)};
}
