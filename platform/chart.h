// The chart: two lines over the turns of a game, one against the left axis
// (in points, round zero) and one against the right (0 ... 100 %), with
// marked turns and the turn on view; a click picks a turn.
#pragma once

#include "platform/events.h"

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TChart : public QWidget {
public:
    explicit TChart(QWidget* Parent = nullptr);

    // The points line, a value a turn; the per cent line, a value or none
    // (not yet known) a turn.
    void SetPoints(std::vector<int32_t> Values);
    // Nothing to show, and nothing held.
    void Clear();
    void SetPercent(size_t Turn, double Percent);
    // Turn is marked in Colour.
    void Mark(size_t Turn, const QColor& Colour);
    void SetCurrent(size_t Turn);
    // A click on the chart picks the turn under the pointer.
    void SetOnPick(std::function<void(size_t Turn)> Handler) { onPick_ = std::move(Handler); }
    // What each line is, said in a legend over the chart.
    void SetLegend(const QString& Points, const QString& Percent);
    // The pointer over a turn shows Describe's words for it.
    void SetDescribe(std::function<QString(size_t Turn)> Describe) { describe_ = std::move(Describe); }

    QSize sizeHint() const override { return {640, 150}; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    double XOf(size_t Turn) const;
    // The turn under X, if any.
    std::optional<size_t> TurnAt(double X) const;
    // Repainted soon, at most every REDRAW_MS while the figures stream in.
    void Soon();

    std::vector<int32_t> points_;
    // NaN where not yet known.
    std::vector<float> percent_;
    std::vector<std::pair<size_t, QColor>> marks_;
    size_t current_ = 0;
    class QTimer* soon_;
    std::function<void(size_t)> onPick_;
    std::function<QString(size_t)> describe_;
    QString legend_[2];
};
