#include "MainUnit.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
#if defined(Q_OS_LINUX)
    // Without any display Qt aborts; say so plainly and leave instead.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        std::fputs("tessorin: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                   stderr);
        return 1;
    }
#endif
    // Every reported mouse position paints its cell; a step costs far less
    // than the gap between two reports, so none need be merged away.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tessorin"));
    // Lets the desktop match the window to its entry and installed icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tessorin.Tessorin"));
    QIcon icon;
    for (int size : {16, 32, 64})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.tessorin.Tessorin.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    tessorin::TMainForm form;
    tessorin::MainForm = &form;
    form.show();
    return QApplication::exec();
}
