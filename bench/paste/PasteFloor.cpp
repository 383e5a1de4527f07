// SPDX-License-Identifier: MIT
// The cheapest Qt program that pastes: a shown window that calls
// QClipboard::text() once. The floor a Paste's peak memory is held to.
// Prints one JSON line, as paste_peak does. Linux only: it reads /proc.
#include "ProcStatus.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(445, 281);
    window.show();
    QTimer::singleShot(300, &window, [] {
        const long idle = StatusKb("VmRSS:");
        ResetPeak();
        const qsizetype length = QGuiApplication::clipboard()->text().size();
        const long peak = StatusKb("VmHWM:");
        std::printf("{\"idle_kb\": %ld, \"peak_kb\": %ld, \"length\": %lld}\n", idle, peak, static_cast<long long>(length));
        QApplication::quit();
    });
    return QApplication::exec();
}
