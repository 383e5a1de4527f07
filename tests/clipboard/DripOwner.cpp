// SPDX-License-Identifier: MIT
// A hostile clipboard owner: it answers a request for UTF-8 text with an
// incremental (INCR) transfer, prints "asked", then sends one byte every
// SECONDS and never ends it. Prints "owner" once it holds the clipboard,
// and ends when another client takes it. Usage: drip_owner SECONDS
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Each call waits for the server's reply. The 0 for only_if_exists lets the server create a name
// it does not know, so XCB_ATOM_NONE comes back only when no reply arrived.
xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Tells the requestor how its request ended. A property names where the answer lies, so it must be
// written before this call; XCB_ATOM_NONE means the request is refused.
void Notify(xcb_connection_t* c, const xcb_selection_request_event_t& request, xcb_atom_t property)
{
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
}

// One INCR transfer, known by its requestor and property. It swings between waiting for the
// requestor to delete the property (deleted is false) and waiting for the clock (deleted is true);
// next has a meaning only in the second state.
struct Transfer {
    xcb_window_t requestor;
    xcb_atom_t property;
    bool deleted = false;  // the last piece was taken: the next may come
    Clock::time_point next;
};

} // namespace

int main(int argc, char** argv)
{
    const auto interval = std::chrono::seconds(argc > 1 ? std::atoi(argv[1]) : 4);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = Atom(c, "CLIPBOARD"), targets = Atom(c, "TARGETS");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING"), incr = Atom(c, "INCR");
    xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
    xcb_flush(c);
    std::puts("owner");
    // Output to a pipe is held in a buffer, so without the flush a reader waiting for the word
    // would not get it while the loop below runs.
    std::fflush(stdout);

    std::vector<Transfer> transfers;
    for (;;) {
        int wait = -1;
        const auto now = Clock::now();
        for (const Transfer& t : transfers)
            if (t.deleted) {
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.next - now).count();
                // A piece overdue by 300 ms would give -300, which poll takes as no time limit;
                // the clamp makes it 0, so poll returns at once.
                const int left = static_cast<int>(std::max<decltype(ms)>(ms, 0));
                wait = wait < 0 ? left : std::min(wait, left);
            }
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, wait);
        // One read from the socket can bring in several events, and poll does not report those
        // already queued in the client, so the queue is emptied before the next wait.
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            switch (event->response_type & 0x7f) {
            case XCB_SELECTION_REQUEST: {
                const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
                if (request.target == targets) {
                    const xcb_atom_t offered[] = {targets, utf8};
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, XCB_ATOM_ATOM,
                                        32, 2, offered);
                    Notify(c, request, request.property);
                } else if (request.target == utf8) {
                    // Deletions on another client's window are reported only after this selection.
                    // It comes before Notify, or a fast requestor could delete the property unseen
                    // and the transfer would stand still.
                    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                    xcb_change_window_attributes(c, request.requestor, XCB_CW_EVENT_MASK, &mask);
                    const uint32_t announced = 1u << 20;
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, incr, 32, 1,
                                        &announced);
                    Notify(c, request, request.property);
                    transfers.push_back({request.requestor, request.property, false, {}});
                    std::puts("asked");
                    std::fflush(stdout);
                } else {
                    Notify(c, request, XCB_ATOM_NONE);
                }
                break;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto& change = *reinterpret_cast<xcb_property_notify_event_t*>(event);
                // The server also reports this program's own writes to the property, with another
                // state; only a deletion starts the clock.
                for (Transfer& t : transfers)
                    if (change.state == XCB_PROPERTY_DELETE && change.window == t.requestor &&
                        change.atom == t.property && !t.deleted) {
                        t.deleted = true;
                        t.next = Clock::now() + interval;
                    }
                break;
            }
            case XCB_SELECTION_CLEAR:
                std::free(event);
                xcb_disconnect(c);
                return 0;
            }
            std::free(event);
        }
        // An empty piece would end an INCR transfer, and none is written here. Clearing deleted
        // holds back the next byte until the requestor has taken this one.
        for (Transfer& t : transfers)
            if (t.deleted && Clock::now() >= t.next) {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, t.requestor, t.property, utf8, 8, 1, ".");
                t.deleted = false;
            }
        xcb_flush(c);
        // On a lost connection poll would return at once each time, and the loop would spin
        // without this check.
        if (xcb_connection_has_error(c))
            return 1;
    }
}
