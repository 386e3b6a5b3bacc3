#include "platform/chart.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MARGIN = 6;

} // namespace

TChart::TChart(QWidget* Parent) : QWidget(Parent)
{
    setMinimumHeight(100);
    setCursor(Qt::PointingHandCursor);
}

void TChart::SetPoints(std::vector<int32_t> Values)
{
    points_ = std::move(Values);
    percent_.assign(points_.size(), std::nullopt);
    marks_.clear();
    update();
}

void TChart::SetPercent(size_t Turn, double Percent)
{
    if (Turn < percent_.size())
        percent_[Turn] = Percent;
    update();
}

void TChart::Mark(size_t Turn, const QColor& Colour)
{
    marks_.emplace_back(Turn, Colour);
    update();
}

void TChart::SetCurrent(size_t Turn)
{
    current_ = Turn;
    update();
}

double TChart::XOf(size_t Turn) const
{
    const size_t Last = std::max<size_t>(points_.size(), 2) - 1;
    return MARGIN + double(width() - 2 * MARGIN) * double(Turn) / double(Last);
}

void TChart::paintEvent(QPaintEvent*)
{
    QPainter P(this);
    P.setRenderHint(QPainter::Antialiasing);
    P.fillRect(rect(), palette().color(QPalette::Base));
    const double Top = MARGIN, Bottom = height() - MARGIN, Middle = (Top + Bottom) / 2;
    // The lead's axis is symmetric about zero, as far as the largest lead.
    int32_t Most = 100;
    for (const int32_t V : points_)
        Most = std::max(Most, std::abs(V));
    const auto YPoints = [&](double V) { return Middle - (Bottom - Top) / 2 * V / Most; };
    const auto YPercent = [&](double V) { return Bottom - (Bottom - Top) * V / 100; };
    P.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
    P.drawLine(QPointF(MARGIN, Middle), QPointF(width() - MARGIN, Middle));
    QPainterPath Lead, Chance;
    bool ChanceOn = false;
    for (size_t K = 0; K < points_.size(); ++K) {
        const QPointF At(XOf(K), YPoints(points_[K]));
        K == 0 ? Lead.moveTo(At) : Lead.lineTo(At);
        if (percent_[K]) {
            const QPointF C(XOf(K), YPercent(*percent_[K]));
            ChanceOn ? Chance.lineTo(C) : Chance.moveTo(C);
            ChanceOn = true;
        } else {
            ChanceOn = false;
        }
    }
    P.setPen(QPen(palette().color(QPalette::Text), 2));
    P.drawPath(Lead);
    P.setPen(QPen(QColor(40, 120, 220), 1.5));
    P.drawPath(Chance);
    for (const auto& [Turn, Colour] : marks_) {
        P.setPen(Qt::NoPen);
        P.setBrush(Colour);
        const double Y = Turn < percent_.size() && percent_[Turn] ? YPercent(*percent_[Turn]) : Middle;
        P.drawEllipse(QPointF(XOf(Turn), Y), 4, 4);
    }
    P.setPen(QPen(palette().color(QPalette::Highlight), 2));
    P.drawLine(QPointF(XOf(current_), Top), QPointF(XOf(current_), Bottom));
}

void TChart::mousePressEvent(QMouseEvent* Event)
{
    if (points_.empty() || !onPick_)
        return;
    const size_t Last = points_.size() - 1;
    const double At = (Event->position().x() - MARGIN) / std::max(1.0, double(width() - 2 * MARGIN)) * double(Last);
    onPick_(size_t(std::clamp(std::lround(At), 0L, long(Last))));
}
