// The text label.
#pragma once

#include <QLabel>

// A text label with no background of its own that takes the size of its
// caption, growing to the right. Its place and size are in the units of its
// window's design (see platform/stage.h); it is shown scaled as its window
// is, its text drawn at the scaled size.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* Parent = nullptr);
    // In design units (the layout sets it so).
    void setGeometry(const QRect& Design);
    QRect DesignGeometry() const { return design_; }

    QString Caption() const { return text(); }
    void SetCaption(const QString& Caption);

    // Layout setters. A negative font height is the height of the characters
    // in pixels.
    void setCaption(const QString& Caption) { SetCaption(Caption); }
    void setFontName(const QString& Name);
    void setFontHeight(int Height);
    void setFontColor(const QColor& Color);
    void setFontVariablePitch(bool Variable);
    void setFontDraftQuality(bool Draft);
    // Kept for the layout's sake: text is Unicode, so the character set does
    // not change what is shown.
    void setFontCharset(const QString& Charset) { charset_ = Charset; }

    int FontHeight() const { return fontHeight_; }
    QColor FontColor() const;
    bool FontDraftQuality() const { return draft_; }
    QString FontCharset() const { return charset_; }

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    void ApplyFont(const QFont& Font);
    // Takes the caption's size, and shows the label where the stage puts it.
    void Fit();

    int fontHeight_ = 0;
    QRect design_;
    bool draft_ = false;
    QString charset_;
};
