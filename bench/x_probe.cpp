// Times what a player sees, from outside the program, as an X client of the same server.
//
//   x_probe launch PROGRAM [ARGS...]   ms from the fork until the first top-level window is mapped,
//                                      and until a row across its middle is painted; then ends it
//   x_probe press X Y [COUNT]          ms from a left press at root position X, Y (sent through
//                                      XTest) until a pixel near it changes; one line per press
//
// Start the X server with a black root (Xvfb -br): a window is "painted" once the row across its
// middle is no longer mostly black. Both modes poll the screen with GetImage; each poll's round
// trip, printed with the figures, is the resolution of the measurement.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, ImageDeleter>;

Image grab(Display* display, Window window, int x, int y, unsigned width, unsigned height)
{
    return Image(XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap));
}

bool sameImage(const XImage& a, const XImage& b)
{
    const std::size_t bytes = std::size_t(a.bytes_per_line) * std::size_t(a.height);
    return a.bytes_per_line == b.bytes_per_line && a.height == b.height &&
           std::memcmp(a.data, b.data, bytes) == 0;
}

// Mostly black: what an unpainted window shows over the black root.
bool mostlyBlack(XImage& row)
{
    int black = 0;
    for (int x = 0; x < row.width; ++x)
        black += (XGetPixel(&row, x, 0) & 0xFFFFFF) == 0 ? 1 : 0;
    return black * 2 > row.width;
}

// Waits up to `timeout` for the next event of the display; false when none came.
bool waitForEvent(Display* display, std::chrono::milliseconds timeout)
{
    if (XPending(display) > 0)
        return true;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    return poll(&fd, 1, int(timeout.count())) > 0 && XPending(display) > 0;
}

pid_t start(char** argv)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

int launch(Display* display, char** argv)
{
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto launched = Clock::now();
    const pid_t pid = start(argv);
    std::optional<Window> mapped;
    Clock::time_point mappedAt;
    while (!mapped && millisecondsBetween(launched, Clock::now()) < 10000) {
        if (!waitForEvent(display, std::chrono::milliseconds(100)))
            continue;
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
            mappedAt = Clock::now();
            mapped = event.xmap.window;
        }
    }
    if (!mapped) {
        std::fprintf(stderr, "no window was mapped within 10 s\n");
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }

    XWindowAttributes attributes{};
    XGetWindowAttributes(display, *mapped, &attributes);
    int polls = 0;
    std::optional<Clock::time_point> paintedAt;
    while (!paintedAt && millisecondsBetween(mappedAt, Clock::now()) < 10000) {
        Image row = grab(display, *mapped, 0, attributes.height / 2, unsigned(attributes.width), 1);
        ++polls;
        if (row && !mostlyBlack(*row))
            paintedAt = Clock::now();
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (!paintedAt) {
        std::fprintf(stderr, "the window was not painted within 10 s\n");
        return 1;
    }
    std::printf("mapped %.1f ms, painted %.1f ms (%dx%d window, %.3f ms a poll)\n",
                millisecondsBetween(launched, mappedAt), millisecondsBetween(launched, *paintedAt),
                attributes.width, attributes.height, millisecondsBetween(mappedAt, *paintedAt) / polls);
    return 0;
}

int press(Display* display, int x, int y, int count)
{
    int ignored = 0;
    if (!XTestQueryExtension(display, &ignored, &ignored, &ignored, &ignored)) {
        std::fprintf(stderr, "the X server has no XTest\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    // A square around the press point that holds any block or ring it turns.
    constexpr int kMargin = 20;
    constexpr unsigned kSide = 160;
    const int left = std::max(0, x - kMargin);
    const int top = std::max(0, y - kMargin);

    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
    for (int i = 0; i < count; ++i) {
        // Long enough for the previous slide to end and the hover to settle.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        const Image before = grab(display, root, left, top, kSide, kSide);
        const auto pressed = Clock::now();
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XFlush(display);
        int polls = 0;
        std::optional<Clock::time_point> changedAt;
        while (!changedAt && millisecondsBetween(pressed, Clock::now()) < 2000) {
            const Image now = grab(display, root, left, top, kSide, kSide);
            ++polls;
            if (!sameImage(*before, *now))
                changedAt = Clock::now();
        }
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XSync(display, False);
        if (!changedAt) {
            std::fprintf(stderr, "nothing changed within 2 s of the press\n");
            return 1;
        }
        const double ms = millisecondsBetween(pressed, *changedAt);
        std::printf("changed %.2f ms after the press (%d polls, %.3f ms a poll)\n", ms, polls, ms / polls);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    int result = 2;
    if (mode == "launch" && argc > 2)
        result = launch(display, argv + 2);
    else if (mode == "press" && argc > 3)
        result = press(display, std::stoi(argv[2]), std::stoi(argv[3]), argc > 4 ? std::stoi(argv[4]) : 1);
    else
        std::fprintf(stderr, "usage: %s launch PROGRAM [ARGS...] | press X Y [COUNT]\n", argv[0]);
    XCloseDisplay(display);
    return result;
}
