// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include "DisplayGuard.h"
#include "Language.h"
#include "MainUnit.h"
#include "SignalBridge.h"
#include "ShownName.h"
#include "Version.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>

namespace {

int Answer(const tessorin::CommandLine& line)
{
    std::fputs(qPrintable(line.out), stdout);
    std::fputs(qPrintable(line.error), stderr);
    return *line.exitCode;
}

void SetWindowIcon()
{
    QIcon icon;
    for (int size : {16, 32, 64})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.tessorin.Tessorin.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

// A file that cannot be read is told in the window, and on the terminal.
void Open(tessorin::TMainForm& form, const QByteArray& file)
{
    if (const auto reason = form.OpenFile(file)) {
        std::fprintf(stderr, "tessorin: %s: %s\n", qUtf8Printable(tessorin::ShownName(file)), qUtf8Printable(*reason));
        form.TellNotOpened(file, *reason);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // --help and --version need no display, only the user's language.
    if (tessorin::ReadCommandLine(argc, argv, true).exitCode) {
        QCoreApplication app(argc, argv);
        const tessorin::Translations language;
        return Answer(tessorin::ReadCommandLine(argc, argv, true));
    }

    // Every reported mouse position paints its cell; a step costs far less
    // than the gap between two reports, so none need be merged away.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    tessorin::DisplayGuard guard;
    QApplication app(argc, argv);
    guard.Started();
    const tessorin::Translations language;
    // Qt has taken its own options out of argv by now.
    const tessorin::CommandLine line = tessorin::ReadCommandLine(argc, argv, false);
    if (line.exitCode)
        return Answer(line);

    QApplication::setApplicationVersion(QStringLiteral(TESSORIN_VERSION));
    QApplication::setApplicationDisplayName(QStringLiteral("Tessorin"));
    // Lets the desktop match the window to its entry and installed icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tessorin.Tessorin"));

    tessorin::TMainForm form;
    // A signal ends the editor at once: nobody is there to answer a box.
    const tessorin::SignalBridge bridge;
    QObject::connect(&bridge, &tessorin::SignalBridge::Arrived, &app, [] { QCoreApplication::exit(0); });
    form.show();
    // The icon is decoded after the first frame: no one sees it before.
    QTimer::singleShot(0, &app, SetWindowIcon);
    // The file, once the window is up: a bad tag's box has it to stand over.
    if (line.file)
        QTimer::singleShot(0, &form, [&form, file = *line.file] { Open(form, file); });
    return QApplication::exec();
}
