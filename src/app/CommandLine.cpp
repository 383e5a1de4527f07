// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "ShownName.h"
#include "Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace tessorin {

// Turns the arguments into an exit code with text to print, or a file to open. Help wins over
// version, and both win over a usage error, so `--help --bogus` still prints the help. With
// beforeQt set only those two are answered; errors and the file are left to a call without it.
CommandLine ReadCommandLine(int argc, const char* const* argv, bool beforeQt)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", "Paint 18 × 18 glyphs and trade them as glyph tags."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QCoreApplication::translate("CommandLine", "FILE"),
                                 QCoreApplication::translate("CommandLine", "A glyph file to open."),
                                 QCoreApplication::translate("CommandLine", "[FILE]"));
    // As Qt's own options are written: -platform, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QStringList arguments;
    // One entry for each argv element, so an index into this list is also one into argv; the file
    // lookup below relies on that.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // parse() only reports failure, where process() would print and exit by itself.
    const bool parsed = parser.parse(arguments);

    CommandLine line;
    if (parser.isSet(help)) {
        line.exitCode = 0;
        // Qt names the program as started, or by a placeholder before Qt.
        const QString started =
            QCoreApplication::instance() ? QCoreApplication::arguments().constFirst() : QStringLiteral("<executable_name>");
        line.out = parser.helpText();
        if (const qsizetype at = line.out.indexOf(started); at >= 0)
            line.out.replace(at, started.size(), QStringLiteral("tessorin"));
        return line;
    }
    if (parser.isSet(version)) {
        line.exitCode = 0;
        line.out = QStringLiteral("tessorin " TESSORIN_VERSION "\n");
        return line;
    }
    // A failed parse is no error yet: QApplication takes options such as -platform out of argv
    // only when it is constructed, and the parser doesn't know them.
    if (beforeQt)
        return line;
    const auto usage = [&line](const QString& problem) {
        line.exitCode = 2;
        line.error = QCoreApplication::translate("CommandLine", "tessorin: %1 (try 'tessorin --help')").arg(ShownText(problem)) +
                     QLatin1Char('\n');
        return line;
    };
    // The full stop that ends Qt's message is dropped, as the text goes on with a bracket.
    if (!parsed)
        return usage(parser.errorText().chopped(parser.errorText().endsWith(u'.') ? 1 : 0));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usage(QCoreApplication::translate("CommandLine", "one file at a time"));
    if (files.size() == 1) {
        // The bytes as given: decoding may have replaced some. The file comes
        // last among the arguments that read as it does.
        for (int i = argc - 1; i > 0; --i)
            if (arguments.at(i) == files.first()) {
                line.file = QByteArray(argv[i]);
                break;
            }
    }
    return line;
}

} // namespace tessorin
