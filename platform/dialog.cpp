#include "platform/dialog.h"

#include "platform/accessible.h"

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
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace {

// A window of more content shows at least this much of it, at its least.
constexpr int MIN_SHOWN = 240;

} // namespace

TDialog::TDialog(QWidget* Owner, const QString& Caption) : QDialog(Owner)
{
    setWindowTitle(Caption);
    auto* Outer = new QVBoxLayout(this);
    // What does not fit the screen scrolls; the buttons stay in sight.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    // It takes the focus to scroll by the keys; a reader names it as the window.
    scroll_->setAccessibleName(Caption);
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

void TDialog::AddControl(QWidget* Control, int Grow)
{
    Control->setParent(this);
    // One of a fixed size stays in the middle of a window grown wider.
    const bool Fixed = Control->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed
                       || Control->minimumWidth() == Control->maximumWidth();
    column_->insertWidget(column_->count() - 1, Control, Grow, Fixed ? Qt::AlignHCenter : Qt::Alignment());
    // The height to spare goes to the controls that grow, none below them.
    if (Grow > 0)
        column_->setStretch(column_->count() - 1, 0);
}

int32_t TDialog::AddTable()
{
    auto* Box = new QWidget(this);
    auto* Grid = new QGridLayout(Box);
    Grid->setContentsMargins(0, 0, 0, 0);
    Grid->setHorizontalSpacing(12);
    column_->insertWidget(column_->count() - 1, Box);
    tables_.push_back(Grid);
    // A reader meets it as a table: each cell's text, or its picture's name.
    const auto CellAt = [Grid](int32_t Row, int32_t Column) -> QLabel* {
        QLayoutItem* Item = Grid->itemAtPosition(Row, Column);
        return Item ? qobject_cast<QLabel*>(Item->widget()) : nullptr;
    };
    ShowAsTable(Box, {[Grid] { return int32_t(Grid->rowCount()); }, [Grid] { return int32_t(Grid->columnCount()); },
                      [CellAt](int32_t Row, int32_t Column) {
                          const QLabel* Label = CellAt(Row, Column);
                          if (!Label)
                              return QString();
                          if (!Label->accessibleName().isEmpty())
                              return Label->accessibleName();
                          return Label->textFormat() == Qt::RichText
                                     ? QTextDocumentFragment::fromHtml(Label->text()).toPlainText()
                                     : Label->text();
                      },
                      [CellAt, Box](int32_t Row, int32_t Column) {
                          const QLabel* Label = CellAt(Row, Column);
                          return Label ? QRect(Label->mapTo(Box->window(), QPoint(0, 0)), Label->size()) : QRect();
                      },
                      nullptr, nullptr});
    return int32_t(tables_.size()) - 1;
}

QLabel* TDialog::Cell(int32_t Table, int32_t Row, int32_t Column)
{
    QGridLayout* Grid = tables_.at(size_t(Table));
    if (QLayoutItem* Item = Grid->itemAtPosition(Row, Column))
        if (auto* Label = qobject_cast<QLabel*>(Item->widget()))
            return Label;
    auto* Label = new QLabel(Grid->parentWidget());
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

void TDialog::SetPicture(int32_t Table, int32_t Row, int32_t Column, const QImage& Picture, const QString& Name)
{
    // The pixmap keeps the picture's density, so the label draws it at its
    // logical size.
    QLabel* Label = Cell(Table, Row, Column);
    Label->setPixmap(QPixmap::fromImage(Picture));
    Label->setAccessibleName(Name);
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
        const int Shown = std::min(Height, Free.height() * 8 / 10 - Chrome);
        // The content's width at least, and some of its height; the window
        // can grow from there (maximised, say), and the content with it.
        scroll_->setMinimumSize(Width + Bar, std::min(Shown, MIN_SHOWN));
        adjustSize();
        resize(width(), height() - scroll_->height() + Shown);
    }
    // From the top, whatever was read last time.
    scroll_->verticalScrollBar()->setValue(0);
    show();
    raise();
    activateWindow();
}
