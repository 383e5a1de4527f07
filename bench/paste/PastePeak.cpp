// SPDX-License-Identifier: MIT
// Peak memory of one Paste of whatever the clipboard holds (another program
// owns it, as when a user pastes from elsewhere), above the idle window.
// Prints one JSON line. Linux only: it reads its figures from /proc.
#include "WindowControls.h"
#include "MessageBox.h"
#include "ProcStatus.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tessorin::SetMessageHandler([](const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); });
    tessorin::TMainForm form;
    form.show();
    QTimer::singleShot(300, &form, [&] {
        const long idle = StatusKb("VmRSS:");
        ResetPeak();
        tessorin::WindowControls(form).Paste()->click();
        const long peak = StatusKb("VmHWM:");
        std::printf("{\"idle_kb\": %ld, \"peak_kb\": %ld, \"code\": \"%s\"}\n", idle, peak,
                    qPrintable(tessorin::WindowControls(form).GlyphCode()->text().left(8)));
        QApplication::quit();
    });
    return QApplication::exec();
}
