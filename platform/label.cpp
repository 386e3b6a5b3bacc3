#include "platform/label.h"

#include "platform/stage.h"

#include <QEvent>
#include <QPainter>

#include <cmath>
#include <cstdlib>

TLabel::TLabel(QWidget* Parent) : QLabel(Parent)
{
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
}

void TLabel::setGeometry(const QRect& Design)
{
    design_ = Design;
    QWidget::setGeometry(TStage::Of(this).ToWindow(design_));
}

void TLabel::Fit()
{
    design_.setSize(sizeHint());
    const TStage Stage = TStage::Of(this);
    // Grown to the right; at a scale, as large as its scaled text.
    const QPointF Corner = Stage.ToWindow(QPointF(design_.topLeft()));
    QWidget::setGeometry(QRect(QPoint(int(std::lround(Corner.x())), int(std::lround(Corner.y()))),
                               QSize(int(std::ceil(design_.width() * Stage.Scale)),
                                     int(std::ceil(design_.height() * Stage.Scale)))));
}

void TLabel::SetCaption(const QString& Caption)
{
    setText(Caption);
    Fit();
}

void TLabel::ApplyFont(const QFont& Font)
{
    setFont(Font);
    // The layout sets the caption after the font; sizing before that would
    // only resolve fonts nobody sees.
    if (!text().isEmpty())
        Fit();
}

bool TLabel::event(QEvent* Event)
{
    if (Event->type() == TStage::Changed) {
        Fit();
        update();
        return true;
    }
    return QLabel::event(Event);
}

void TLabel::paintEvent(QPaintEvent* Event)
{
    const double Scale = TStage::Of(this).Scale;
    if (Scale == 1) {
        QLabel::paintEvent(Event);
        return;
    }
    // The text itself drawn at the scale, not a picture of it enlarged.
    QPainter P(this);
    P.setRenderHint(QPainter::TextAntialiasing);
    P.scale(Scale, Scale);
    P.setFont(font());
    P.setPen(palette().color(QPalette::WindowText));
    P.drawText(QRect(QPoint(0, 0), design_.size()), int(alignment()), text());
}

void TLabel::setFontName(const QString& Name)
{
    QFont F = font();
    F.setFamily(Name);
    ApplyFont(F);
}

void TLabel::setFontHeight(int Height)
{
    // Label captions are short and single-line, so the character height is
    // all that matters; a cell height (positive) is taken the same way.
    fontHeight_ = Height;
    QFont F = font();
    F.setPixelSize(std::max(1, std::abs(Height)));
    ApplyFont(F);
}

void TLabel::setFontColor(const QColor& Color)
{
    QPalette P = palette();
    P.setColor(QPalette::WindowText, Color);
    setPalette(P);
}

QColor TLabel::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TLabel::setFontVariablePitch(bool Variable)
{
    QFont F = font();
    F.setFixedPitch(!Variable);
    F.setStyleHint(Variable ? QFont::Serif : QFont::TypeWriter);
    ApplyFont(F);
}

void TLabel::setFontDraftQuality(bool Draft)
{
    draft_ = Draft;
    QFont F = font();
    F.setStyleStrategy(Draft ? QFont::PreferMatch : QFont::PreferDefault);
    ApplyFont(F);
}
