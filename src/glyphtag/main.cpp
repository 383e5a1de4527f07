// SPDX-License-Identifier: MIT
// glyphtag: checks, shows and renders glyph tags without a display, and
// behaves as the standard tools do: failures told on standard error with
// status 1, usage errors with status 2, outputs whole or not at all.
#include "Commands.h"
#include "GlyphPicture.h"
#include "Language.h"
#include "LastWords.h"
#include "Output.h"
#include "Version.h"

#include <QGuiApplication>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace glyphtag;

namespace {

QString ToolHelp()
{
    return QCoreApplication::translate("glyphtag", "Usage: glyphtag COMMAND [ARGS...]\n"
           "Checks, shows and renders glyph tags, the 55-character text form of an\n"
           "18 x 18 glyph. Wherever a FILE is taken, a tag itself or - (standard\n"
           "input) may stand instead; a glyph file counts by its first line.\n"
           "\n"
           "Commands:\n"
           "  check FILE...                 report every file that holds no valid tag\n"
           "  show TAG|FILE                 draw the glyph as text in the terminal\n"
           "  render TAG|FILE -o OUT [--scale N] [--grid] [--format F]\n"
           "                                write the glyph as a picture\n"
           "  sheet FILE... -o OUT [--columns N] [--scale N] [--gap N] [--grid] [--format F]\n"
           "                                draw many glyphs into one picture\n"
           "  from-image IMAGE... [--fit]   print the tags of 18 x 18 pictures, or fit any\n"
           "\n"
           "sheet and from-image also take --files-from LIST (- for standard input):\n"
           "one name a line, or NUL-separated with -0.\n"
           "Pictures are %1, by the suffix of OUT or by\n"
           "--format; OUT - writes to standard output.\n"
           "Run 'glyphtag help COMMAND' for one command; --version for the version.\n")
        .arg(tessorin::PictureFormatList());
}

const Command Commands[] = {
    {"check", CheckHelp, Check},     {"show", ShowHelp, Show},          {"render", RenderHelp, Render},
    {"sheet", SheetHelp, Sheet},     {"from-image", FromImageHelp, FromImage, true},
};

const Command* Find(const QByteArray& name)
{
    for (const Command& c : Commands)
        if (name == c.name)
            return &c;
    return nullptr;
}

bool WantsHelp(const std::vector<Arg>& args)
{
    for (const Arg& a : args) {
        if (a.raw == "--")
            return false;
        if (a.raw == "--help" || a.raw == "-h")
            return true;
    }
    return false;
}

// Help speaks the user's language; messages stay English, for scripts.
int Help(QString (*text)())
{
    const tessorin::Translations language;
    Out(text().toStdString());
    return ExitOk;
}

int Run(std::vector<Arg> args)
{
    if (args.empty())
        return Usage(QStringLiteral("name a command"));
    const Arg command = args.front();
    args.erase(args.begin());
    if (command.raw == "--version") {
        Out(std::string("glyphtag " TESSORIN_VERSION "\n"));
        return ExitOk;
    }
    if (command.raw == "--help" || command.raw == "-h" || (command.raw == "help" && args.empty()))
        return Help(ToolHelp);
    if (command.raw == "help") {
        const Command* c = Find(args.front().raw);
        if (!c)
            return Usage("help: no command '" + Shown(args.front().raw) + "'");
        return Help(c->help);
    }
    const Command* c = Find(command.raw);
    if (!c)
        return command.raw.startsWith('-') ? Usage("unknown option '" + Shown(command.raw) + "'")
                                           : Usage("unknown command '" + Shown(command.raw) + "'");
    if (WantsHelp(args))
        return Help(c->help);
    return c->run(args);
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef Q_OS_UNIX
    // With standard output closed, the next file opened would take its
    // place and get the output; hold it with /dev/null, and tell at the end.
    const bool stdoutClosed = ::fcntl(STDOUT_FILENO, F_GETFD) < 0 && errno == EBADF;
    if (stdoutClosed) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0 && null != STDOUT_FILENO)
            ::close(null);
    }
#else
    const bool stdoutClosed = false;
#endif
    KeepLastWords();
    // Pictures need QtGui and its image plugins, never a display; an SVG's
    // text needs fonts, which come with a platform: the one that draws off
    // screen, whatever the session.
    std::unique_ptr<QCoreApplication> app;
    if (const Command* c = argc > 1 ? Find(argv[1]) : nullptr; c && c->drawsText) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    std::setlocale(LC_ALL, "");

    int status = Run(ArgsOf(argc, argv));

    // A failed write to standard output is a failure too: a full disk, a
    // closed descriptor. A closed pipe ends the program by SIGPIPE first.
    errno = 0;
    bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
    int error = OutputError() ? OutputError() : errno;
    if (stdoutClosed && WroteOutput()) {
        flushed = false;
        error = EBADF;
    }
    if (!flushed) {
        Error(QStringLiteral("write error: %1").arg(QString::fromLocal8Bit(std::strerror(error ? error : EIO))));
        status = ExitFailed;
    }
    return status;
}
