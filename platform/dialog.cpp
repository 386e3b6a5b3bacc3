#include "platform/dialog.h"

#include <QGridLayout>

#include <algorithm>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

TDialog::TDialog(QWidget* Owner, const QString& Caption) : QDialog(Owner)
{
    setWindowTitle(Caption);
    auto* Outer = new QVBoxLayout(this);
    // What does not fit the screen scrolls; the buttons stay in sight.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* Content = new QWidget(scroll_);
    column_ = new QVBoxLayout(Content);
    // Clear of the scroll bar beside it.
    column_->setContentsMargins(0, 0, style()->pixelMetric(QStyle::PM_LayoutRightMargin), 0);
    column_->addStretch(1);
    scroll_->setWidget(Content);
    Outer->addWidget(scroll_);
    buttons_ = new QHBoxLayout();
    buttons_->addStretch(1);
    Outer->addLayout(buttons_);
}

QLabel* TDialog::AddText(const QString& Text)
{
    auto* Label = new QLabel(Text, this);
    Label->setTextFormat(Text.startsWith(QLatin1Char('<')) ? Qt::RichText : Qt::PlainText);
    Label->setWordWrap(true);
    // Before the closing stretch.
    column_->insertWidget(column_->count() - 1, Label);
    return Label;
}

QLabel* TDialog::AddLinks(const QString& Text, std::function<void(const QString&)> OnLink)
{
    QLabel* Label = AddText(Text);
    Label->setTextFormat(Qt::RichText);
    Label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(Label, &QLabel::linkActivated, this, [OnLink = std::move(OnLink)](const QString& Target) { OnLink(Target); });
    return Label;
}

void TDialog::AddControl(QWidget* Control)
{
    Control->setParent(this);
    column_->insertWidget(column_->count() - 1, Control);
}

int32_t TDialog::AddTable()
{
    auto* Grid = new QGridLayout();
    Grid->setHorizontalSpacing(12);
    column_->insertLayout(column_->count() - 1, Grid);
    tables_.push_back(Grid);
    return int32_t(tables_.size()) - 1;
}

QLabel* TDialog::Cell(int32_t Table, int32_t Row, int32_t Column)
{
    QGridLayout* Grid = tables_.at(size_t(Table));
    if (QLayoutItem* Item = Grid->itemAtPosition(Row, Column))
        if (auto* Label = qobject_cast<QLabel*>(Item->widget()))
            return Label;
    auto* Label = new QLabel(this);
    Grid->addWidget(Label, Row, Column);
    return Label;
}

void TDialog::SetCell(int32_t Table, int32_t Row, int32_t Column, const QString& Text, bool Number)
{
    QLabel* Label = Cell(Table, Row, Column);
    Label->setTextFormat(Text.startsWith(QLatin1Char('<')) ? Qt::RichText : Qt::PlainText);
    Label->setText(Text);
    Label->setAlignment((Number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TDialog::SetPicture(int32_t Table, int32_t Row, int32_t Column, const QImage& Picture)
{
    // The pixmap keeps the picture's density, so the label draws it at its
    // logical size.
    Cell(Table, Row, Column)->setPixmap(QPixmap::fromImage(Picture));
}

QPushButton* TDialog::AddButton(const QString& Caption, TNotifyEvent OnClick, const QKeySequence& Key)
{
    auto* Button = new QPushButton(Caption, this);
    Button->setAutoDefault(false);
    if (!Key.isEmpty())
        Button->setShortcut(Key);
    connect(Button, &QPushButton::clicked, this, [this, OnClick = std::move(OnClick)] {
        if (OnClick)
            OnClick(this);
    });
    buttons_->addWidget(Button);
    return Button;
}

void TDialog::keyPressEvent(QKeyEvent* Event)
{
    // Esc and Enter are the dialog's own (its close and default buttons).
    if (onKeyDown_ && Event->key() != Qt::Key_Escape && Event->key() != Qt::Key_Return && Event->key() != Qt::Key_Enter) {
        onKeyDown_(this, Event->key(), Event->modifiers());
        return;
    }
    QDialog::keyPressEvent(Event);
}

void TDialog::done(int Result)
{
    if (onClose_)
        onClose_(this);
    QDialog::done(Result);
}


void TDialog::AddCloseButton(const QString& Caption)
{
    auto* Button = new QPushButton(Caption, this);
    Button->setDefault(true);
    connect(Button, &QPushButton::clicked, this, &QDialog::reject);
    buttons_->addWidget(Button);
}

void TDialog::ShowOver()
{
    if (!sized_) {
        // Once, and the same at every showing: as large as the content, as
        // far as the screen has room. Wrapped text is as high as its width
        // makes it, so the width comes first.
        sized_ = true;
        QWidget* Content = scroll_->widget();
        const QRect Free = (parentWidget() ? parentWidget()->screen() : screen())->availableGeometry();
        const int Bar = scroll_->verticalScrollBar()->sizeHint().width();
        const int Width = std::min(Content->sizeHint().width(), Free.width() * 9 / 10 - Bar);
        const int Height = Content->layout()->hasHeightForWidth() ? Content->layout()->heightForWidth(Width)
                                                                  : Content->sizeHint().height();
        const int Chrome = sizeHint().height() - scroll_->sizeHint().height();
        scroll_->setFixedSize(Width + Bar, std::min(Height, Free.height() * 8 / 10 - Chrome));
        adjustSize();
    }
    // From the top, whatever was read last time.
    scroll_->verticalScrollBar()->setValue(0);
    show();
    raise();
    activateWindow();
}
