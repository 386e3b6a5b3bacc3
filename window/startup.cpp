#include "window/startup.h"

#include "platform/language.h"
#include "platform/rtl.h"

namespace {

TGameSettings& Settings()
{
    static TGameSettings It;
    return It;
}

} // namespace

void PlayWith(const TGameSettings& S)
{
    Settings() = S;
    if (S.Seed)
        RandomizeFrom(*S.Seed);
}

const TGameSettings& PlayedWith()
{
    return Settings();
}

void SpeakDesktopLanguage()
{
    // Written in Slovak, which is also what a desktop with no language set gets.
    const QString Language = DesktopLanguage(GAME_LANGUAGES, QStringLiteral("sk"), QStringLiteral("en"));
    SpeakLanguage(Language, QStringLiteral(":/i18n"), QStringLiteral("kamene"), QStringLiteral("sk"));
}
