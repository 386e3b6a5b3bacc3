#include "platform/label.h"

#include <cstdlib>

TLabel::TLabel(QWidget* Parent) : QLabel(Parent)
{
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
}

void TLabel::SetCaption(const QString& Caption)
{
    setText(Caption);
    resize(sizeHint());
}

void TLabel::ApplyFont(const QFont& Font)
{
    setFont(Font);
    // The layout sets the caption after the font; sizing before that would
    // only resolve fonts nobody sees.
    if (!text().isEmpty())
        resize(sizeHint());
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
