#include "MainUnit.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt ends with a core dump when it cannot open a window (no display server,
// a bad DISPLAY, an unknown platform). Until the application stands, its
// messages are held back; a fatal one becomes one plain line and status 1.
QtMessageHandler qtHandler = nullptr;
QList<std::pair<QtMsgType, QString>>* heldBack = nullptr;
QString lastWarning;

void StartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QString reason = lastWarning.isEmpty() ? text.section(u'\n', 0, 0) : lastWarning;
        std::fprintf(stderr, "tessorin: cannot open the window: %s\n", qPrintable(reason));
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (type != QtDebugMsg && type != QtInfoMsg)
        lastWarning = text;
    if (heldBack)
        heldBack->append({type, text});
    else
        qtHandler(type, context, text);
}

bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

int main(int argc, char* argv[])
{
#if defined(Q_OS_LINUX)
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
        std::fputs("tessorin: cannot open the window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                   stderr);
        return 1;
    }
#endif
    // Every reported mouse position paints its cell; a step costs far less
    // than the gap between two reports, so none need be merged away.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);

    QList<std::pair<QtMsgType, QString>> held;
    heldBack = &held;
    qtHandler = qInstallMessageHandler(StartUpMessage);
    QApplication app(argc, argv);
    heldBack = nullptr;
    qInstallMessageHandler(qtHandler);
    for (const auto& [type, text] : held)
        qtHandler(type, QMessageLogContext(), text);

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
