// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "Version.h"

#include <QCommandLineParser>
#include <QStringList>

namespace tessorin {

CommandLine ReadCommandLine(int argc, const char* const* argv, bool beforeQt)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Paint 18 × 18 glyphs and trade them as glyph tags."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A glyph file to open."), QStringLiteral("[FILE]"));
    // As Qt's own options are written: -platform, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const bool parsed = parser.parse(arguments);

    CommandLine line;
    if (parser.isSet(help)) {
        line.exitCode = 0;
        line.out = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("tessorin"));
        return line;
    }
    if (parser.isSet(version)) {
        line.exitCode = 0;
        line.out = QStringLiteral("tessorin " TESSORIN_VERSION "\n");
        return line;
    }
    if (beforeQt)
        return line;
    const auto usage = [&line](const QString& problem) {
        line.exitCode = 2;
        line.error = QStringLiteral("tessorin: %1 (try 'tessorin --help')\n").arg(problem);
        return line;
    };
    if (!parsed)
        return usage(parser.errorText().chopped(parser.errorText().endsWith(u'.') ? 1 : 0));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usage(QStringLiteral("one file at a time"));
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
