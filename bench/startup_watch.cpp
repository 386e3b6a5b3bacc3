// Start-up as the player sees it: from exec to the moment the X server has
// the whole board, and to the moment it shows the answer to the first
// pointer movement (the stone in hand jumping to the slot aimed at), made as
// soon as the window first shows, for the
// game and for an empty window with one label, each also at twice the
// density (QT_SCALE_FACTOR=2), runs interleaved. Watches the server as a
// separate client: DAMAGE events on each new top-level window, then a look
// at its pixels.
//   startup_watch GAME EMPTY_WINDOW ASSETS_DIR RUNS
// prints one JSON object with each measure's median and quartiles (ms), and
// those of the rounds' ratios of game to empty window at 1x.
#include <QImage>
#include <QString>

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

xcb_connection_t* X = nullptr;
xcb_window_t Root = 0;
uint8_t DamageEvent = 0;
// The pictures at each density, and the density of the run under way.
QImage Strips[3], Backgrounds[3];
int S = 1;

double Ms(Clock::time_point From) { return std::chrono::duration<double, std::milli>(Clock::now() - From).count(); }

// The window's pixels as the server holds them, in QImage's RGB32 layout.
QImage Pixels(xcb_window_t W, int Width, int Height)
{
    xcb_get_image_reply_t* R = xcb_get_image_reply(
        X, xcb_get_image(X, XCB_IMAGE_FORMAT_Z_PIXMAP, W, 0, 0, uint16_t(Width), uint16_t(Height), ~0u), nullptr);
    if (!R)
        return {};
    QImage Image(Width, Height, QImage::Format_RGB32);
    const uint8_t* Data = xcb_get_image_data(R);
    if (xcb_get_image_data_length(R) >= Width * Height * 4)
        for (int Y = 0; Y < Height; ++Y) {
            auto* Row = reinterpret_cast<uint32_t*>(Image.scanLine(Y));
            const auto* From = reinterpret_cast<const uint32_t*>(Data) + Y * Width;
            for (int Col = 0; Col < Width; ++Col)
                Row[Col] = From[Col] | 0xff000000u;
        }
    std::free(R);
    return Image;
}

// Whether a tile stands at logical (X0, Y0).
bool IsTile(const QImage& Shot, int X0, int Y0)
{
    const QImage Cell = Shot.copy(X0 * S, Y0 * S, 50 * S, 59 * S);
    for (int K = 0; K < 7; ++K)
        if (Cell == Strips[S].copy(50 * K * S, 0, 50 * S, 59 * S))
            return true;
    return false;
}

// The whole board, the stone in hand and the background below the board.
bool ShowsBoard(const QImage& Shot)
{
    if (Shot.copy(0, 380 * S, 640 * S, 100 * S) != Backgrounds[S].copy(0, 380 * S, 640 * S, 100 * S))
        return false;
    for (int I = 0; I < 5; ++I)
        for (int J = 0; J < 5; ++J)
            if (!IsTile(Shot, 193 + 50 * J, 66 + 59 * I))
                return false;
    return IsTile(Shot, 496, 304);
}

// Moves the pointer; unless Flush, the request goes with the next one.
void MovePointer(int X0, int Y0, bool Flush = true)
{
    xcb_test_fake_input(X, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, Root, int16_t(X0), int16_t(Y0), 0);
    if (Flush)
        xcb_flush(X);
}

struct Run {
    double Board = -1, Input = -1;
};

