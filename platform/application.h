// The application object, the program's icon and its name on the desktop.
#pragma once

#include "platform/form.h"

#include <QApplication>
#include <QIcon>

#include <cstdint>

// The program icon MAINICON from the program's resources, in every size it
// has up to MaxSize pixels; null when the program carries none.
QIcon MainIcon(int32_t MaxSize = INT32_MAX);

// The name by which the desktop knows the program's windows (Wayland's app
// id, the X11 window class), which is also its desktop entry's name. Set it
// before any window is shown.
void SetApplicationId(const QString& Id);

// When true, a form class that loads no layout of its own is an error.
extern bool RequireDerivedFormResource;

class TApplication {
public:
    // Without a display to show windows on, says so in one line on standard
    // error (starting with Name, else the program file's name) and ends the
    // program with exit code 1.
    TApplication(int& Argc, char** Argv, const char* Name = nullptr);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Creates a form of class T into Ref, then runs its create handler. The
    // first form created is the main form; what is named to be made at
    // start (platform/readahead.h) is made ahead for it, from the moment the
    // application object exists until the form's first paint.
    template <class T>
    void CreateForm(T*& Ref)
    {
        Ref = new T();
        CheckLayout(*Ref);
        if (!mainForm_)
            mainForm_ = Ref;
        Ref->DoCreate();
    }
    // Starts making ahead the surfaces and reading ahead the pictures named
    // to be made and read at start, for the screen's density, and the
    // window icon's pictures; the application object does so as it is made.
    static void ReadPicturesAhead();
    // Shows the main form and handles events until it is closed. The
    // windows carry MAINICON (its sizes up to 64 pixels) from the first
    // moment after the first paint that no event is waiting. SIGTERM and
    // SIGHUP close every window, as a player closing them would.
    int Run();

private:
    static void CheckLayout(const TForm& Form);

    // Holds back what Qt says while the application object is being made.
    struct THoldMessages {
        THoldMessages(char** Argv, const char* Name);
    } hold_;
    QApplication app_;
    TForm* mainForm_ = nullptr;
};
