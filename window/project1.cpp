/*
 * Settings are complete and handed over before the form is created, because its creation reads
 * them to set up the game.
 */
#include "window/commandline.h"
#include "window/kept.h"
#include "window/unit1.h"

int main(int argc, char** argv)
{
    TGameSettings Settings;
    // Tests whether a code is present, not its value: an exit code of 0 also ends here.
    if (const std::optional<int> Exit = ReadCommandLine(argc, argv, Settings))
        return *Exit;
    TakeKeptPlayers(Settings);
    PlayWith(Settings);
    TApplication Application(argc, argv, "kamene");
    SpeakDesktopLanguage();
    RequireDerivedFormResource = true;
    Application.CreateForm(Form1);
    return Application.Run();
}
