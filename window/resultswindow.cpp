/*
 * Shows won and lost games in a table, a row for each computer level and one for network play, and
 * lets the player clear them. The constructor lays out only the headings, the hidden status line
 * and the buttons; the figures come with Refresh, which reads the results anew. Clear ends in
 * Refresh too, so the table shows what is read back after clearing.
 */
#include "window/resultswindow.h"

#include "platform/messagebox.h"
#include "window/kept.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

// The context must match that of the QT_TRANSLATE_NOOP marks, or the lookup gives back the source
// text.
QString Tr(const char* Text)
{
    return QCoreApplication::translate("Results", Text);
}

// In the order of the indices of Won and Lost; only marked here, and translated when a cell is
// set.
const char* const LEVEL_NAMES[RESULT_ROWS] = {QT_TRANSLATE_NOOP("Results", "ľahký"), QT_TRANSLATE_NOOP("Results", "stredný"),
                                              QT_TRANSLATE_NOOP("Results", "ťažký"), QT_TRANSLATE_NOOP("Results", "expert"),
                                              QT_TRANSLATE_NOOP("Results", "cez sieť")};
const char* const HEADS[5] = {QT_TRANSLATE_NOOP("Results", "Úroveň"), QT_TRANSLATE_NOOP("Results", "Hry"),
                              QT_TRANSLATE_NOOP("Results", "Výhry"), QT_TRANSLATE_NOOP("Results", "Prehry"),
                              QT_TRANSLATE_NOOP("Results", "Úspešnosť")};

} // namespace

TResultsWindow::TResultsWindow(QWidget* Owner) : TDialog(Owner, Tr(QT_TRANSLATE_NOOP("Results", "Výsledky")))
{
    AddText(Tr(QT_TRANSLATE_NOOP("Results", "Vaše hry proti počítaču, na každej úrovni, a so súperom cez sieť:")));
    table_ = AddTable();
    for (int32_t Column = 0; Column < 5; ++Column)
        SetCell(table_, 0, Column, QStringLiteral("<b>%1</b>").arg(Tr(HEADS[Column])), Column > 0);
    status_ = AddText(QString());
    status_->setVisible(false);
    AddButton(Tr(QT_TRANSLATE_NOOP("Results", "Vymazať výsledky…")), [this](QObject*) { Clear(); });
    AddCloseButton(Tr(QT_TRANSLATE_NOOP("Results", "Zavrieť")));
}

void TResultsWindow::Refresh(bool CountFailed)
{
    // Once set, a failure outlasts later calls with false, until Clear resets it.
    countFailed_ = countFailed_ || CountFailed;
    const TResults R = ReadResults();
    for (int32_t L = 0; L < RESULT_ROWS; ++L) {
        const int32_t Games = R.Won[L] + R.Lost[L];
        SetCell(table_, L + 1, 0, Tr(LEVEL_NAMES[L]));
        SetCell(table_, L + 1, 1, QString::number(Games), true);
        SetCell(table_, L + 1, 2, QString::number(R.Won[L]), true);
        SetCell(table_, L + 1, 3, QString::number(R.Lost[L]), true);
        // Without games a dash stands in, which avoids dividing by zero; 2 won and 1 lost give
        // 66.67, shown as 67.
        SetCell(table_, L + 1, 4,
                Games ? Tr(QT_TRANSLATE_NOOP("Results", "%1 %")).arg(qRound(100.0 * R.Won[L] / Games))
                      : QStringLiteral("–"),
                true);
    }
    // An unreadable file takes precedence over a failed count.
    QString Status;
    if (!R.Readable)
        Status = Tr(QT_TRANSLATE_NOOP("Results", "Výsledky sa nedajú prečítať zo súboru %1. Súbor ostáva, ako je, a "
                                                 "kým sa nevymaže, ďalšie hry sa doň nezapočítajú."))
                     .arg(R.FileName);
    else if (countFailed_)
        Status = Tr(QT_TRANSLATE_NOOP("Results", "Výsledok poslednej hry sa nepodarilo uložiť do súboru %1."))
                     .arg(R.FileName);
    status_->setText(Status);
    status_->setVisible(!Status.isEmpty());
}

void TResultsWindow::Clear()
{
    if (!Confirm(Tr(QT_TRANSLATE_NOOP("Results", "Naozaj vymazať všetky výsledky?")), this))
        return;
    countFailed_ = false;
    const bool Cleared = ClearResults();
    Refresh(false);
    // Only after Refresh, which rewrites the status line and would wipe this message.
    if (!Cleared) {
        status_->setText(Tr(QT_TRANSLATE_NOOP("Results", "Výsledky sa nepodarilo vymazať.")));
        status_->setVisible(true);
    }
}
