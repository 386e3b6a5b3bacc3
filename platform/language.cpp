#include "platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString DesktopLanguage(const QStringList& Offered, const QString& Unset, const QString& Other)
{
    // The desktop's order decides, not that of Offered: with "de-AT", "en-GB" on the desktop and
    // "en", "de" offered, the answer is "de".
    for (const QString& Entry : QLocale::system().uiLanguages()) {
        if (Entry == QLatin1String("C") || Entry == QLatin1String("POSIX"))
            return Unset;
        // "en-GB" is English too.
        const QString Code = Entry.section(QLatin1Char('-'), 0, 0).toLower();
        if (Offered.contains(Code))
            return Code;
    }
    return Other;
}

bool SpeakLanguage(const QString& Language, const QString& Folder, const QString& Name, const QString& Written)
{
    bool Ok = true;
    // Dates and numbers as the language spoken writes them: the desktop's
    // own way where it speaks that language (its region's too), else that
    // language's (a desktop with no language set is spoken to in Slovak).
    if (QLocale::system().language() != QLocale(Language).language())
        QLocale::setDefault(QLocale(Language));
    if (Language != Written) {
        auto* Own = new QTranslator(QCoreApplication::instance());
        Ok = Own->load(Name + QLatin1Char('_') + Language, Folder) && QCoreApplication::installTranslator(Own);
    }
    // Qt's buttons and dialogs; English is what Qt is written in.
    if (Language != QLatin1String("en")) {
        auto* Qt = new QTranslator(QCoreApplication::instance());
        if (Qt->load(QStringLiteral("qtbase_") + Language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(Qt);
        // What Qt's translation lacks, from our own; installed later, so
        // looked in first.
        auto* Mended = new QTranslator(QCoreApplication::instance());
        if (Mended->load(QStringLiteral("qtbase_") + Language, Folder))
            QCoreApplication::installTranslator(Mended);
        else
            delete Mended;
    }
    return Ok;
}
