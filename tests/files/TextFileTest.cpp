// SPDX-License-Identifier: MIT
#include "TextFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Hides the library function of the same name so that the tests can pass a QString. The name is
// encoded as Qt does for files, and the length argument is left at its default.
std::optional<std::string> ReadFirstLine(const QString& path, QString* reason = nullptr)
{
    return tessorin::ReadFirstLine(QFile::encodeName(path), reason);
}

TEST(TextFile, ReadsAFirstLineOrNothing)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("a.gly"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("first\r\nsecond\n");
    file.close();
    // The carriage return goes with the line feed, and "second" is not read into the result.
    EXPECT_EQ(ReadFirstLine(file.fileName()), "first");

    QString reason;
    EXPECT_EQ(ReadFirstLine(dir.path(), &reason), std::nullopt);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(ReadFirstLine(dir.filePath("missing.gly"), &reason), std::nullopt);
}

// Root reads anything, so the unreadable file is tried as an ordinary user.
TEST(TextFile, UnreadableFileGivesNothing)
{
    QTemporaryDir dir;
    // The folder is opened to others so that the refusal below comes from the file's own mode 0,
    // not from the path to it.
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString path = dir.filePath("secret.gly");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(55, '.'));
    file.close();
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0), 0);

    if (geteuid() != 0) {
        EXPECT_EQ(ReadFirstLine(path), std::nullopt);
        return;
    }
    // The block runs in a child process, so the test process stays root. Exit 0 means refused, 1
    // means the file was read, and 3 that the switch of user failed.
    EXPECT_EXIT(
        {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(3);
            _exit(ReadFirstLine(path) ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
