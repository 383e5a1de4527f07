// SPDX-License-Identifier: MIT
#include "DisplayGuard.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tessorin {

namespace {

// A message handler is a plain function, so what it needs lives here.
struct Guard {
    // Filled in by the constructor; Handle() calls it only once holding is false.
    QtMessageHandler previous = nullptr;
    bool holding = false;
    QList<std::pair<QtMsgType, QString>> held;
    // The latest held message above debug and info, kept as the likeliest reason for a fatal one
    // that follows.
    QString lastWarning;
    std::atomic_flag ended = ATOMIC_FLAG_INIT;
};
Guard guard;

// An empty variable counts as unset: DISPLAY= gives false.
bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

[[noreturn]] void End(const QString& line)
{
    // Only the first thread to get here says it; Qt's event reader and the
    // main thread may both find the connection gone.
    if (!guard.ended.test_and_set()) {
        std::fprintf(stderr, "tessorin: %s\n", qPrintable(line));
        std::fflush(stderr);
    }
    // Ends without destructors or atexit handlers, so no cleanup reaches for the display, and
    // before Qt can abort on a fatal message.
    std::_Exit(1);
}

bool DisplayGone(const QString& text)
{
    return text.startsWith(QLatin1String("The X11 connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection broke"));
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (DisplayGone(text))
        End(QStringLiteral("lost the connection to the display"));
    if (guard.holding) {
        if (type == QtFatalMsg) {
            QString reason = guard.lastWarning.isEmpty() ? text.section(u'\n', 0, 0) : guard.lastWarning;
            // With none of the three set, this plain reason takes the place of whatever Qt said.
            if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM"))
                reason = QStringLiteral("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
            End(QStringLiteral("cannot open the window: %1").arg(reason));
        }
        if (type != QtDebugMsg && type != QtInfoMsg)
            guard.lastWarning = text;
        // The context is dropped: its pointers need not outlive this call, so Started() sends an
        // empty one instead.
        guard.held.append({type, text});
        return;
    }
    guard.previous(type, context, text);
}

} // namespace

DisplayGuard::DisplayGuard()
{
    // Set before the handler goes in, so that a message arriving at once is held and not sent to a
    // null previous.
    guard.holding = true;
    guard.previous = qInstallMessageHandler(Handle);
}

DisplayGuard::~DisplayGuard()
{
    // Held messages go out even if Started() was never called; after an earlier call this does
    // nothing.
    Started();
    qInstallMessageHandler(guard.previous);
}

void DisplayGuard::Started()
{
    if (!guard.holding)
        return;
    // Cleared first, so that a message logged during the loop goes straight on; the loop walks a
    // list already taken out of the guard.
    guard.holding = false;
    for (const auto& [type, text] : std::exchange(guard.held, {}))
        guard.previous(type, QMessageLogContext(), text);
}

} // namespace tessorin
