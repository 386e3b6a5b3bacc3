/*
 * Draws a line of points and a line of per cents over one shared row of turns, and turns the
 * pointer's position back into a turn. The setters for what is drawn only store it and ask for a
 * repaint; paintEvent then builds the whole picture afresh from that state. SetPoints comes first,
 * since it sizes the per cent line and drops the marks; SetPercent and Mark then fill in figures
 * as they arrive, sharing one delayed repaint. XOf and TurnAt are each other's inverse, so a
 * change to one needs the same change in the other.
 */
#include "platform/chart.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int MARGIN = 6;
// While the figures stream in, the chart is drawn anew at most this often.
constexpr int REDRAW_MS = 100;

} // namespace

TChart::TChart(QWidget* Parent) : QWidget(Parent), soon_(new QTimer(this))
{
    setMinimumHeight(100);
    setCursor(Qt::PointingHandCursor);
    // Hovering tells a turn's figures; nothing runs while the pointer is
    // elsewhere.
    setMouseTracking(true);
    // One repaint for each start, so the timer rests once the figures stop coming.
    soon_->setSingleShot(true);
    soon_->setInterval(REDRAW_MS);
    connect(soon_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void TChart::Clear()
{
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<int32_t>().swap(points_);
    std::vector<float>().swap(percent_);
    std::vector<std::pair<size_t, QColor>>().swap(marks_);
    soon_->stop();
    update();
}

void TChart::Soon()
{
    // A timer already running is left alone: starting it again would push the repaint back with
    // each figure, and a steady stream could hold it off for as long as it lasted.
    if (!soon_->isActive())
        soon_->start();
}

void TChart::SetPoints(std::vector<int32_t> Values)
{
    points_ = std::move(Values);
    // Kept as long as points_, which lets paintEvent index both with the same turn.
    percent_.assign(points_.size(), std::numeric_limits<float>::quiet_NaN());
    marks_.clear();
    update();
}

void TChart::SetPercent(size_t Turn, double Percent)
{
    // A figure for a turn outside the present line is dropped.
    if (Turn < percent_.size())
        percent_[Turn] = float(Percent);
    Soon();
}

void TChart::Mark(size_t Turn, const QColor& Colour)
{
    marks_.emplace_back(Turn, Colour);
    Soon();
}

void TChart::SetCurrent(size_t Turn)
{
    current_ = Turn;
    update();
}

double TChart::XOf(size_t Turn) const
{
    // Counting at least two points keeps the divisor from being zero. In a chart 640 wide with 5
    // points, turn 2 lies at 6 + 628 * 2 / 4 = 320.
    const size_t Last = std::max<size_t>(points_.size(), 2) - 1;
    return MARGIN + double(width() - 2 * MARGIN) * double(Turn) / double(Last);
}

void TChart::SetLegend(const QString& Points, const QString& Percent)
{
    legend_[0] = Points;
    legend_[1] = Percent;
    update();
}

std::optional<size_t> TChart::TurnAt(double X) const
{
    if (points_.empty())
        return std::nullopt;
    const size_t Last = points_.size() - 1;
    const double At = (X - MARGIN) / std::max(1.0, double(width() - 2 * MARGIN)) * double(Last);
    // Rounds to the nearest turn, and the margins count as the first or last one. With 640 pixels
    // and 5 points, X = 400 gives 394 / 628 * 4 = 2.51, so turn 3.
    return size_t(std::clamp(std::lround(At), 0L, long(Last)));
}

void TChart::paintEvent(QPaintEvent*)
{
    QPainter P(this);
    P.setRenderHint(QPainter::Antialiasing);
    P.fillRect(rect(), palette().color(QPalette::Base));
    const double Top = MARGIN, Bottom = height() - MARGIN, Middle = (Top + Bottom) / 2;
    // The lead's axis is symmetric about zero, as far as the largest lead.
    int32_t Most = 100;
    // Starting from 100 keeps small leads looking small and the divisor in YPoints above zero.
    // Leads of 40 and -250 give an axis from -250 to 250.
    for (const int32_t V : points_)
        Most = std::max(Most, std::abs(V));
    const auto YPoints = [&](double V) { return Middle - (Bottom - Top) / 2 * V / Most; };
    const auto YPercent = [&](double V) { return Bottom - (Bottom - Top) * V / 100; };
    P.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
    P.drawLine(QPointF(MARGIN, Middle), QPointF(width() - MARGIN, Middle));
    QPainterPath Lead, Chance;
    bool ChanceOn = false;
    // At most one point a pixel column: a column over many turns draws the
    // lead's least and greatest there, and the chance last known there.
    const double Columns = std::max(1.0, double(width() - 2 * MARGIN));
    // 2000 turns over 628 columns make steps of 3; with fewer turns than columns the step stays 1.
    const size_t Step = std::max<size_t>(1, size_t(double(points_.size()) / Columns));
    for (size_t From = 0; From < points_.size(); From += Step) {
        const size_t To = std::min(points_.size(), From + Step);
        int32_t Low = points_[From], High = points_[From];
        std::optional<double> Known;
        for (size_t K = From; K < To; ++K) {
            Low = std::min(Low, points_[K]);
            High = std::max(High, points_[K]);
            if (!std::isnan(percent_[K]))
                Known = percent_[K];
        }
        const double X = XOf(From);
        From == 0 ? Lead.moveTo(X, YPoints(points_[From])) : Lead.lineTo(X, YPoints(points_[From]));
        // The upright stroke from least to greatest keeps a short peak visible that the step's
        // first value alone would miss.
        if (Step > 1) {
            Lead.lineTo(X, YPoints(Low));
            Lead.lineTo(X, YPoints(High));
        }
        if (Known) {
            const QPointF C(X, YPercent(*Known));
            ChanceOn ? Chance.lineTo(C) : Chance.moveTo(C);
            ChanceOn = true;
        } else {
            // A step with no known figure breaks the line, and the next known one starts a new
            // piece instead of bridging the gap.
            ChanceOn = false;
        }
    }
    P.setPen(QPen(palette().color(QPalette::Text), 2));
    P.drawPath(Lead);
    P.setPen(QPen(QColor(40, 120, 220), 1.5));
    P.drawPath(Chance);
    // One mark a pixel column at most.
    std::vector<bool> Marked(size_t(Columns) + 2, false);
    for (const auto& [Turn, Colour] : marks_) {
        // The bounds matter because Mark takes any turn, even one past the line's end.
        const size_t Column = std::min(Marked.size() - 1, size_t(std::max(0.0, XOf(Turn) - MARGIN)));
        // The mark added first keeps the column.
        if (Marked[Column])
            continue;
        Marked[Column] = true;
        P.setPen(Qt::NoPen);
        P.setBrush(Colour);
        // The dot sits on the chance line where that is known, otherwise on the zero line.
        const double Y = Turn < percent_.size() && !std::isnan(percent_[Turn]) ? YPercent(percent_[Turn]) : Middle;
        P.drawEllipse(QPointF(XOf(Turn), Y), 4, 4);
    }
    P.setPen(QPen(palette().color(QPalette::Highlight), 2));
    P.drawLine(QPointF(XOf(current_), Top), QPointF(XOf(current_), Bottom));
    // The axes' ends, the lead's at the left and the chance's at the right,
    // and the legend; each on the chart's own ground, so that it reads over
    // the lines.
    const QFontMetrics Metrics(font());
    // X and Y name the edge that Align asks for: the box's right side or bottom, else its left
    // side or top. It leaves its own colour in the painter's pen, so the legend sets the pen anew
    // for each line.
    const auto Label = [&](const QString& Text, double X, double Y, Qt::Alignment Align, const QColor& Colour) {
        QRectF Box(0, 0, Metrics.horizontalAdvance(Text) + 4, Metrics.height());
        Box.moveTop(Align & Qt::AlignBottom ? Y - Box.height() : Y);
        Box.moveLeft(Align & Qt::AlignRight ? X - Box.width() : X);
        P.fillRect(Box, palette().color(QPalette::Base));
        P.setPen(Colour);
        P.drawText(Box, Qt::AlignCenter, Text);
    };
    const QColor Ink = palette().color(QPalette::Text), Blue(40, 120, 220);
    Label(QStringLiteral("+%1").arg(Most), MARGIN, Top, Qt::AlignLeft | Qt::AlignTop, Ink);
    Label(QStringLiteral("0"), MARGIN, Middle - Metrics.height() / 2.0, Qt::AlignLeft | Qt::AlignTop, Ink);
    Label(QStringLiteral("\u2212%1").arg(Most), MARGIN, Bottom, Qt::AlignLeft | Qt::AlignBottom, Ink);
    Label(QStringLiteral("100 %"), width() - MARGIN, Top, Qt::AlignRight | Qt::AlignTop, Blue);
    Label(QStringLiteral("0 %"), width() - MARGIN, Bottom, Qt::AlignRight | Qt::AlignBottom, Blue);
    if (!legend_[0].isEmpty()) {
        const double Width = Metrics.horizontalAdvance(legend_[0]) + Metrics.horizontalAdvance(legend_[1]) + 60;
        double X = (width() - Width) / 2;
        const double Y = Top + Metrics.height() / 2.0;
        for (int K = 0; K < 2; ++K) {
            P.setPen(K == 0 ? QPen(Ink, 2) : QPen(Blue, 1.5));
            P.drawLine(QPointF(X, Y), QPointF(X + 16, Y));
            Label(legend_[K], X + 18, Top, Qt::AlignLeft | Qt::AlignTop, K == 0 ? Ink : Blue);
            X += 18 + Metrics.horizontalAdvance(legend_[K]) + 24;
        }
    }
}

void TChart::mouseMoveEvent(QMouseEvent* Event)
{
    const std::optional<size_t> Turn = TurnAt(Event->position().x());
    // Both checks are needed: an empty chart has no turn, and calling an unset function would
    // throw.
    if (Turn && describe_)
        QToolTip::showText(Event->globalPosition().toPoint(), describe_(*Turn), this);
}

void TChart::mousePressEvent(QMouseEvent* Event)
{
    const std::optional<size_t> Turn = TurnAt(Event->position().x());
    if (Turn && onPick_)
        onPick_(*Turn);
}