// One start of Program: the two moments, or -1 where it was not seen
// within 10 s.
Run Once(const std::string& Program, const char* Dir, bool Game, int Scale)
{
    S = Scale;
    std::vector<std::string> Environment;
    for (char** E = environ; *E; ++E)
        if (std::strncmp(*E, "QT_SCALE_FACTOR=", 16) != 0)
            Environment.push_back(*E);
    Environment.push_back("QT_SCALE_FACTOR=" + std::to_string(Scale));
    std::vector<char*> Envp;
    for (std::string& E : Environment)
        Envp.push_back(E.data());
    Envp.push_back(nullptr);
    MovePointer(0, 0);
    std::free(xcb_get_input_focus_reply(X, xcb_get_input_focus(X), nullptr));
    Run Result;
    pid_t Pid = 0;
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addchdir_np(&Actions, Dir);
    posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
    char* Argv[] = {const_cast<char*>(Program.c_str()), nullptr};
    const Clock::time_point Start = Clock::now();
    if (posix_spawn(&Pid, Program.c_str(), &Actions, nullptr, Argv, Envp.data()) != 0)
        return Result;
    posix_spawn_file_actions_destroy(&Actions);

    std::map<xcb_window_t, xcb_damage_damage_t> Watched;
    xcb_window_t Shown = 0;
    QImage First;
    const int Fd = xcb_get_file_descriptor(X);
    while (Result.Input < 0 && Ms(Start) < 10000) {
        xcb_generic_event_t* E = xcb_poll_for_event(X);
        if (!E) {
            pollfd P{Fd, POLLIN, 0};
            poll(&P, 1, 20);
            continue;
        }
        const uint8_t Type = E->response_type & 0x7f;
        if (Type == XCB_CREATE_NOTIFY) {
            auto* C = reinterpret_cast<xcb_create_notify_event_t*>(E);
            if (C->width == 640 * S && C->height == 480 * S) {
                const xcb_damage_damage_t D = xcb_generate_id(X);
                xcb_damage_create(X, D, C->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                Watched[C->window] = D;
                xcb_flush(X);
            }
        } else if (Type == DamageEvent + XCB_DAMAGE_NOTIFY) {
            auto* D = reinterpret_cast<xcb_damage_notify_event_t*>(E);
            const auto It = Watched.find(D->drawable);
            if (It != Watched.end()) {
                // The server had the pixels when it told of them; looking at
                // them is the watcher's time, not the program's.
                const double Damaged = Ms(Start);
                xcb_damage_subtract(X, It->second, XCB_NONE, XCB_NONE);
                if (!Shown) {
                    // The player moves the mouse as soon as the window shows,
                    // aiming at the first top slot. The pixels are asked for
                    // in the same write, so that the server hands them over
                    // before the program can have answered.
                    Shown = D->drawable;
                    xcb_translate_coordinates_reply_t* T = xcb_translate_coordinates_reply(
                        X, xcb_translate_coordinates(X, Shown, Root, int16_t(200 * S), int16_t(200 * S)), nullptr);
                    if (T) {
                        MovePointer(T->dst_x, T->dst_y, false);
                        std::free(T);
                    }
                }
                const QImage Shot = Pixels(D->drawable, 640 * S, 480 * S);
                if (D->drawable == Shown) {
                    if (Result.Board < 0 && (Game ? ShowsBoard(Shot) : !Shot.isNull())) {
                        Result.Board = Damaged;
                        First = Shot;
                    } else if (Result.Board >= 0 && (Game ? IsTile(Shot, 193, 7) : Shot != First)) {
                        Result.Input = Damaged;
                    }
                }
            }
        }
        std::free(E);
    }
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
    for (const auto& [W, D] : Watched)
        xcb_damage_destroy(X, D);
    xcb_flush(X);
    return Result;
}

void Report(const char* Name, std::vector<double> V, bool& FirstField)
{
    std::sort(V.begin(), V.end());
    auto At = [&](double Q) { return V.empty() ? -1.0 : V[size_t(Q * double(V.size() - 1) + 0.5)]; };
    std::printf("%s\"%s\": {\"median\": %.3f, \"q1\": %.3f, \"q3\": %.3f, \"runs\": %zu}", FirstField ? "" : ", ",
                Name, At(0.5), At(0.25), At(0.75), V.size());
    FirstField = false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: startup_watch GAME EMPTY_WINDOW ASSETS_DIR RUNS\n");
        return 2;
    }
    const QString Assets = QString::fromLocal8Bit(argv[3]);
    for (int Scale : {1, 2}) {
        const QString At = Scale == 1 ? QString() : QStringLiteral("@2x");
        Strips[Scale] = QImage(Assets + "/kamene" + At + ".bmp").convertToFormat(QImage::Format_RGB32);
        Backgrounds[Scale] = QImage(Assets + "/pozadie" + At + ".png").convertToFormat(QImage::Format_RGB32);
        Strips[Scale].setDevicePixelRatio(1);
        Backgrounds[Scale].setDevicePixelRatio(1);
    }
    X = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(X))
        return 1;
    Root = xcb_setup_roots_iterator(xcb_get_setup(X)).data->root;
    const xcb_query_extension_reply_t* Damage = xcb_get_extension_data(X, &xcb_damage_id);
    if (!Damage || !Damage->present)
        return 1;
    DamageEvent = Damage->first_event;
    std::free(xcb_damage_query_version_reply(X, xcb_damage_query_version(X, 1, 1), nullptr));
    const uint32_t Mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(X, Root, XCB_CW_EVENT_MASK, &Mask);
    xcb_flush(X);

    // Game and empty window, at 1x and 2x, in an order that turns round each
    // run, so that none always follows another.
    struct Kind {
        const char* Name;
        const char* Program;
        bool Game;
        int Scale;
        std::vector<double> Board, Input;
    };
    Kind Kinds[] = {{"game", argv[1], true, 1, {}, {}}, {"empty", argv[2], false, 1, {}, {}},
                    {"game2x", argv[1], true, 2, {}, {}}, {"empty2x", argv[2], false, 2, {}, {}}};
    constexpr int KINDS = 4;
    const int Runs = std::atoi(argv[4]);
    for (int K = 0; K < Runs; ++K)
        for (int Which = 0; Which < KINDS; ++Which) {
            Kind& It = Kinds[(Which + K) % KINDS];
            const Run R = Once(It.Program, argv[3], It.Game, It.Scale);
            if (R.Board < 0 || R.Input < 0) {
                std::fprintf(stderr, "startup_watch: %s was not seen on the screen\n", It.Name);
                return 1;
            }
            It.Board.push_back(R.Board);
            It.Input.push_back(R.Input);
        }
    bool FirstField = true;
    std::printf("{");
    for (const Kind& It : Kinds) {
        Report((std::string(It.Name) + "_board").c_str(), It.Board, FirstField);
        Report((std::string(It.Name) + "_input").c_str(), It.Input, FirstField);
    }
    // Each round's game over the same round's empty window: slow spells of
    // the machine, which the two share, cancel out.
    for (const char* Measure : {"board", "input"}) {
        std::vector<double> Ratios;
        const bool Board = std::strcmp(Measure, "board") == 0;
        for (int K = 0; K < Runs; ++K)
            Ratios.push_back(Board ? Kinds[0].Board[size_t(K)] / Kinds[1].Board[size_t(K)]
                                   : Kinds[0].Input[size_t(K)] / Kinds[1].Input[size_t(K)]);
        Report((std::string("paired_") + Measure).c_str(), Ratios, FirstField);
    }
    std::printf("}\n");
    return 0;
}
