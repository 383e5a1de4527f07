// SPDX-License-Identifier: MIT
// Glyph files at the edges: whatever stands at a name, Load finishes at once,
// and Save keeps what a user sees of the file, or tells why it cannot.
#include "TextFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using tessorin::ReadFirstLine;
using tessorin::WriteWholeFile;

namespace {

// Serves as both user and group id: the owned cases chown to it, and the asNobody cases switch to
// it in the child. Root passes over permission bits, so a refusal that rests on a file's or a
// folder's mode can be seen only under an ordinary id like this.
constexpr uid_t Nobody = 65534;

// The POSIX calls here take a name as bytes in the file system's encoding. The array returned is a
// temporary, so its constData() holds just until the end of the statement that calls it; keep the
// array itself if the pointer is needed for longer.
QByteArray Name(const QString& path) { return QFile::encodeName(path); }

// The mode is set by chmod after the file is closed, so the process's umask takes nothing from it
// and a mode such as 0444 or 0 cannot get in the way of the writing. A failed ASSERT leaves this
// helper but not the test that called it.
void Write(const QString& path, const QByteArray& bytes, mode_t mode = 0644)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    ASSERT_EQ(chmod(Name(path).constData(), mode), 0);
}

// O_NONBLOCK keeps the open from waiting for a writer if a FIFO stands at the path. A name that
// cannot be opened gives a marker, not an empty array, so a lost file is not mistaken for an empty
// one when the contents are compared.
QByteArray Read(const QString& path)
{
    const int fd = open(Name(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return "<unreadable>";
    QByteArray bytes;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    close(fd);
    return bytes;
}

// lstat looks at the name itself, so a symbolic link shows as a link and not as its target; the
// symlink cases rest on that. The struct starts zeroed: for a name that is gone the mode stays 0,
// and the S_ISLNK, S_ISFIFO and S_ISCHR checks come out false.
struct stat Stat(const QString& path)
{
    struct stat info {};
    lstat(Name(path).constData(), &info);
    return info;
}

// Runs `body` in a child process and gives its exit status, or -1 when it
// did not finish within the time; a hang cannot take the test with it.
int InChild(const std::function<int()>& body, std::chrono::milliseconds within = std::chrono::milliseconds(1000))
{
    const pid_t child = fork();
    // The child leaves by _exit, which runs no exit handlers and flushes no stdio buffers copied
    // from the parent, so test output is not written twice. What `body` does to its process, such
    // as a change of user or a size limit, ends with the child.
    if (child == 0)
        _exit(body());
    const auto deadline = std::chrono::steady_clock::now() + within;
    int status = 0;
    // WNOHANG makes waitpid return 0 while the child still runs, so the loop looks every 5 ms and
    // compares the clock with the deadline. The status is filled in once the child has ended.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // After the kill this second, blocking wait collects the child, so that a hung case
            // leaves no zombie behind.
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // An exit status lies in 0..255, so -2 for a child ended by a signal and -1 for one that ran
    // out of time cannot be confused with a value returned by `body`.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

// Every test gets a fixture, and so a scratch folder, of its own, which QTemporaryDir removes at
// the end. The members are public because the case tables' lambdas and Fifo() reach them from
// outside the class.
class FileEdgesTest : public testing::Test {
public:
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// Load: 0 a line was read, 1 the file was refused.
struct LoadKind {
    const char* name;
    // Called from the test body, not when the table is built, as the folder it lays the file out
    // in exists only once the fixture does. It returns the path to load and may put descriptors
    // into `held`, which the test closes after the load.
    std::function<QString(FileEdgesTest&, std::vector<int>& held)> make;
    int expected;
};

// GoogleTest finds this overload by the argument's type and prints the case's name with it;
// without it a failure would show the struct as raw bytes.
void PrintTo(const LoadKind& c, std::ostream* os) { *os << c.name; }

class LoadKindTest : public FileEdgesTest, public testing::WithParamInterface<LoadKind> {};

TEST_P(LoadKindTest, FinishesAtOnce)
{
    std::vector<int> held;  // descriptors the case keeps open, such as a silent writer
    const QString path = GetParam().make(*this, held);
    // The load runs in a child, so one that waits forever comes back as -1. Descriptors in `held`
    // were opened before the fork and stay open until the result is in; closing them earlier would
    // turn the silent writer into a FIFO without one.
    const int result = InChild([&] { return ReadFirstLine(Name(path)) ? 0 : 1; });
    for (int fd : held)
        close(fd);
    EXPECT_EQ(result, GetParam().expected) << (result == -1 ? "it hung" : "");
}

QString Fifo(FileEdgesTest& t, const char* name)
{
    const QString path = t.dir.filePath(QString::fromLatin1(name));
    // A function that returns a value cannot use ASSERT, so a failure is recorded here and the
    // path goes back all the same.
    EXPECT_EQ(mkfifo(Name(path).constData(), 0644), 0);
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadKindTest,
    testing::Values(
        LoadKind{"Regular", [](FileEdgesTest& t, auto&) { const QString p = t.dir.filePath("a.gly"); Write(p, "tag\r\n"); return p; }, 0},
        LoadKind{"Empty", [](FileEdgesTest& t, auto&) { const QString p = t.dir.filePath("e.gly"); Write(p, ""); return p; }, 0},
        LoadKind{"FifoWithoutWriter", [](FileEdgesTest& t, auto&) { return Fifo(t, "p.gly"); }, 1},
        LoadKind{"FifoWithSilentWriter",
                 [](FileEdgesTest& t, std::vector<int>& held) {
                     const QString p = Fifo(t, "w.gly");
                     // Opened for reading and writing, a FIFO on Linux does not wait for a
                     // partner, and this descriptor then counts as a writer. A reader finds no
                     // data but no end of file either, which is where a plain blocking read would
                     // hang.
                     held.push_back(open(Name(p).constData(), O_RDWR | O_NONBLOCK));
                     return p;
                 },
                 1},
        LoadKind{"DevZero", [](FileEdgesTest&, auto&) { return QStringLiteral("/dev/zero"); }, 1},
        LoadKind{"Socket",
                 [](FileEdgesTest& t, std::vector<int>& held) {
                     const QString p = t.dir.filePath("s.gly");
                     const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                     sockaddr_un address{};
                     address.sun_family = AF_UNIX;
                     // sun_path is a short fixed array. The copy stops one byte before its end and
                     // the struct was zeroed, so the name stays terminated; a path longer than
                     // that would be cut and the socket bound at another name.
                     std::strncpy(address.sun_path, Name(p).constData(), sizeof address.sun_path - 1);
                     EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
                     listen(fd, 1);
                     held.push_back(fd);
                     return p;
                 },
                 1},
        LoadKind{"Directory", [](FileEdgesTest& t, auto&) { QDir(t.dir.path()).mkdir("d.gly"); return t.dir.filePath("d.gly"); }, 1},
        LoadKind{"SymlinkLoop",
                 [](FileEdgesTest& t, auto&) {
                     const QString p = t.dir.filePath("loop.gly");
                     // The link's target is its own full path, so following it never reaches a
                     // file and the system gives up with an error.
                     EXPECT_EQ(symlink(Name(p).constData(), Name(p).constData()), 0);
                     return p;
                 },
                 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileEdgesTest, HugeLineIsCountedWhole)
{
    const QString path = Path("huge.gly");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Resizing fills the file with NUL bytes without writing them out here. The newline then goes
    // to offset 104857600 and "xy" takes the last two bytes, so the first line is exactly 100 MiB
    // long.
    ASSERT_TRUE(file.resize(100 * 1024 * 1024 + 3));
    ASSERT_TRUE(file.seek(100 * 1024 * 1024));
    file.write("\nxy");
    file.close();
    std::size_t length = 0;
    const auto line = ReadFirstLine(Name(path), nullptr, &length);
    ASSERT_TRUE(line);
    // The text kept stops at 16 MiB, 16777216 bytes, while `length` goes on counting to the
    // newline: 104857600, without the newline or the "xy" behind it.
    EXPECT_EQ(line->size(), std::size_t{16} << 20);
    EXPECT_EQ(length, std::size_t{100} << 20);
}

const QByteArray Old = "old contents\r\n";
// At 55 + 2 = 57 bytes this is longer than the 14 of Old, and far over the 10-byte cap of the full
// disk cases, so under that cap it cannot be written whole.
const std::string New = std::string(55, 'z') + "\r\n";

// Save: how the target is laid out, and what must hold afterwards.
struct SaveCase {
    const char* name;
    std::function<void(FileEdgesTest&)> make;  // lays out "t.gly" and what goes with it
    bool saves;                                // false: refused, a reason given, nothing changed
    std::function<void(FileEdgesTest&)> after;
    bool asNobody = false;                     // run the save as an ordinary user
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveTargetTest : public FileEdgesTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTargetTest, KeepsTheFilesIdentity)
{
    const SaveCase& c = GetParam();
    // Which cases need root is told partly by their names: "Owned" anywhere in the name, or
    // exactly "DeviceNode", as chown to another user and mknod are refused to others. Renaming
    // such a case, or adding one with chown under another name, changes whether it is skipped.
    if ((c.asNobody || std::string(c.name).find("Owned") != std::string::npos || std::string(c.name) == "DeviceNode") &&
        geteuid() != 0)
        GTEST_SKIP() << "needs root to lay out";
    // QTemporaryDir makes its folder for the owner alone. With 0755 another user can reach the
    // files in it but cannot create names there, which the unwritable folder case depends on.
    chmod(Name(dir.path()).constData(), 0755);
    c.make(*this);
    const QString target = Path("t.gly");
    const int result = InChild([&] {
        // The group goes first, because once the user id is given up setgid would be refused.
        // Status 3 keeps a failed switch apart from both a save (0) and a refusal (1).
        if (c.asNobody && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
            return 3;
        return WriteWholeFile(Name(target), New) ? 1 : 0;
    });
    EXPECT_EQ(result, c.saves ? 0 : 1);
    if (c.after)
        c.after(*this);
    // The filter finds names with something after the suffix, such as "t.gly.abc"; "t.gly",
    // "other.gly" and "real.gly" do not match. Hidden and System widen the listing to dot files
    // and to entries that are not regular files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(".gly.").size(), 0)
        << "a temporary file was left behind";
}

void ExpectNew(const QString& path) { EXPECT_EQ(Read(path), QByteArray::fromStdString(New)) << path.toStdString(); }
void ExpectOld(const QString& path) { EXPECT_EQ(Read(path), Old) << path.toStdString(); }

SaveCase ModeCase(const char* name, mode_t mode)
{
    // `mode` is captured by value because both lambdas run long after this function has returned.
    // The mask 07777 drops the file type but keeps the set-user, set-group and sticky bits, which
    // a write or a change of owner can clear without touching the rwx bits.
    return {name, [mode](FileEdgesTest& t) { Write(t.Path("t.gly"), Old, mode); }, true,
            [mode](FileEdgesTest& t) {
                ExpectNew(t.Path("t.gly"));
                EXPECT_EQ(Stat(t.Path("t.gly")).st_mode & 07777, mode);
            }};
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SaveTargetTest,
    testing::Values(
        SaveCase{"New", [](FileEdgesTest&) {}, true,
                 [](FileEdgesTest& t) {
                     ExpectNew(t.Path("t.gly"));
                     // The umask can be read only by setting it, so it is put back at once. With a
                     // umask of 022 a new file must come out as 0666 & ~022 = 0644.
                     const mode_t mask = umask(0);
                     umask(mask);
                     EXPECT_EQ(Stat(t.Path("t.gly")).st_mode & 07777, 0666 & ~mask);
                 }},
        SaveCase{"Regular", [](FileEdgesTest& t) { Write(t.Path("t.gly"), Old); }, true,
                 [](FileEdgesTest& t) { ExpectNew(t.Path("t.gly")); }},
        SaveCase{"HardLinked",
                 [](FileEdgesTest& t) {
                     Write(t.Path("t.gly"), Old);
                     ASSERT_EQ(link(Name(t.Path("t.gly")).constData(), Name(t.Path("other.gly")).constData()), 0);
                 },
                 true,
                 [](FileEdgesTest& t) {
                     ExpectNew(t.Path("t.gly"));
                     ExpectNew(t.Path("other.gly"));
                     // Replacing the file by rename would give "t.gly" a new inode and leave the
                     // old text under "other.gly". Equal inodes and a link count of 2 show that
                     // the two names still share one file.
                     EXPECT_EQ(Stat(t.Path("t.gly")).st_ino, Stat(t.Path("other.gly")).st_ino);
                     EXPECT_EQ(Stat(t.Path("t.gly")).st_nlink, 2u);
                 }},
        ModeCase("SetUid4755", 04755), ModeCase("SetGid2644", 02644), ModeCase("Sticky1644", 01644),
        ModeCase("Mode0000", 0),
        SaveCase{"OwnedByAnother",
                 [](FileEdgesTest& t) {
                     // Root does the saving here, so a file made anew would belong to root. Owner,
                     // group and the group's write bit are therefore each checked afterwards.
                     Write(t.Path("t.gly"), Old, 0664);
                     ASSERT_EQ(chown(Name(t.Path("t.gly")).constData(), Nobody, Nobody), 0);
                 },
                 true,
                 [](FileEdgesTest& t) {
                     ExpectNew(t.Path("t.gly"));
                     EXPECT_EQ(Stat(t.Path("t.gly")).st_uid, Nobody);
                     EXPECT_EQ(Stat(t.Path("t.gly")).st_gid, Nobody);
                     EXPECT_EQ(Stat(t.Path("t.gly")).st_mode & 07777, 0664u);
                 }},
        SaveCase{"WritableFileInUnwritableFolder",
                 [](FileEdgesTest& t) {
                     // The folder stays root's while the save runs as the file's owner, who may
                     // write the file but cannot create a temporary beside it. The save has to
                     // succeed by writing into the file itself.
                     Write(t.Path("t.gly"), Old, 0644);
                     ASSERT_EQ(chown(Name(t.Path("t.gly")).constData(), Nobody, Nobody), 0);
                 },
                 true,
                 [](FileEdgesTest& t) {
                     ExpectNew(t.Path("t.gly"));
                     EXPECT_EQ(Stat(t.Path("t.gly")).st_uid, Nobody);
                 },
                 true},
        SaveCase{"ReadOnlyFile",
                 [](FileEdgesTest& t) {
                     Write(t.Path("t.gly"), Old, 0444);
                     ASSERT_EQ(chown(Name(t.Path("t.gly")).constData(), Nobody, Nobody), 0);
                     // The folder is handed over too, so the user could put a new file in this
                     // one's place. The refusal must then come from the file's own 0444, not from
                     // the folder.
                     ASSERT_EQ(chown(Name(t.dir.path()).constData(), Nobody, Nobody), 0);
                 },
                 false,
                 [](FileEdgesTest& t) {
                     ExpectOld(t.Path("t.gly"));
                     EXPECT_EQ(Stat(t.Path("t.gly")).st_mode & 07777, 0444u);
                 },
                 true},
        SaveCase{"Fifo", [](FileEdgesTest& t) { ASSERT_EQ(mkfifo(Name(t.Path("t.gly")).constData(), 0644), 0); }, false,
                 [](FileEdgesTest& t) { EXPECT_TRUE(S_ISFIFO(Stat(t.Path("t.gly")).st_mode)); }},
        SaveCase{"DeviceNode",
                 [](FileEdgesTest& t) {
                     ASSERT_EQ(mknod(Name(t.Path("t.gly")).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
                 },
                 false, [](FileEdgesTest& t) { EXPECT_TRUE(S_ISCHR(Stat(t.Path("t.gly")).st_mode)); }},
        SaveCase{"SymlinkToFile",
                 [](FileEdgesTest& t) {
                     Write(t.Path("real.gly"), Old);
                     // The relative target is looked up from the folder the link lies in, so it
                     // means the "real.gly" just written, whatever the working directory is.
                     ASSERT_EQ(symlink("real.gly", Name(t.Path("t.gly")).constData()), 0);
                 },
                 true,
                 [](FileEdgesTest& t) {
                     EXPECT_TRUE(S_ISLNK(Stat(t.Path("t.gly")).st_mode));
                     ExpectNew(t.Path("real.gly"));
                 }},
        SaveCase{"SymlinkLoop", [](FileEdgesTest& t) { ASSERT_EQ(symlink("t.gly", Name(t.Path("t.gly")).constData()), 0); }, false,
                 [](FileEdgesTest& t) { EXPECT_TRUE(S_ISLNK(Stat(t.Path("t.gly")).st_mode)); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A full disk, by a file size cap: the old file stays byte for byte, and a
// new name gets no file at all; in place or by rename alike.
struct FullCase {
    const char* name;
    bool exists;
    // Gives the target a second hard link, which a save keeps by writing into the same inode. It
    // needs `exists`, as there must be a file to link to.
    bool inPlace;
};

void PrintTo(const FullCase& c, std::ostream* os) { *os << c.name; }

class FullDiskTest : public FileEdgesTest, public testing::WithParamInterface<FullCase> {};

TEST_P(FullDiskTest, LeavesTheOldFileWhole)
{
    const QString target = Path("t.gly");
    if (GetParam().exists)
        Write(target, Old);
    if (GetParam().inPlace) {
        ASSERT_EQ(link(Name(target).constData(), Name(Path("other.gly")).constData()), 0);
    }
    const int result = InChild([&] {
        // By default SIGXFSZ ends the process that writes past its size limit. Ignored, it lets
        // the write fail with an error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small{10, 10};
        setrlimit(RLIMIT_FSIZE, &small);
        const auto reason = WriteWholeFile(Name(target), New);
        // Only a refusal that carries a reason counts as 1; a save that claims success and one
        // that gives an empty reason both return 0 and fail the test.
        return reason && !reason->isEmpty() ? 1 : 0;
    });
    EXPECT_EQ(result, 1);
    if (GetParam().exists)
        ExpectOld(target);
    else
        EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".gly.").size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Disk, FullDiskTest,
                         testing::Values(FullCase{"NewName", false, false}, FullCase{"ByRename", true, false},
                                         FullCase{"InPlace", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Any name the file system takes can be saved, new or replaced: 255 bytes,
// and one byte short of where a temporary name beside it once overflowed.
TEST(WriteEdges, TheLongestNamesSave)
{
    QTemporaryDir dir;
    for (const int length : {249, 255}) {
        // The suffix takes 4 bytes, so 251 letters make a name of 255 and 245 make one of 249.
        const QByteArray path = QFile::encodeName(dir.path()) + '/' + QByteArray(length - 4, 'n') + ".gly";
        // Two rounds on one name: the first creates the file, the second replaces it.
        for (const std::string bytes : {"first\r\n", "second\r\n"}) {
            EXPECT_EQ(tessorin::WriteWholeFile(path, bytes), std::nullopt) << length;
            QFile file(QFile::decodeName(path));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << length;
            EXPECT_EQ(file.readAll().toStdString(), bytes);
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary left";
}

} // namespace
