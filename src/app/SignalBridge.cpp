// SPDX-License-Identifier: MIT
#include "SignalBridge.h"

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tessorin {

#ifdef Q_OS_UNIX
namespace {

// The one thing a handler may do: write a byte that the loop reads later.
int writeEnd = -1;
int readEnd = -1;

void Forward(int signal)
{
    const auto byte = static_cast<unsigned char>(signal);
    (void)!::write(writeEnd, &byte, 1);
}

constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};

} // namespace
#endif

SignalBridge::SignalBridge(QObject* parent) : QObject(parent)
{
#ifdef Q_OS_UNIX
    int ends[2];
    // Not inherited by what the editor starts (a file dialog's helpers).
    if (writeEnd >= 0 || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    readEnd = ends[0];
    writeEnd = ends[1];
    notifier_ = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        while (::read(readEnd, &byte, 1) == 1)
            emit Arrived(byte);
    });
    struct sigaction action {};
    action.sa_handler = Forward;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : Signals)
        sigaction(signal, &action, nullptr);
#endif
}

SignalBridge::~SignalBridge()
{
#ifdef Q_OS_UNIX
    if (!notifier_)
        return;
    for (const int signal : Signals)
        std::signal(signal, SIG_DFL);
    delete notifier_;  // before its descriptor goes
    ::close(readEnd);
    ::close(writeEnd);
    readEnd = writeEnd = -1;
#endif
}

} // namespace tessorin
