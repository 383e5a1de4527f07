// SPDX-License-Identifier: MIT
// The editor started where it cannot open its window: one plain line and
// status 1, never Qt's core dump.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

struct NoWindowCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> env;
    const char* says;  // part of the one line
};

void PrintTo(const NoWindowCase& c, std::ostream* os) { *os << c.name; }

class NoWindowTest : public testing::TestWithParam<NoWindowCase> {};

TEST_P(NoWindowTest, SaysSoInOneLineAndExitsWithOne)
{
    if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X99")))
        GTEST_SKIP() << "a display :99 is there";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    for (const auto& [name, value] : GetParam().env)
        env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    QProcess editor;
    editor.setProcessEnvironment(env);
    editor.start(QStringLiteral(TESSORIN_PATH), {});
    ASSERT_TRUE(editor.waitForFinished(20000));
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << "crashed";
    EXPECT_EQ(editor.exitCode(), 1);
    const QString err = QString::fromUtf8(editor.readAllStandardError());
    EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
    EXPECT_TRUE(err.startsWith(QStringLiteral("tessorin: cannot open the window: "))) << err.toStdString();
    EXPECT_TRUE(err.contains(QString::fromLatin1(GetParam().says))) << err.toStdString();
    EXPECT_TRUE(editor.readAllStandardOutput().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Displays, NoWindowTest,
    testing::Values(NoWindowCase{"NothingSet", {}, "no display"},
                    NoWindowCase{"EmptyDisplay", {{"DISPLAY", ""}}, "no display"},
                    NoWindowCase{"NoServerThere", {{"DISPLAY", ":99"}}, ":99"},
                    NoWindowCase{"NonsenseDisplay", {{"DISPLAY", "nonsense"}}, "nonsense"},
                    NoWindowCase{"UnknownPlatform", {{"QT_QPA_PLATFORM", "bogus"}, {"DISPLAY", ":99"}}, "bogus"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

QProcessEnvironment NoDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    return env;
}

struct CommandLineCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* out;  // what standard output starts with
    int errLines;
    // Set where Qt must start first: it takes its own options out before
    // the rest is read.
    bool offscreen = false;
};

void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

// None of these opens a window; --help and --version need no display.
TEST_P(CommandLineTest, AnswersWithoutAWindow)
{
    QProcess editor;
    QProcessEnvironment env = NoDisplay();
    if (GetParam().offscreen)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    editor.setProcessEnvironment(env);
    editor.start(QStringLiteral(TESSORIN_PATH), GetParam().arguments);
    ASSERT_TRUE(editor.waitForFinished(20000));
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor.exitCode(), GetParam().exitCode);
    const QString out = QString::fromUtf8(editor.readAllStandardOutput());
    if (*GetParam().out)
        EXPECT_TRUE(out.startsWith(QString::fromUtf8(GetParam().out))) << out.toStdString();
    else
        EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    const QString err = QString::fromUtf8(editor.readAllStandardError());
    EXPECT_EQ(err.count(u'\n'), GetParam().errLines) << err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineTest,
    testing::Values(CommandLineCase{"Version", {"--version"}, 0, "tessorin 1.0.0\n", 0},
                    CommandLineCase{"Help", {"--help"}, 0, "Usage: tessorin [options] [FILE]", 0},
                    CommandLineCase{"VersionBesideQtsOptions", {"-display", ":99", "--version"}, 0, "tessorin 1.0.0\n", 0},
                    CommandLineCase{"UnknownOption", {"-x"}, 2, "", 1, true},
                    CommandLineCase{"UnknownLongOption", {"--colour=red"}, 2, "", 1, true},
                    CommandLineCase{"TwoFiles", {"a.gly", "b.gly"}, 2, "", 1, true},
                    // Qt's own options and their values are Qt's, not files.
                    CommandLineCase{"QtsOptionsAreNotFiles", {"-platform", "offscreen", "-style", "fusion", "a.gly", "b.gly"},
                                    2, "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A file named on the command line that cannot be read is told on the
// terminal; the window stays up with the start glyph, and SIGTERM ends it
// cleanly.
TEST(CommandLine, UnreadableFileIsToldAndTermEndsCleanly)
{
    QProcessEnvironment env = NoDisplay();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess editor;
    editor.setProcessEnvironment(env);
    editor.start(QStringLiteral(TESSORIN_PATH), {QStringLiteral("/no/such/glyph.gly")});
    ASSERT_TRUE(editor.waitForStarted());
    QString err;
    for (int i = 0; i < 100 && !err.contains(u'\n'); ++i) {
        editor.waitForReadyRead(100);
        err += QString::fromUtf8(editor.readAllStandardError());
    }
    EXPECT_TRUE(err.contains(QStringLiteral("tessorin: /no/such/glyph.gly: No such file or directory\n")))
        << err.toStdString();
    EXPECT_EQ(editor.state(), QProcess::Running);
    editor.terminate();
    ASSERT_TRUE(editor.waitForFinished(10000));
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor.exitCode(), 0);
}

// SIGHUP, SIGINT and SIGTERM each end the editor as a close does: a normal
// exit with status 0, not death by the signal.
TEST(CommandLine, EachEndingSignalEndsCleanly)
{
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
        QProcessEnvironment env = NoDisplay();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess editor;
        editor.setProcessEnvironment(env);
        editor.start(QStringLiteral(TESSORIN_PATH), {});
        ASSERT_TRUE(editor.waitForStarted());
        editor.waitForFinished(500);  // up, and waiting in its loop
        ASSERT_EQ(editor.state(), QProcess::Running) << signal;
        ::kill(static_cast<pid_t>(editor.processId()), signal);
        ASSERT_TRUE(editor.waitForFinished(10000)) << signal;
        EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(editor.exitCode(), 0) << signal;
    }
}

// A name on the command line reaches the file by its own bytes, even where
// they are not UTF-8: a folder of that name is told as a folder, where the
// name made into text would name nothing.
TEST(CommandLine, NameThatIsNotUtf8)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray name = QFile::encodeName(dir.path()) + "/\xff.gly";
    ASSERT_EQ(::mkdir(name.constData(), 0755), 0);
    QProcessEnvironment env = NoDisplay();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // QProcess passes its arguments as local 8-bit text, so a shell gives
    // the bytes as they are.
    QProcess editor;
    editor.setProcessEnvironment(env);
    editor.start(QStringLiteral("/bin/sh"), {"-c", QStringLiteral("exec \"$0\" \"$(printf '%s/\\377.gly' \"$1\")\""),
                                             QStringLiteral(TESSORIN_PATH), dir.path()});
    ASSERT_TRUE(editor.waitForStarted());
    // Told as glyphtag tells it: the byte that is no UTF-8 escaped.
    const QByteArray told = "tessorin: " + QFile::encodeName(dir.path()) + "/\\377.gly: Is a directory\n";
    QByteArray err;
    for (int i = 0; i < 100 && !err.contains(told); ++i) {
        editor.waitForReadyRead(100);
        err += editor.readAllStandardError();
    }
    EXPECT_TRUE(err.contains(told)) << err.toStdString();
    editor.terminate();
    ASSERT_TRUE(editor.waitForFinished(10000));
    EXPECT_EQ(editor.exitCode(), 0);
    ::rmdir(name.constData());  // Qt's own removal cannot name it
}

} // namespace
