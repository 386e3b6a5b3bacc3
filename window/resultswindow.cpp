#include "window/resultswindow.h"

#include "platform/messagebox.h"
#include "window/kept.h"

#include <QLabel>

namespace {

const char* const LEVEL_NAMES[3] = {"ľahký", "stredný", "ťažký"};

} // namespace

TResultsWindow::TResultsWindow(QWidget* Owner) : TDialog(Owner, QStringLiteral("Výsledky"))
{
    AddText(QStringLiteral("Vaše hry proti počítaču, na každej úrovni:"));
    table_ = AddTable();
    const QString Heads[5] = {QStringLiteral("Úroveň"), QStringLiteral("Hry"), QStringLiteral("Výhry"),
                              QStringLiteral("Prehry"), QStringLiteral("Úspešnosť")};
    for (int32_t Column = 0; Column < 5; ++Column)
        SetCell(table_, 0, Column, QStringLiteral("<b>%1</b>").arg(Heads[Column]), Column > 0);
    status_ = AddText(QString());
    status_->setVisible(false);
    AddButton(QStringLiteral("Vymazať výsledky…"), [this](QObject*) { Clear(); });
    AddCloseButton(QStringLiteral("Zavrieť"));
}

void TResultsWindow::Refresh(bool CountFailed)
{
    countFailed_ = countFailed_ || CountFailed;
    const TResults R = ReadResults();
    for (int32_t L = 0; L < 3; ++L) {
        const int32_t Games = R.Won[L] + R.Lost[L];
        SetCell(table_, L + 1, 0, QString::fromUtf8(LEVEL_NAMES[L]));
        SetCell(table_, L + 1, 1, QString::number(Games), true);
        SetCell(table_, L + 1, 2, QString::number(R.Won[L]), true);
        SetCell(table_, L + 1, 3, QString::number(R.Lost[L]), true);
        SetCell(table_, L + 1, 4,
                Games ? QStringLiteral("%1 %").arg(qRound(100.0 * R.Won[L] / Games)) : QStringLiteral("–"), true);
    }
    QString Status;
    if (!R.Readable)
        Status = QStringLiteral("Výsledky sa nedajú prečítať zo súboru %1. Súbor ostáva, ako je, a kým sa "
                                "nevymaže, ďalšie hry sa doň nezapočítajú.")
                     .arg(R.FileName);
    else if (countFailed_)
        Status = QStringLiteral("Výsledok poslednej hry sa nepodarilo uložiť do súboru %1.").arg(R.FileName);
    status_->setText(Status);
    status_->setVisible(!Status.isEmpty());
}

void TResultsWindow::Clear()
{
    if (!Confirm(QStringLiteral("Naozaj vymazať všetky výsledky?"), this))
        return;
    countFailed_ = false;
    const bool Cleared = ClearResults();
    Refresh(false);
    if (!Cleared) {
        status_->setText(QStringLiteral("Výsledky sa nepodarilo vymazať."));
        status_->setVisible(true);
    }
}
