// SPDX-License-Identifier: MIT
#include "MainUnit.h"
#include "Version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimerEvent>

#include <cstdio>
#include <cstdlib>
#include <optional>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <unistd.h>
#endif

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

// What the command line asks for. Read before any window can be opened, so
// that --help and --version work without a display.
struct Request {
    int exitCode = -1;  // set when the program is to end at once
    QString file;
};

Request ReadCommandLine(int argc, char* argv[])
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Paint 18 × 18 glyphs and trade them as glyph tags."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A glyph file to open."), QStringLiteral("[FILE]"));
    // Qt's own options, which QApplication takes out later.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "qwindowicon", "qwindowtitle", "session", "display", "style", "stylesheet", "geometry",
                             "name", "title"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const auto usage = [](const QString& problem) {
        std::fprintf(stderr, "tessorin: %s (try 'tessorin --help')\n", qPrintable(problem));
        return Request{2, {}};
    };
    if (!parser.parse(arguments))
        return usage(parser.errorText().chopped(parser.errorText().endsWith(u'.') ? 1 : 0));
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("tessorin"))),
                   stdout);
        return {0, {}};
    }
    if (parser.isSet(version)) {
        std::puts("tessorin " TESSORIN_VERSION);
        return {0, {}};
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usage(QStringLiteral("one file at a time"));
    return {-1, files.value(0)};
}

// Opens a file as soon as the event loop runs: the window is up by then, so a
// bad tag's message box has it to stand over. From a terminal a file that
// cannot be read is told.
class OpenWhenUp : public QObject {
public:
    OpenWhenUp(tessorin::TMainForm& form, QString file) : form_(form), file_(std::move(file)) { startTimer(0); }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        killTimer(event->timerId());
        if (const auto reason = form_.OpenFile(file_))
            std::fprintf(stderr, "tessorin: %s: %s\n", qPrintable(file_), qPrintable(*reason));
    }

private:
    tessorin::TMainForm& form_;
    QString file_;
};

// Gives the windows their icon once the event loop runs.
class SetIconWhenUp : public QObject {
public:
    SetIconWhenUp() { startTimer(0); }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        killTimer(event->timerId());
        QIcon icon;
        for (int size : {16, 32, 64})
            icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.tessorin.Tessorin.png").arg(size), QSize(size, size));
        QApplication::setWindowIcon(icon);
    }
};

#ifdef Q_OS_UNIX
// SIGTERM and SIGINT close the window as Quit does, so the editor ends
// cleanly when a session ends or a terminal is closed.
int quitPipe[2] = {-1, -1};

void QuitOnSignal(int)
{
    const char byte = 1;
    (void)!::write(quitPipe[1], &byte, 1);
}

void QuitOnSignals(QWidget& window)
{
    if (::pipe(quitPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, &QWidget::close);
    struct sigaction action {};
    action.sa_handler = QuitOnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
#endif

} // namespace

int main(int argc, char* argv[])
{
    const Request request = ReadCommandLine(argc, argv);
    if (request.exitCode >= 0)
        return request.exitCode;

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

    QApplication::setApplicationVersion(QStringLiteral(TESSORIN_VERSION));
    QApplication::setApplicationDisplayName(QStringLiteral("Tessorin"));
    // Lets the desktop match the window to its entry and installed icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tessorin.Tessorin"));

    tessorin::TMainForm form;
#ifdef Q_OS_UNIX
    QuitOnSignals(form);
#endif
    form.show();
    // The icon is decoded after the first frame: no one sees it before.
    const SetIconWhenUp icon;
    // The file named on the command line, once the window is up.
    std::optional<OpenWhenUp> opener;
    if (!request.file.isEmpty())
        opener.emplace(form, request.file);
    return QApplication::exec();
}
