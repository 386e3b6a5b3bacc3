#include "window/gameswindow.h"

#include "window/recorder.h"
#include "window/reviewtext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>

namespace {

QString Tr(const char* Text)
{
    return QCoreApplication::translate("Games", Text);
}

// When the game began, as the desktop writes dates.
QString When(const TRecord& R)
{
    const QDateTime At = QDateTime::fromString(QString::fromStdString(R.Date), Qt::ISODate);
    return At.isValid() ? DateText(At) : QString::fromStdString(R.Date);
}

} // namespace

TGamesWindow::TGamesWindow(QWidget* Owner, std::function<void(const TRecord&)> Open)
    : TDialog(Owner, Tr(QT_TRANSLATE_NOOP("Games", "Záznamy hier"))), open_(std::move(Open))
{
    list_ = AddLinks(QString(), [this](const QString& Target) {
        const size_t K = Target.toULongLong();
        if (K < games_.size())
            open_(games_[K]);
    });
    AddCloseButton(Tr(QT_TRANSLATE_NOOP("Games", "Zavrieť")));
}

void TGamesWindow::Refresh()
{
    games_.clear();
    QString Html;
    for (const QString& File : TRecorder::KeptFiles()) {
        TRecorder::TUnread Why;
        const std::optional<TRecord> R = TRecorder::ReadFile(File, Why);
        if (!R) {
            Html += QStringLiteral("<p>%1</p>").arg(Tr(QT_TRANSLATE_NOOP("Games", "%1: nedá sa prečítať (%2)"))
                                                        .arg(KeptWhen(File), UnreadText(Why))
                                                        .toHtmlEscaped());
            continue;
        }
        Html += QStringLiteral("<p><a href=\"%1\">%2</a> — %3</p>")
                    .arg(games_.size())
                    .arg(When(*R).toHtmlEscaped(),
                         QCoreApplication::translate("Review", "%1 proti %2; %3.")
                             .arg(SideText(*R, 0), SideText(*R, 1), OutcomeText(*R))
                             .toHtmlEscaped());
        games_.push_back(*R);
    }
    if (games_.empty() && Html.isEmpty())
        Html = Tr(QT_TRANSLATE_NOOP("Games", "Zatiaľ sa nehrala žiadna hra."));
    list_->setText(Html);
}
