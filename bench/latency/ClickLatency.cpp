// SPDX-License-Identifier: MIT
// Click-to-screen and drag-to-screen time of a program on the X server in
// DISPLAY: XTest presses alternate left and right on one cell of its grid,
// and the screen pixel there is read until it changes. Usage:
// click_latency PROGRAM CLICKS; prints one JSON line.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Both programs put the grid at (17, 24) in their window, found once shown.
int GridX = 0, GridY = 0;
int Cell = 12;

// The shown top-level window of process `pid`, by its _NET_WM_PID.
Window WindowOf(Display* d, pid_t pid)
{
    const Atom wmPid = XInternAtom(d, "_NET_WM_PID", True);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (wmPid == None || !XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count))
        return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        XWindowAttributes attributes{};
        if (XGetWindowProperty(d, children[i], wmPid, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
                Success && data && items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid &&
            XGetWindowAttributes(d, children[i], &attributes) && attributes.map_state == IsViewable)
            found = children[i];
        if (data)
            XFree(data);
    }
    if (children)
        XFree(children);
    return found;
}

// The window at the size of its cells: Ctrl+0 brings back 12 pixels, the
// layout as drawn, and shows how tall a menu bar is above it; a window
// resized to the layout at another size takes those cells. Then where its
// grid is.
bool FindGrid(Display* d, pid_t pid)
{
    Window window = 0;
    for (int i = 0; i < 400 && !(window = WindowOf(d, pid)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!window)
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    {
        XSetInputFocus(d, window, RevertToParent, CurrentTime);
        const KeyCode control = XKeysymToKeycode(d, XK_Control_L), zero = XKeysymToKeycode(d, XK_0);
        XTestFakeKeyEvent(d, control, True, 0);
        XTestFakeKeyEvent(d, zero, True, 0);
        XTestFakeKeyEvent(d, zero, False, 0);
        XTestFakeKeyEvent(d, control, False, 0);
        XSync(d, False);
    }
    const auto waitWidth = [&](int width, XWindowAttributes& attributes) {
        for (int i = 0; i < 200; ++i) {
            if (XGetWindowAttributes(d, window, &attributes) && attributes.width == width)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };
    const int grown = 18 * (Cell - 12), width = 445 + grown;
    XWindowAttributes attributes{};
    // The floor is drawn at its cell size already, with no menu bar.
    if (!waitWidth(445, attributes) && !waitWidth(width, attributes))
        return false;
    const int menu = attributes.width == 445 ? attributes.height - 281 : attributes.height - 281 - grown;
    if (attributes.width != width) {
        XResizeWindow(d, window, width, 281 + grown + menu);
        XSync(d, False);
        if (!waitWidth(width, attributes))
            return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Window child = 0;
    return XTranslateCoordinates(d, window, DefaultRootWindow(d), 17, 24 + menu, &GridX, &GridY, &child);
}

unsigned long Pixel(Display* d, int x, int y)
{
    XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return p;
}

// Microseconds until the pixel differs from `before`, or -1 after a second.
double WaitForChange(Display* d, int x, int y, unsigned long before, Clock::time_point from)
{
    while (Clock::now() - from < std::chrono::seconds(1)) {
        if (Pixel(d, x, y) != before)
            return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
    }
    return -1;
}

double Percentile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: click_latency PROGRAM CLICKS [CELL]\n");
        return 2;
    }
    const int clicks = std::atoi(argv[2]);
    // Other cells than the layout's 12 pixels: the editor opens with the
    // largest that fit the screen, the floor is told.
    if (argc > 3)
        Cell = std::atoi(argv[3]);
    setenv("FLOOR_CELL", std::to_string(Cell).c_str(), 1);
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "click_latency: cannot open DISPLAY\n");
        return 1;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        _exit(127);
    }
    if (!FindGrid(d, pid)) {
        std::fprintf(stderr, "click_latency: no window of %s with %d-pixel cells\n", argv[1], Cell);
        kill(pid, SIGTERM);
        return 1;
    }
    const int x = GridX + 5 * Cell + Cell / 2, y = GridY + 5 * Cell + Cell / 2;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    XTestFakeMotionEvent(d, -1, x, y, 0);
    XSync(d, False);
    std::vector<double> times;
    int missed = 0;
    for (int i = 0; i < clicks; ++i) {
        const unsigned button = i % 2 == 0 ? 1 : 3;  // left sets, right clears
        const unsigned long before = Pixel(d, x, y);
        const auto from = Clock::now();
        XTestFakeButtonEvent(d, button, True, 0);
        XTestFakeButtonEvent(d, button, False, 0);
        XFlush(d);
        const double us = WaitForChange(d, x, y, before, from);
        if (us < 0)
            ++missed;
        else
            times.push_back(us);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    // A drag: 200 moves at 1,000 a second with the left button held, along
    // rows 0 to 17 and back; then the time until its last cell is on screen.
    std::vector<double> drags;
    for (int round = 0; round < 5; ++round) {
        const unsigned button = round % 2 == 0 ? 1 : 3;
        auto at = [](int step) {
            const int row = (step / 18) % 18, column = (step / 18) % 2 == 0 ? step % 18 : 17 - step % 18;
            return std::pair{GridX + column * Cell + Cell / 2, GridY + row * Cell + Cell / 2};
        };
        XTestFakeMotionEvent(d, -1, at(0).first, at(0).second, 0);
        XTestFakeButtonEvent(d, button, True, 0);
        XFlush(d);
        const auto [lx, ly] = at(199);
        const unsigned long before = Pixel(d, lx, ly);
        auto next = Clock::now();
        for (int step = 1; step < 200; ++step) {
            next += std::chrono::milliseconds(1);
            std::this_thread::sleep_until(next);
            XTestFakeMotionEvent(d, -1, at(step).first, at(step).second, 0);
            XFlush(d);
        }
        const double us = WaitForChange(d, lx, ly, before, Clock::now());
        XTestFakeButtonEvent(d, button, False, 0);
        XFlush(d);
        if (us >= 0)
            drags.push_back(us);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(d);
    std::printf("{\"program\": \"%s\", \"cell\": %d, \"clicks\": %zu, \"missed\": %d, \"median_us\": %.1f, "
                "\"p95_us\": %.1f, \"drag_last_cell_us\": %.1f}\n",
                argv[1], Cell, times.size(), missed, Percentile(times, 0.5), Percentile(times, 0.95), Percentile(drags, 0.5));
    return missed > clicks / 10 ? 1 : 0;
}
