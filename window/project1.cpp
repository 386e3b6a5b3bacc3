/*
 * Reads the settings, then either prints a review or runs the game's window.
 */
#include "window/commandline.h"
#include "window/kept.h"
#include "window/reviewtext.h"
#include "window/unit1.h"

int main(int argc, char** argv)
{
    TGameSettings Settings;
    // Presence is tested, not the number, so an exit code of 0 also ends here.
    if (const std::optional<int> Exit = ReadCommandLine(argc, argv, Settings))
        return *Exit;
    if (Settings.Review)
        return ReviewOnTerminal(argc, argv, Settings);
    TakeKeptPlayers(Settings);
    PlayWith(Settings);
    TApplication Application(argc, argv, "kamene");
    SpeakDesktopLanguage();
    RequireDerivedFormResource = true;
    Application.CreateForm(Form1);
    return Application.Run();
}
