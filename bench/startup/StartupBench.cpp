// SPDX-License-Identifier: MIT
// Times programs from launch until their window is mapped (MapNotify), and
// until it is painted, on
// the X server in DISPLAY, and reads their peak resident memory then.
// Usage: startup_bench RUNS PROGRAM...; prints one JSON object a run.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <set>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Matches the field only at the start of a line; atol then skips the padding and stops before the
// unit, so "VmHWM:  51200 kB" gives 51200. Returns -1 when the process or the field is gone.
long StatusKb(pid_t pid, const char* field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + std::strlen(field));
    return -1;
}

xcb_window_t WaitForMap(xcb_connection_t* c, Clock::time_point deadline)
{
    const int fd = xcb_get_file_descriptor(c);
    while (Clock::now() < deadline) {
        // Empties the queue before sleeping, because events xcb has already read from the socket
        // would not wake poll.
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            // The top bit only marks events sent by another client, so it is masked off before
            // comparing.
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
            std::free(event);
            if (mapped)
                return window;
        }
        pollfd p{fd, POLLIN, 0};
        // The short timeout lets the deadline be checked even when no event arrives.
        poll(&p, 1, 5);
    }
    return 0;
}

// Painted: the window shows more than a couple of colours.
bool Painted(xcb_connection_t* c, xcb_window_t window)
{
    auto* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (!geometry)
        return false;
    const auto w = geometry->width, h = geometry->height;
    std::free(geometry);
    auto* image = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, w, h, ~0u), nullptr);
    if (!image)
        return false;
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
    const int count = xcb_get_image_data_length(image) / 4;
    std::set<std::uint32_t> colours;
    // Samples every seventh pixel and stops at the fourth colour, so a painted window is
    // recognised early while a plain one is scanned to its end. The mask drops the top byte, which
    // holds no colour in the usual 24-bit layout.
    for (int i = 0; i < count && colours.size() < 4; i += 7)
        colours.insert(pixels[i] & 0xFFFFFF);
    std::free(image);
    return colours.size() >= 4;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench RUNS PROGRAM...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "startup_bench: cannot open DISPLAY\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Selected on the root before any program is launched, so the map event of a new top-level
    // window cannot be missed.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    int failures = 0;
    for (int run = 0; run < runs; ++run) {
        for (int p = 2; p < argc; ++p) {  // interleaved, so drift hits both alike
            const auto start = Clock::now();
            const pid_t pid = fork();
            if (pid == 0) {
                setenv("QT_QPA_PLATFORM", "xcb", 1);
                execl(argv[p], argv[p], static_cast<char*>(nullptr));
                // Reached only if execl fails; _exit ends the child without running the parent's
                // exit handlers or flushing its copied output buffers.
                _exit(127);
            }
            // One limit covers both waits: a window mapped after 15 seconds has 5 left to be
            // painted.
            const auto deadline = start + std::chrono::seconds(20);
            const xcb_window_t window = WaitForMap(c, deadline);
            const double mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            bool painted = false;
            while (window && !painted && Clock::now() < deadline) {
                painted = Painted(c, window);
                if (!painted)
                    std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
            // Taken before the pause below, which lets memory settle and must not count as
            // start-up time.
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // Must be read while the program still runs, as its memory figures go when it exits.
            const long peak = StatusKb(pid, "VmHWM:");
            kill(pid, SIGTERM);
            // Waits for the program to end, so it does not compete with the next launch.
            waitpid(pid, nullptr, 0);
            if (!painted)
                ++failures;
            std::printf("{\"program\": \"%s\", \"run\": %d, \"painted\": %s, \"map_ms\": %.2f, \"startup_ms\": %.2f, "
                        "\"peak_rss_kb\": %ld}\n",
                        argv[p], run, painted ? "true" : "false", mapMs, ms, peak);
            std::fflush(stdout);
        }
    }
    xcb_disconnect(c);
    return failures ? 1 : 0;
}
