// SPDX-License-Identifier: MIT
// The command line as the editor reads it, in process: before Qt starts
// and after Qt has taken its own options out.
#include "CommandLine.h"
#include "Language.h"

#include <QApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <vector>

using tessorin::CommandLine;
using tessorin::ReadCommandLine;

namespace {

CommandLine Read(std::vector<const char*> arguments, bool beforeQt)
{
    arguments.insert(arguments.begin(), "tessorin");
    return ReadCommandLine(static_cast<int>(arguments.size()), arguments.data(), beforeQt);
}

struct LineCase {
    const char* name;
    std::vector<const char*> arguments;
    std::optional<int> exitCode;
    const char* out;    // what standard output starts with
    const char* error;  // what the error line starts with
    std::optional<QByteArray> file;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class AfterQtTest : public testing::TestWithParam<LineCase> {};

TEST_P(AfterQtTest, ReadsWhatIsAsked)
{
    const LineCase& c = GetParam();
    const CommandLine line = Read(c.arguments, false);
    EXPECT_EQ(line.exitCode, c.exitCode);
    const auto starts = [](const QString& text, const char* start) {
        return text.left(QString::fromUtf8(start).size()) == QString::fromUtf8(start);
    };
    EXPECT_TRUE(starts(line.out, c.out)) << line.out.toStdString();
    EXPECT_TRUE(starts(line.error, c.error)) << line.error.toStdString();
    EXPECT_EQ(line.error.count(u'\n'), *c.error ? 1 : 0);
    EXPECT_EQ(line.file, c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AfterQtTest,
    testing::Values(
        LineCase{"Nothing", {}, std::nullopt, "", "", std::nullopt},
        LineCase{"Help", {"--help"}, 0, "Usage: tessorin [options] [FILE]", "", std::nullopt},
        LineCase{"Version", {"--version"}, 0, "tessorin 1.0.0\n", "", std::nullopt},
        LineCase{"File", {"smiley.gly"}, std::nullopt, "", "", QByteArray("smiley.gly")},
        // The name's own bytes, not what decoding made of them.
        LineCase{"NameNotUtf8", {"\xff.gly"}, std::nullopt, "", "", QByteArray("\xff.gly")},
        LineCase{"NameAfterDashes", {"--", "-v"}, std::nullopt, "", "", QByteArray("-v")},
        LineCase{"UnknownOption", {"-x"}, 2, "", "tessorin: Unknown option 'x' (try 'tessorin --help')", std::nullopt},
        LineCase{"UnknownLongOption", {"--colour=red"}, 2, "", "tessorin: Unknown option 'colour'", std::nullopt},
        LineCase{"TwoFiles", {"a.gly", "b.gly"}, 2, "", "tessorin: one file at a time", std::nullopt},
        // A terminal is not steered by what it is told.
        LineCase{"OptionWithControlBytes", {"--a\x1b]0;x\x07"}, 2, "", "tessorin: Unknown option 'a\\033]0;x\\007'",
                 std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Before Qt has started, Qt's options are still there: only --help and
// --version are answered, whatever else stands beside them.
TEST(BeforeQtTest, AnswersOnlyHelpAndVersion)
{
    EXPECT_EQ(Read({"-platform", "offscreen", "--version"}, true).exitCode, 0);
    EXPECT_TRUE(Read({"-display", ":3", "--help"}, true).out.startsWith("Usage: tessorin"));
    for (const auto& arguments : {std::vector<const char*>{"-platform", "offscreen", "a.gly"},
                                  std::vector<const char*>{"-x"}, std::vector<const char*>{"a.gly", "b.gly"}}) {
        const CommandLine line = Read(arguments, true);
        EXPECT_FALSE(line.exitCode);
        EXPECT_TRUE(line.error.isEmpty());
    }
}

// Qt takes its own options, with their values, out of argv; what is left is
// the editor's.
TEST(QtOptionsTest, PassThroughToQt)
{
    std::vector<char*> argv;
    static char arguments[][16] = {"tessorin", "-platform", "offscreen", "-reverse", "-qwindowtitle", "T",
                                   "-style", "fusion", "glyph.gly"};
    for (char* argument : arguments)
        argv.push_back(argument);
    int argc = static_cast<int>(argv.size());
    argv.push_back(nullptr);
    const QApplication app(argc, argv.data());
    const CommandLine line = ReadCommandLine(argc, argv.data(), false);
    EXPECT_FALSE(line.exitCode) << line.error.toStdString();
    EXPECT_EQ(line.file, QByteArray("glyph.gly"));
}

// The first of the user's languages that there is a catalogue for; English,
// and any language without one, keeps every text as it is.
struct LanguageCase {
    const char* locale;
    const char* file;  // what "FILE" of the help becomes
    const char* help;  // how the help starts
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.locale; }

class LanguageChoiceTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoiceTest, TakesTheFirstLanguageWithACatalogue)
{
    static char name[] = "tessorin";
    char* argv[] = {name, nullptr};
    int argc = 1;
    const QCoreApplication app(argc, argv);
    const tessorin::Translations language{QLocale(QString::fromLatin1(GetParam().locale))};
    EXPECT_EQ(language.Installed(), std::string(GetParam().file) != "FILE");
    EXPECT_EQ(QCoreApplication::translate("CommandLine", "FILE"), GetParam().file);
    EXPECT_TRUE(Read({"--help"}, true).out.startsWith(QString::fromUtf8(GetParam().help)))
        << Read({"--help"}, true).out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, LanguageChoiceTest,
                         testing::Values(LanguageCase{"de_DE", "DATEI", "Aufruf: tessorin [Optionen] [DATEI]"},
                                         LanguageCase{"de_AT", "DATEI", "Aufruf: tessorin [Optionen] [DATEI]"},
                                         LanguageCase{"fr_CA", "FICHIER", "Utilisation : tessorin [options] [FICHIER]"},
                                         LanguageCase{"en_US", "FILE", "Usage: tessorin [options] [FILE]"},
                                         LanguageCase{"es_ES", "FILE", "Usage: tessorin [options] [FILE]"},
                                         LanguageCase{"C", "FILE", "Usage: tessorin [options] [FILE]"}),
                         [](const auto& info) { return std::string(info.param.locale); });

// A desktop's lists of languages, through the variables it sets: the
// first language of the list that has a catalogue, and English where the
// list names English before any such.
struct EnvironmentCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> variables;
    const char* help;
};

void PrintTo(const EnvironmentCase& c, std::ostream* os) { *os << c.name; }

class LanguageListTest : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(LanguageListTest, TheEditorSpeaksTheFirstItHas)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    for (const auto& [name, value] : GetParam().variables)
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.start(QStringLiteral(TESSORIN_PROGRAM), {QStringLiteral("--help")});
    ASSERT_TRUE(editor.waitForFinished(30000));
    const QString out = QString::fromUtf8(editor.readAllStandardOutput());
    EXPECT_TRUE(out.startsWith(QString::fromUtf8(GetParam().help))) << out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, LanguageListTest,
    testing::Values(
        EnvironmentCase{"EnglishFirst", {{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}}, "Usage: tessorin [options] [FILE]"},
        EnvironmentCase{"NoneThenGerman", {{"LANGUAGE", "es:de"}, {"LANG", "es_ES.UTF-8"}},
                        "Aufruf: tessorin [Optionen] [DATEI]"},
        EnvironmentCase{"AustrianThenFrench", {{"LANGUAGE", "de_AT:fr"}, {"LANG", "fr_FR.UTF-8"}},
                        "Aufruf: tessorin [Optionen] [DATEI]"},
        EnvironmentCase{"FrenchThenGerman", {{"LANGUAGE", "fr_CA:de"}, {"LANG", "de_DE.UTF-8"}},
                        "Utilisation : tessorin [options] [FICHIER]"},
        EnvironmentCase{"AllOverLang", {{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
                        "Utilisation : tessorin [options] [FICHIER]"},
        EnvironmentCase{"LangAlone", {{"LANG", "de_DE.UTF-8"}}, "Aufruf: tessorin [Optionen] [DATEI]"},
        EnvironmentCase{"EnglishLang", {{"LANG", "en_GB.UTF-8"}}, "Usage: tessorin [options] [FILE]"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that cannot be opened is told on the terminal with its name's
// control bytes escaped, as glyphtag tells them.
TEST(TerminalTest, AFileNameCannotSteerTheTerminal)
{
    QProcess editor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    editor.setProcessEnvironment(env);
    editor.setReadChannel(QProcess::StandardError);
    editor.start(QStringLiteral(TESSORIN_PROGRAM), {QString::fromUtf8("/nonexistent/\x1b[31mred\x07.gly")});
    QByteArray told;
    while (!told.contains('\n') && editor.waitForReadyRead(30000))
        told += editor.readAllStandardError();
    editor.kill();
    editor.waitForFinished();
    EXPECT_EQ(told.left(told.indexOf('\n') + 1).toStdString(),
              "tessorin: /nonexistent/\\033[31mred\\007.gly: No such file or directory\n");
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
