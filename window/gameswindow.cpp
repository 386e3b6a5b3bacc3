#include "window/gameswindow.h"

#include "window/recorder.h"
#include "window/reviewtext.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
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

// How often the list grows while it is read.
constexpr qint64 LIST_EVERY_MS = 150;

} // namespace

TGamesWindow::TGamesWindow(QWidget* Owner, std::function<void(const TRecord&)> Open)
    : TDialog(Owner, Tr(QT_TRANSLATE_NOOP("Games", "Záznamy hier"))), open_(std::move(Open)),
      reader_(new TBackgroundWork(this))
{
    list_ = AddLinks(QString(), [this](const QString& Target) { OpenEntry(size_t(Target.toULongLong())); });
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
    reading_ = true;
    Show();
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
            Show();
        });
}

void TGamesWindow::Add(std::vector<TEntry> More)
{
    for (TEntry& E : More)
        entries_.push_back(std::move(E));
    Show();
}

void TGamesWindow::Show()
{
    QString Html;
    for (size_t K = 0; K < entries_.size(); ++K) {
        const TEntry& E = entries_[K];
        if (E.Readable)
            Html += QStringLiteral("<p><a href=\"%1\">%2</a></p>").arg(K).arg(E.Text.toHtmlEscaped());
        else
            Html += QStringLiteral("<p>%1</p>").arg(E.Text.toHtmlEscaped());
    }
    if (reading_)
        Html += QStringLiteral("<p>%1</p>").arg(Tr(QT_TRANSLATE_NOOP("Games", "Načítava sa…")).toHtmlEscaped());
    else if (entries_.empty())
        Html = Tr(QT_TRANSLATE_NOOP("Games", "Zatiaľ sa nehrala žiadna hra."));
    list_->setText(Html);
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
        Show();
        return;
    }
    open_(*R);
}
