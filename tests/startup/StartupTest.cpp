// SPDX-License-Identifier: MIT
// The editor started where it cannot open its window: one plain line and
// status 1, never Qt's core dump.
#include <QFile>
#include <QProcess>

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
