#include "platform/application.h"

#include "platform/graphics.h"
#include "platform/messagebox.h"
#include "platform/pictures.h"
#include "platform/readahead.h"
#include "platform/rtl.h"
#include "platform/screenreader.h"
#include "platform/timer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QSocketNotifier>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

bool RequireDerivedFormResource = false;

namespace {

// The window icon's largest size: what title bars, task bars and window
// lists draw; larger views take the desktop entry's icon, which the window's
// class names.
constexpr int32_t WINDOW_ICON_MAX = 64;

// The pictures of MAINICON up to MaxSize pixels.
QStringList IconFiles(int32_t MaxSize)
{
    QStringList Files;
    for (const QString& Name : QDir(QStringLiteral(":/MAINICON")).entryList(QDir::Files)) {
        // Each picture is named after its size.
        if (QFileInfo(Name).baseName().toInt() <= MaxSize)
            Files << QStringLiteral(":/MAINICON/") + Name;
    }
    return Files;
}

// While the application object is made, what Qt says waits here, so that a
// display that cannot be reached is told in one line of the program's own.
struct THeld {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};
QtMessageHandler Previous = nullptr;
std::vector<THeld>* Held = nullptr;

void HoldMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    // Qt's way of saying that no platform could start: it would abort next.
    if (Type == QtFatalMsg && Text.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        auto Variable = [](const char* Name) {
            const QByteArray Value = qgetenv(Name);
            return QByteArray(Name) + (Value.isEmpty() ? QByteArray(" is not set") : " is '" + Value + "'");
        };
        std::fprintf(stderr, "%s: cannot show the game: no display could be opened (%s, %s)\n",
                     ProgramName().constData(), Variable("DISPLAY").constData(), Variable("WAYLAND_DISPLAY").constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (Held && Type != QtFatalMsg) {
        Held->push_back({Type, Context.category ? QByteArray(Context.category) : QByteArray(), Text});
        return;
    }
    Previous(Type, Context, Text);
}

// Hands what was held back on, as Qt would have said it.
void ReleaseMessages()
{
    qInstallMessageHandler(Previous);
    std::unique_ptr<std::vector<THeld>> Messages(std::exchange(Held, nullptr));
    for (const THeld& M : *Messages) {
        const QMessageLogContext Context(nullptr, 0, nullptr, M.Category.isEmpty() ? nullptr : M.Category.constData());
        Previous(M.Type, Context, M.Text);
    }
}

// SIGTERM (a logout, a system going down, kill), SIGHUP (the terminal
// gone) and SIGINT (Ctrl+C in it) end the program as closing its windows
// does: the handler only
// writes to a pipe that the event loop watches. A second one ends it at
// once, as the signal would have.
int EndPipe[2] = {-1, -1};
volatile std::sig_atomic_t EndAsked = 0;

void OnEndSignal(int Signal)
{
    if (EndAsked) {
        std::signal(Signal, SIG_DFL);
        std::raise(Signal);
        return;
    }
    EndAsked = 1;
    const char Byte = 1;
    [[maybe_unused]] const ssize_t N = ::write(EndPipe[1], &Byte, 1);
}

void EndOnSignals(QObject* Owner)
{
    if (::pipe2(EndPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* Notifier = new QSocketNotifier(EndPipe[0], QSocketNotifier::Read, Owner);
    QObject::connect(Notifier, &QSocketNotifier::activated, Owner, [] {
        char Byte;
        while (::read(EndPipe[0], &Byte, 1) > 0) {
        }
        QApplication::closeAllWindows();
    });
    struct sigaction Action = {};
    Action.sa_handler = OnEndSignal;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    for (const int Signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(Signal, &Action, nullptr);
}

} // namespace

QIcon MainIcon(int32_t MaxSize)
{
    // Read by our own reader: Qt's would first load every image plugin.
    QIcon Icon;
    for (const QString& File : IconFiles(MaxSize)) {
        try {
            std::optional<QImage> Image = TakeReadAhead(File, "png");
            Icon.addPixmap(QPixmap::fromImage(Image ? *Image : ReadPicture(File, "png")));
        } catch (const EPictureError&) {
            // A size that cannot be read is left out.
        }
    }
    return Icon;
}

void SetApplicationId(const QString& Id)
{
    QGuiApplication::setDesktopFileName(Id);
    // Qt takes the X11 class from the application name.
    QCoreApplication::setApplicationName(Id);
}

TApplication::THoldMessages::THoldMessages(char** Argv, const char* Name)
{
    SetProgramName(Name ? QByteArray(Name) : QFileInfo(QString::fromLocal8Bit(Argv[0])).fileName().toLocal8Bit());
    Held = new std::vector<THeld>();
    Previous = qInstallMessageHandler(HoldMessage);
}

TApplication::TApplication(int& Argc, char** Argv, const char* Name) : hold_(Argv, Name), app_(Argc, Argv)
{
    ReleaseMessages();
    KeepBridgeFromSilentBus();
    // The screen is known now, and with it the pictures' density.
    ReadPicturesAhead();
}

void TApplication::ReadPicturesAhead()
{
    const int32_t S = PictureScale();
    std::vector<QSize> Surfaces;
    for (const QSize& Logical : SurfacesMadeAtStart())
        Surfaces.push_back(Logical * S);
    std::vector<TPictureFile> Files;
    for (const TPictureFile& File : PicturesReadAtStart()) {
        int32_t Density = 1;
        Files.push_back({PictureVariant(File.FileName, S, Density), File.Format});
    }
    // The window's icon, set once the window is first painted and nothing
    // else waits.
    for (const QString& File : IconFiles(WINDOW_ICON_MAX))
        Files.push_back({File, "png"});
    ReadAhead(std::move(Surfaces), std::move(Files));
}

TApplication::~TApplication()
{
    StopReadingAhead();
}

void TApplication::CheckLayout(const TForm& Form)
{
    if (RequireDerivedFormResource && !Form.HasLayout()) {
        ShowMessage(QCoreApplication::translate("Messages", "Trieda okna nemá vlastné rozloženie."));
        Halt(1);
    }
}

namespace {

// Qt 6.4's Wayland client can trip over an answer from the compositor (a
// frame callback) for a surface it is tearing down, and abort. The windows
// are hidden first, while they all still stand, and the compositor's last
// answers are read before anything is destroyed.
void LetWaylandWindowsGo()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    TTimer::EndAll();
    for (QWidget* Window : QApplication::topLevelWidgets())
        Window->hide();
    QElapsedTimer Draining;
    Draining.start();
    while (Draining.elapsed() < 30)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

} // namespace

int TApplication::Run()
{
    TForm::WhenIdleAfterFirstPaint([] {
        if (QApplication::windowIcon().isNull())
            QApplication::setWindowIcon(MainIcon(WINDOW_ICON_MAX));
        // The icon was the last thing read ahead for start-up.
        StopReadingAhead();
        WatchForScreenReader();
    });
    EndOnSignals(&app_);
    if (mainForm_)
        mainForm_->show();
    const int Code = app_.exec();
    LetWaylandWindowsGo();
    // Everything the game keeps is written by now. Qt 6.4's Wayland client
    // can deadlock as it takes its display down (its event thread waits for
    // a read the main thread had begun), which would leave a program with
    // no window running for good: a teardown still going after three
    // seconds is cut short.
    std::thread([Code] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        std::fflush(nullptr);
        std::_Exit(Code);
    }).detach();
    return Code;
}
