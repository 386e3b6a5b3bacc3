// The desktop's language: which of the program's languages to speak, and
// the translations that speak it, the program's own and Qt's.
#pragma once

#include <QString>
#include <QStringList>

// The first of Offered (two-letter codes) in the desktop's list of
// languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG, as Qt reads them);
// Unset where no language is set (C, POSIX), Other where none is offered.
QString DesktopLanguage(const QStringList& Offered, const QString& Unset, const QString& Other);

// Speaks Language from now on: the program's translation Folder/Name_LL.qm
// (none is needed for the language its texts are written in) and Qt's own
// for its buttons and dialogs, mended where Folder/qtbase_LL.qm has what
// Qt's lacks. Needs the application object. False when a
// translation the language needs cannot be loaded.
bool SpeakLanguage(const QString& Language, const QString& Folder, const QString& Name, const QString& Written);
