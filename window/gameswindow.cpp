#include "window/gameswindow.h"

#include "window/recorder.h"
#include "window/reviewtext.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>

namespace {

QString Tr(const char* Text)
{
    return QCoreApplication::translate("Games", Text);
}

// A record that cannot be read: when it was played, and why, in short.
QString UnreadableText(const QString& File, const TRecorder::TUnread& Why)
{
    return Tr(QT_TRANSLATE_NOOP("Games", "%1: nedá sa prečítať (%2)")).arg(KeptWhen(File), UnreadText(Why));
}

// A click or Enter opens the game: Enter only that (the window's own button
// would take it too), and a click not a second time as the activation that
// a style activating on a single click sends with it.
class TGamesList : public QListWidget {
public:
    TGamesList(QWidget* Parent, std::function<void(int Row)> Open) : QListWidget(Parent), open_(std::move(Open))
    {
        QObject::connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* Item) { open_(row(Item)); });
    }

protected:
    void keyPressEvent(QKeyEvent* Event) override
    {
        if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) && currentItem()) {
            open_(currentRow());
            Event->accept();
            return;
        }
        QListWidget::keyPressEvent(Event);
    }

private:
    std::function<void(int Row)> open_;
};

// How often the list grows while it is read.
constexpr qint64 LIST_EVERY_MS = 150;

} // namespace

TGamesWindow::TGamesWindow(QWidget* Owner, std::function<void(const TRecord&)> Open)
    : TDialog(Owner, Tr(QT_TRANSLATE_NOOP("Games", "Záznamy hier"))), open_(std::move(Open)),
      reader_(new TBackgroundWork(this))
{
    list_ = new TGamesList(this, [this](int Row) { OpenEntry(size_t(Row)); });
    list_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Games", "Záznamy hier")));
    list_->setWordWrap(true);
    list_->setUniformItemSizes(true);
    list_->setMinimumWidth(list_->fontMetrics().averageCharWidth() * 60);
    AddControl(list_);
    state_ = AddText(QString());
    AddCloseButton(Tr(QT_TRANSLATE_NOOP("Games", "Zavrieť")));
}

TGamesWindow::~TGamesWindow()
{
    if (stop_)
        *stop_ = true;
    reader_->Stop();
}

void TGamesWindow::Refresh()
{
    if (stop_)
        *stop_ = true;
    reader_->Stop();
    entries_.clear();
    list_->clear();
    reading_ = true;
    ShowState();
    auto Stop = stop_ = std::make_shared<std::atomic<bool>>(false);
    const QStringList Files = TRecorder::KeptFiles();
    QPointer<TGamesWindow> Self(this);
    reader_->Start(
        [Files, Stop, Self] {
            std::vector<TEntry> Batch;
            QElapsedTimer Since;
            Since.start();
            const auto Hand = [&] {
                // Stopped first when the window goes: it is there to take it.
                QMetaObject::invokeMethod(Self.data(), [Self, Stop, More = std::move(Batch)]() mutable {
                    if (Self && !*Stop)
                        Self->Add(std::move(More));
                });
                Batch.clear();
                Since.restart();
            };
            for (const QString& File : Files) {
                if (*Stop)
                    return;
                TRecorder::TUnread Why;
                if (const std::optional<TRecordSummary> S = TRecorder::SummaryOfFile(File, Why)) {
                    // A game of no turn is none to look back on.
                    if (S->Turns > 0)
                        Batch.push_back({File, SummaryText(*S), true});
                } else {
                    Batch.push_back({File, UnreadableText(File, Why), false});
                }
                if (!Batch.empty() && Since.elapsed() >= LIST_EVERY_MS)
                    Hand();
            }
            if (!Batch.empty())
                Hand();
        },
        [this] {
            reading_ = false;
            ShowState();
        });
}

void TGamesWindow::Add(std::vector<TEntry> More)
{
    for (TEntry& E : More) {
        entries_.push_back(std::move(E));
        list_->addItem(QString());
        ShowEntry(entries_.size() - 1);
    }
    // The first game is where the keys begin.
    if (list_->currentRow() < 0 && list_->count() > 0)
        list_->setCurrentRow(0);
}

void TGamesWindow::ShowEntry(size_t K)
{
    QListWidgetItem* Item = list_->item(int(K));
    Item->setText(entries_[K].Text);
    // One that cannot be read is told and passed over, never opened.
    Item->setFlags(entries_[K].Readable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
    Item->setForeground(entries_[K].Readable ? palette().text() : palette().placeholderText());
}

void TGamesWindow::ShowState()
{
    if (reading_)
        state_->setText(Tr(QT_TRANSLATE_NOOP("Games", "Načítava sa…")));
    else if (entries_.empty())
        state_->setText(Tr(QT_TRANSLATE_NOOP("Games", "Zatiaľ sa nehrala žiadna hra.")));
    state_->setVisible(reading_ || entries_.empty());
    list_->setVisible(!entries_.empty() || reading_);
}

void TGamesWindow::OpenEntry(size_t K)
{
    if (K >= entries_.size() || !entries_[K].Readable)
        return;
    TRecorder::TUnread Why;
    const std::optional<TRecord> R = TRecorder::ReadFile(entries_[K].File, Why);
    if (!R) {
        // Its turns are not what its header promised.
        entries_[K].Text = UnreadableText(entries_[K].File, Why);
        entries_[K].Readable = false;
        ShowEntry(K);
        return;
    }
    open_(*R);
}
