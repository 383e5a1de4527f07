// SPDX-License-Identifier: MIT
#include "LastWords.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace glyphtag {

namespace {

#ifdef Q_OS_UNIX
int lastWords = STDERR_FILENO;  // a copy of standard error as it began
volatile std::sig_atomic_t told = 0;

void Tell(const char* text) { (void)!::write(lastWords, text, std::strlen(text)); }

// Only calls that are safe in a signal handler.
void OnCrash(int signal)
{
    if (!told) {
        told = 1;
        const char* name = signal == SIGSEGV ? "SIGSEGV"
                         : signal == SIGBUS  ? "SIGBUS"
                         : signal == SIGILL  ? "SIGILL"
                         : signal == SIGFPE  ? "SIGFPE"
                                             : "SIGABRT";
        Tell("glyphtag: crashed (");
        Tell(name);
        Tell(")\n");
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

void OnMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Every other failure is told once, by the tool: Qt's warning would be
    // a second line.
    if (type != QtFatalMsg)
        return;
#ifdef Q_OS_UNIX
    told = 1;
    Tell(("glyphtag: " + text.toLocal8Bit() + '\n').constData());
#else
    std::fprintf(stderr, "glyphtag: %s\n", qPrintable(text));
#endif
}

} // namespace

void KeepLastWords()
{
    qInstallMessageHandler(OnMessage);
#ifdef Q_OS_UNIX
    const int copy = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (copy >= 0)
        lastWords = copy;
    for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
        std::signal(signal, OnCrash);
#endif
}

} // namespace glyphtag
