// SPDX-License-Identifier: MIT
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#ifdef TESSORIN_HAVE_XCB
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#endif

namespace tessorin {

#ifdef TESSORIN_HAVE_XCB
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// How long the owner may take over any one step, as Qt waits for it.
constexpr std::chrono::seconds StepTimeout{5};

class SelectionReader {
public:
    SelectionReader() : connection_(xcb_connect(nullptr, nullptr)) {}
    ~SelectionReader()
    {
        if (window_)
            xcb_destroy_window(connection_, window_);
        xcb_disconnect(connection_);
    }
    SelectionReader(const SelectionReader&) = delete;
    SelectionReader& operator=(const SelectionReader&) = delete;

    bool Connected() const { return !xcb_connection_has_error(connection_); }
    xcb_connection_t* Connection() const { return connection_; }

    xcb_atom_t Atom(const char* name) const
    {
        const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // nullopt: the owner offers no UTF-8 text, so another path may ask it
    // for another form. An empty array: nothing came in time.
    std::optional<QByteArray> Read(xcb_atom_t selection, xcb_atom_t target)
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        const xcb_atom_t property = Atom("TESSORIN_SELECTION");
        const xcb_atom_t incr = Atom("INCR");
        xcb_convert_selection(connection_, window_, selection, target, property, XCB_CURRENT_TIME);
        xcb_flush(connection_);

        const auto notify = WaitFor(XCB_SELECTION_NOTIFY);
        if (!notify)
            return QByteArray();
        if (reinterpret_cast<const xcb_selection_notify_event_t*>(notify.get())->property == XCB_ATOM_NONE)
            return std::nullopt;

        QByteArray text;
        xcb_atom_t type = XCB_ATOM_NONE;
        if (!Take(property, text, type))
            return QByteArray();
        if (type != incr)
            return type == target && format_ == 8 ? std::optional(text) : std::nullopt;

        // In pieces, each one after the deletion of the one before. Grown as
        // it comes: the size announced is only a lower bound, and the
        // owner's to choose.
        text.clear();
        for (;;) {
            ReplyPtr<xcb_generic_event_t> event;
            do
                event = WaitFor(XCB_PROPERTY_NOTIFY);
            while (event && !IsNewValue(event.get(), property));
            if (!event)
                return QByteArray();
            const qsizetype before = text.size();
            if (!Take(property, text, type) || type != target || format_ != 8)
                return QByteArray();
            if (text.size() == before)
                return text;
        }
    }

private:
    bool IsNewValue(const xcb_generic_event_t* event, xcb_atom_t property) const
    {
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        return change->window == window_ && change->atom == property && change->state == XCB_PROPERTY_NEW_VALUE;
    }

    // Appends the property's bytes to `text` and deletes it.
    bool Take(xcb_atom_t property, QByteArray& text, xcb_atom_t& type)
    {
        constexpr uint32_t Piece = 256 * 1024;  // in 32-bit units: 1 MiB a reply
        for (uint32_t offset = 0;;) {
            const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
                connection_, xcb_get_property(connection_, 1, window_, property, XCB_GET_PROPERTY_TYPE_ANY, offset, Piece),
                nullptr));
            if (!reply)
                return false;
            type = reply->type;
            format_ = reply->format;
            const int length = xcb_get_property_value_length(reply.get());
            // Grown in place: an append that outgrows the array copies it
            // whole into a new one, where reserve can move it by realloc.
            if (text.capacity() - text.size() < length)
                text.reserve(std::max(text.size() + length, text.capacity() * 2));
            text.append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
            if (reply->bytes_after == 0)
                return true;
            offset += static_cast<uint32_t>(length) / 4;
        }
    }

    // The next event of `kind`, or null once the owner has been silent for
    // the step's whole time.
    ReplyPtr<xcb_generic_event_t> WaitFor(uint8_t kind)
    {
        const auto deadline = std::chrono::steady_clock::now() + StepTimeout;
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                ReplyPtr<xcb_generic_event_t> owned(event);
                if ((event->response_type & 0x7f) == kind)
                    return owned;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(connection_))
                return nullptr;
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left.count()));
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t window_ = 0;
    uint8_t format_ = 0;  // of the property last taken
};

// The owner of the clipboard as the server Qt talks to sees it: the reader
// connects by DISPLAY, which a -display option may have overridden.
xcb_window_t OwnerFor(xcb_connection_t* connection, xcb_atom_t clipboard)
{
    const ReplyPtr<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, clipboard), nullptr));
    return reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
}

std::optional<QByteArray> ReadFromX11()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::nullopt;
    SelectionReader reader;
    if (!reader.Connected())
        return std::nullopt;
    const xcb_atom_t clipboard = reader.Atom("CLIPBOARD");
    const xcb_window_t owner = OwnerFor(reader.Connection(), clipboard);
    if (owner != OwnerFor(x11->connection(), clipboard))
        return std::nullopt;
    if (owner == XCB_WINDOW_NONE)
        return QByteArray();
    std::optional<QByteArray> text = reader.Read(clipboard, reader.Atom("UTF8_STRING"));
    // As Qt reads it: a C string's end is not part of the text.
    if (text && text->endsWith('\0'))
        text->chop(1);
    return text;
}

} // namespace
#endif

QByteArray ClipboardUtf8()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
#ifdef TESSORIN_HAVE_XCB
    // Our own copy is read from memory: asking the X server for it would
    // wait for the answer that this very thread has to give.
    if (!clipboard->ownsClipboard())
        if (std::optional<QByteArray> text = ReadFromX11())
            return *std::move(text);
#endif
    return clipboard->text().toUtf8();
}

} // namespace tessorin
