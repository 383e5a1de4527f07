// SPDX-License-Identifier: MIT
#include "FormFixture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace tessorin;

namespace {

// Checks how a glyph tag travels between the editor and the outside: loading and saving files,
// copying and pasting. A test usually decodes Grey first, then offers other input through a
// button, so the code box ends with either the new tag or an untouched Grey, and the recorded
// messages tell why. File dialogs are answered from the fixture's chosen path, which has to be set
// before the click. The long-paste tests work on a bare TEdit without the editor window.
const std::string RedCorner = "kU" + std::string(53, '.');
const std::string Grey = "J" + std::string(3, 'z') + std::string(51, '.');

class ExchangeTest : public FormTest {
protected:
    // Base set-up comes first because AnswerDialogs reaches the dialogs through ui. The runner
    // captures this, so it reads chosen at the time a dialog runs, not the value it has here.
    void SetUp() override
    {
        FormTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        AnswerDialogs([this](const TFileDialog& d) {
            dialogsRun.append(d.Filter + "|" + d.DefaultExt);
            // Taking the path out leaves nullopt behind, so a second dialog without a new path
            // counts as cancelled instead of reusing the old file.
            return std::exchange(chosen, std::nullopt);  // answered once, as a person would
        });
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // The ASSERT macros need a function returning void, and on failure they leave only this
    // helper; the calling test goes on.
    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The marker for a file that cannot be opened keeps a missing file from comparing equal to an
    // empty one.
    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // The path must be in place before the click, since the dialog asks for it while the click is
    // being handled.
    void LoadFrom(const QString& path)
    {
        chosen = path;
        Click(ui->Load());
    }

    void SaveTo(const QString& path)
    {
        chosen = path;
        Click(ui->Save());
    }

    static void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }

    QTemporaryDir dir;
    std::optional<QString> chosen;
    QStringList dialogsRun;
};

struct FileCase {
    const char* name;
    QByteArray contents;
    QString code;      // what the box shows afterwards
    // The complete expected text, compared exactly; a case expects at most one message.
    QString message;   // empty when none
};

// gtest prints the case by its name, not its bytes.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class LoadTest : public ExchangeTest, public testing::WithParamInterface<FileCase> {};

TEST_P(LoadTest, ReadsTheFirstLine)
{
    // Grey differs from both the blank start and RedCorner, so a refused file is told apart from a
    // loaded one and from a cleared glyph.
    Decode(Grey);
    WriteBytes(Path("in.gly"), GetParam().contents);
    LoadFrom(Path("in.gly"));
    EXPECT_EQ(Code(), GetParam().code);
    EXPECT_EQ(messages, GetParam().message.isEmpty() ? QStringList{} : QStringList{GetParam().message});
    EXPECT_TRUE(ui->GlyphCode()->isReadOnly());
}

// These are built from RedCorner and Grey, so they must stay below them: objects in one file are
// initialised from top to bottom.
const QString RedCode = QString::fromStdString(RedCorner);
const QString GreyCode = QString::fromStdString(Grey);
const QByteArray RedBytes = QByteArray::fromStdString(RedCorner);

// Lengths here are in bytes, after carriage returns are dropped and the line is cut at the first
// line feed. IllegalByte has 2 + 20 + 2 + 31 = 55 bytes, so it passes the length check and fails
// on its 23rd byte, counted from 1. TrailingSpace gives 55 + 1 = 56: unlike a paste, a file line
// is not trimmed.
INSTANTIATE_TEST_SUITE_P(
    Exchange, LoadTest,
    testing::Values(
        FileCase{"Empty", "", GreyCode, "ERROR: Glyph tag not equal to 55 bytes (0)"},
        FileCase{"CrLf", RedBytes + "\r\n", RedCode, ""},
        FileCase{"Lf", RedBytes + "\n", RedCode, ""},
        FileCase{"NoLineBreak", RedBytes, RedCode, ""},
        FileCase{"FurtherLinesIgnored", RedBytes + "\r\nnot a tag\r\n" + QByteArray(1000, 'x'), RedCode, ""},
        FileCase{"CarriageReturnsDropped", "k\rU" + RedBytes.mid(2) + "\r\r\n", RedCode, ""},
        FileCase{"TrailingSpace", RedBytes + " \r\n", GreyCode, "ERROR: Glyph tag not equal to 55 bytes (56)"},
        FileCase{"IllegalByte", "kU" + QByteArray(20, '.') + "\xc3\xa9" + QByteArray(31, '.') + "\n", GreyCode,
                 "ERROR: Illegal character at position 23"},
        FileCase{"EmptyFirstLine", "\n" + RedBytes, GreyCode, "ERROR: Glyph tag not equal to 55 bytes (0)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A Load asked for that cannot read changes nothing, and says why: silence
// would read as success.
TEST_F(ExchangeTest, LoadThatCannotReadChangesNothingAndIsTold)
{
    Decode(Grey);
    LoadFrom(Path("missing.gly"));
    QDir(dir.path()).mkdir("folder.gly");
    LoadFrom(Path("folder.gly"));
    EXPECT_EQ(Code(), GreyCode);
    EXPECT_EQ(ui->G_Bar()->value(), 1);
    ASSERT_EQ(messages.size(), 2);
    // Only the start is compared, as the reason after the last colon comes from the system and may
    // vary.
    EXPECT_TRUE(messages[0].startsWith("ERROR: Could not open " + Path("missing.gly") + ": ")) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].startsWith("ERROR: Could not open " + Path("folder.gly") + ": ")) << messages[1].toStdString();
}

TEST_F(ExchangeTest, CancelledDialogsDoNothing)
{
    Decode(Grey);
    chosen.reset();
    Click(ui->Load());
    Click(ui->Save());
    // Both dialogs must have run, Load's first, before the entries are indexed below.
    ASSERT_EQ(dialogsRun.size(), 2);
    const QString open = dialogsRun[0];
    // The picture list is checked by its start, its end and a few members, not as a whole, so
    // further formats or another order after *.svg do not fail the test.
    EXPECT_TRUE(open.startsWith("Glyph files (*.gly);;Pictures (*.svg ")) << open.toStdString();
    EXPECT_TRUE(open.endsWith(");;All files (*)|gly")) << open.toStdString();
    for (const char* picture : {" *.png", " *.bmp", " *.gif", " *.jpg", " *.xbm"})
        EXPECT_TRUE(open.contains(picture)) << picture;
    EXPECT_EQ(dialogsRun[1], "Glyph files (*.gly);;PNG (*.png);;BMP (*.bmp);;SVG (*.svg);;XBM (*.xbm)|gly");
    EXPECT_EQ(Code(), GreyCode);
    EXPECT_TRUE(messages.isEmpty());
    // A cancelled save must not even create an empty file.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(ExchangeTest, SaveWritesTheTagAndCrLf)
{
    SaveTo(Path("start.gly"));
    // A new window already holds a valid glyph of 55 dots, so saving without any edit gives a file
    // of 57 bytes.
    EXPECT_EQ(ReadBytes(Path("start.gly")), QByteArray(55, '.') + "\r\n");

    Decode(RedCorner);
    // The fixture answers questions with Cancel unless told otherwise, which would leave the first
    // file in place.
    answer = SaveChoice::Save;  // pasted, it is no longer the file's glyph: yes, replace
    SaveTo(Path("start.gly"));
    EXPECT_EQ(ReadBytes(Path("start.gly")), RedBytes + "\r\n");
    EXPECT_EQ(Code(), RedCode);
    EXPECT_TRUE(messages.isEmpty());

    // Without this the box would still show RedCode from before, and the load would prove nothing.
    Click(ui->Clear0());
    LoadFrom(Path("start.gly"));
    EXPECT_EQ(Code(), RedCode);
    EXPECT_EQ(ui->R_Bar()->value(), 3);
}

TEST_F(ExchangeTest, FailedSaveIsToldAndChangesNothing)
{
    Decode(RedCorner);
    // The parent folders do not exist, so the file cannot be created there.
    const QString target = Path("no/such/folder/x.gly");
    SaveTo(target);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("ERROR: Could not save " + target + ": ")) << messages[0].toStdString();
    // Being longer than the prefix shows that some reason follows it.
    EXPECT_GT(messages[0].size(), QString("ERROR: Could not save " + target + ": ").size());
    EXPECT_EQ(Code(), RedCode);
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(ExchangeTest, FailedWriteLeavesTheOldFileWhole)
{
    const QByteArray old = QByteArray(55, 'z') + "\r\n";
    WriteBytes(Path("keep.gly"), old);
    Decode(RedCorner);
    answer = SaveChoice::Save;  // yes, replace it

    // Let no file grow past 10 bytes, so the write itself fails.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that the
    // save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered; a process may raise that again up to its unchanged hard
    // limit, so the restore below needs no privilege. The tag and line end take 57 bytes, well
    // past 10.
    small.rlim_cur = 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    SaveTo(Path("keep.gly"));
    // Restored before the checks, so that nothing else the test program writes meets the 10-byte
    // limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(ReadBytes(Path("keep.gly")), old);
    // Listing the whole folder, not just looking at the target, also catches a partly written file
    // under another name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.gly"}) << "no temporary left behind";
}

TEST_F(ExchangeTest, CopyThenPasteGivesBackTheGlyph)
{
    Decode(Grey);
    Click(ui->Copy());
    EXPECT_EQ(Clipboard(), GreyCode);

    Click(ui->Clear1());
    // The sliders are moved off 1 as well, so that finding 1 again shows the paste set them.
    for (TTrackBar* bar : {ui->R_Bar(), ui->G_Bar(), ui->B_Bar()})
        bar->setValue(0);
    Click(ui->Paste());
    EXPECT_EQ(Code(), GreyCode);
    // Encodes the model afresh, so the glyph itself is checked and not merely the text left in the
    // box.
    EXPECT_EQ(MakeCode(form->Model()), Grey);
    for (TTrackBar* bar : {ui->R_Bar(), ui->G_Bar(), ui->B_Bar()})
        EXPECT_EQ(bar->value(), 1);
    EXPECT_TRUE(ui->GlyphCode()->isReadOnly());
    EXPECT_TRUE(messages.isEmpty());
}

struct PasteCase {
    const char* name;
    QString clipboard;
    QString code;
    QString message;
};

// gtest prints the case by its name, not its bytes.
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class PasteTest : public ExchangeTest, public testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTest, DecodesWhatReachesTheBox)
{
    // As with files, a Grey start makes a refused paste visible as Grey coming back.
    Decode(Grey);
    SetClipboard(GetParam().clipboard);
    Click(ui->Paste());
    EXPECT_EQ(Code(), GetParam().code);
    EXPECT_EQ(messages, GetParam().message.isEmpty() ? QStringList{} : QStringList{GetParam().message});
    EXPECT_TRUE(ui->GlyphCode()->isReadOnly());
}

// Positions count characters from 1. SpaceInsideInPlaceOfOne keeps 20 characters, so its blank is
// the 21st, and the total stays 55. ShortTagWithBlanks is counted after trimming, hence 54 and not
// 56. EmojiIsOnePosition is 56 UTF-16 units but 55 characters; counted by units it would fail on
// length instead of at position 10.
INSTANTIATE_TEST_SUITE_P(
    Exchange, PasteTest,
    testing::Values(
        PasteCase{"Tag", RedCode, RedCode, ""},
        PasteCase{"TrailingCrLf", RedCode + "\r\n", RedCode, ""},
        PasteCase{"TrailingLf", RedCode + "\nmore text", RedCode, ""},
        PasteCase{"Empty", "", GreyCode, "ERROR: Glyph tag not equal to 55 bytes (0)"},
        PasteCase{"NotATag", "hello", GreyCode, "ERROR: Glyph tag not equal to 55 bytes (5)"},
        // Blanks around a tag copied from a chat go; none inside a tag does.
        PasteCase{"TrailingSpace", RedCode + " ", RedCode, ""},
        PasteCase{"LeadingSpace", " " + RedCode, RedCode, ""},
        PasteCase{"TrailingTab", RedCode + "\t", RedCode, ""},
        PasteCase{"BlanksAtBothEndsAndCrLf", " \t" + RedCode + "\t \r\n", RedCode, ""},
        PasteCase{"SpaceInside", RedCode.left(20) + " " + RedCode.mid(20), GreyCode,
                  "ERROR: Glyph tag not equal to 55 bytes (56)"},
        PasteCase{"SpaceInsideInPlaceOfOne", RedCode.left(20) + " " + RedCode.mid(21), GreyCode,
                  "ERROR: Illegal character at position 21"},
        PasteCase{"ShortTagWithBlanks", " " + RedCode.left(54) + " ", GreyCode,
                  "ERROR: Glyph tag not equal to 55 bytes (54)"},
        PasteCase{"LoneCarriageReturnCounts", RedCode + "\r", GreyCode,
                  "ERROR: Glyph tag not equal to 55 bytes (56)"},
        PasteCase{"NonAsciiIsOnePosition", RedCode.left(9) + QString::fromUtf8("é") + RedCode.mid(10), GreyCode,
                  "ERROR: Illegal character at position 10"},
        PasteCase{"EmojiIsOnePosition", RedCode.left(9) + QString::fromUtf8("🙂") + RedCode.mid(10), GreyCode,
                  "ERROR: Illegal character at position 10"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExchangeTest, ClipboardWithoutTextPastesNothing)
{
    Decode(Grey);
    auto* data = new QMimeData;
    data->setData("application/octet-stream", "kU...");
    // The clipboard takes ownership of the data, so the test does not delete it. Content without
    // text is answered just like an empty text, with length 0.
    QGuiApplication::clipboard()->setMimeData(data);
    Click(ui->Paste());
    EXPECT_EQ(messages, QStringList{"ERROR: Glyph tag not equal to 55 bytes (0)"});
    EXPECT_EQ(Code(), GreyCode);
}

TEST_F(ExchangeTest, CodeBoxOpensNoContextMenu)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), ui->GlyphCode()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(ui->GlyphCode(), &event);
    // Accepting the event matters as much as showing no menu: an ignored one would be passed on to
    // the parent widget.
    EXPECT_TRUE(event.isAccepted());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

} // namespace

namespace {

TEST_F(ExchangeTest, HugePasteIsAnsweredWithTheLengthMessage)
{
    Decode(Grey);
    // The reported length must be that of the whole text, however little of it the box keeps.
    SetClipboard(QString(10'000'000, 'z'));
    Click(ui->Paste());
    EXPECT_EQ(messages, QStringList{"ERROR: Glyph tag not equal to 55 bytes (10000000)"});
    EXPECT_EQ(Code(), GreyCode);
}

TEST_F(ExchangeTest, HugeOneLineFileGivesItsTrueLength)
{
    Decode(Grey);
    QFile file(Path("huge.gly"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Growing the file by resize avoids building 100 MiB in memory. With no line feed in it the
    // first line is the whole file: 100 * 1024 * 1024 = 104857600 bytes.
    ASSERT_TRUE(file.resize(100 * 1024 * 1024));  // one line of NUL bytes
    file.close();
    LoadFrom(file.fileName());
    EXPECT_EQ(messages, QStringList{"ERROR: Glyph tag not equal to 55 bytes (104857600)"});
    EXPECT_EQ(Code(), GreyCode);
}

// Past 256 MiB a line is not read to its end: a huge file would hold the
// window for as long.
TEST_F(ExchangeTest, LineLongerThanCountedIsToldAsMore)
{
    Decode(Grey);
    QFile file(Path("sparse.gly"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The qint64 is needed because 20 << 30 does not fit a 32-bit int.
    ASSERT_TRUE(file.resize(qint64{20} << 30));  // 20 GiB, one line of NUL bytes
    file.close();
    LoadFrom(file.fileName());
    EXPECT_EQ(messages, QStringList{"ERROR: Glyph tag not equal to 55 bytes (more than 268435456)"});
    EXPECT_EQ(Code(), GreyCode);

    // Up to the limit the length is exact.
    messages.clear();
    // Shrinks the same file to 256 << 20 = 268435456 bytes, exactly the limit, which must still be
    // given as a plain number; only a longer line is told as "more than".
    ASSERT_TRUE(file.resize(qint64{256} << 20));
    LoadFrom(file.fileName());
    EXPECT_EQ(messages, QStringList{"ERROR: Glyph tag not equal to 55 bytes (268435456)"});
}

TEST_F(ExchangeTest, BinaryFileChangesNothing)
{
    Decode(Grey);
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i)
        bytes += static_cast<char>((i * 7919) & 0xFF);
    WriteBytes(Path("binary.gly"), bytes);
    LoadFrom(Path("binary.gly"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("ERROR: ")) << messages[0].toStdString();
    EXPECT_EQ(Code(), GreyCode);
}

// Of a line too long to show the box keeps its start; the paste still
// counts it all, by characters, however the text came.
struct LongPasteCase {
    const char* name;
    QByteArray pasted;  // as UTF-8, decoded as Qt decodes it
    // Characters of the pasted first line, not bytes or UTF-16 units; an emoji counts as one.
    std::size_t count;
    // What Bytes() gives for the kept text: one byte per character, with 0x80 standing for each
    // one outside ASCII.
    std::string shownBytes;
};

void PrintTo(const LongPasteCase& c, std::ostream* os) { *os << c.name; }

QByteArray Times(int n, const char* piece) { return QByteArray(piece).repeated(n); }

class PasteCountTest : public testing::TestWithParam<LongPasteCase> {};

TEST_P(PasteCountTest, CountsCharactersAndShowsTheStart)
{
    const LongPasteCase& c = GetParam();
    TEdit edit(nullptr);
    EXPECT_EQ(edit.PasteText(QString::fromUtf8(c.pasted)), c.count);
    // Compared inside EXPECT_TRUE so that a failure prints the size instead of two very long
    // strings.
    EXPECT_TRUE(edit.Bytes() == c.shownBytes) << edit.Bytes().size();
    EXPECT_LE(edit.text().size(), TEdit::DisplayLimit);
    // The shown start is cut between characters.
    EXPECT_FALSE(edit.text().back().isHighSurrogate());
}

// Counting stops at the first line feed, so "next" and "rest" add nothing. LongFourByte is 1 +
// 40,000 characters but 80,001 units. After the "a" an odd number of units is left of the even
// limit, so one unit stays unused rather than splitting a pair.
INSTANTIATE_TEST_SUITE_P(
    Pastes, PasteCountTest,
    testing::Values(
        LongPasteCase{"TagWithLineBreak", "kU" + QByteArray(53, '.') + "\r\nnext", 55, RedCorner},
        LongPasteCase{"ShortNonAscii", "h\xc3\xa9llo", 5, "h\x80llo"},
        // Each malformed byte is one replacement character, as Qt reads it.
        LongPasteCase{"ShortMalformed", "a\xff" "b", 3, "a\x80" "b"},
        LongPasteCase{"LongAscii", QByteArray(100'000, 'a') + "\nrest", 100'000, std::string(TEdit::DisplayLimit, 'a')},
        LongPasteCase{"LongTwoByte", Times(70'000, "\xc3\xa9"), 70'000, std::string(TEdit::DisplayLimit, '\x80')},
        // Two UTF-16 units each: the last that fits ends one short of the limit.
        LongPasteCase{"LongFourByte", "a" + Times(40'000, "\xf0\x9f\x98\x80"), 40'001,
                      std::string("a").append(TEdit::DisplayLimit / 2 - 1, '\x80')},
        LongPasteCase{"LongMalformed", QByteArray(70'000, '\xff'), 70'000, std::string(TEdit::DisplayLimit, '\x80')}),
    [](const auto& info) { return std::string(info.param.name); });

// A long paste counts what stays of the box's text around it too.
TEST(PasteCountTest, CountsWhatStaysAroundThePaste)
{
    TEdit edit(nullptr);
    edit.setText(QStringLiteral("ab\U0001F600cd"));
    edit.setSelection(1, 1);  // "b"
    // The paste replaces "b"; "a", the emoji, "c" and "d" stay, which makes 70,000 + 4. The emoji
    // fills two units yet adds one to the count.
    EXPECT_EQ(edit.PasteText(QString(70'000, u'x')), 70'004u);
    EXPECT_EQ(edit.text().size(), TEdit::DisplayLimit);
    EXPECT_TRUE(edit.text().startsWith(u'a'));
    edit.setReadOnly(true);
    // A read-only box takes nothing and reports 0, not the length of the text offered.
    EXPECT_EQ(edit.PasteText(QStringLiteral("more")), 0u);
}

TEST_F(ExchangeTest, PipeInTheFilesPlaceIsPassedOverAndTold)
{
    Decode(Grey);
    const QString pipe = Path("pipe.gly");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    LoadFrom(pipe);  // no writer: this would wait in open() for ever
    EXPECT_EQ(Code(), GreyCode);
    ASSERT_EQ(messages.size(), 1);
    // The pipe gets the same kind of message as a missing file, so the user sees one form for
    // whatever cannot be opened.
    EXPECT_TRUE(messages[0].startsWith("ERROR: Could not open " + pipe + ": ")) << messages[0].toStdString();
}

} // namespace

namespace {

// The message comes before the redraw: at that moment the box still holds
// what was pasted, and only the redraw puts the glyph's own tag back.
TEST_F(ExchangeTest, MessageComesBeforeTheRedraw)
{
    QStringList shownWith;
    // Replaces the fixture's recorder, so messages stays empty here. Reading the box inside the
    // handler catches its text at the very moment the message is given; after the click the redraw
    // has already changed it.
    SetMessageHandler([&](const QString&) { shownWith.append(ui->GlyphCode()->text()); });
    SetClipboard("not a tag");
    Click(ui->Paste());
    EXPECT_EQ(shownWith, QStringList{"not a tag"});
    EXPECT_EQ(Code(), QString(55, '.'));
}

} // namespace
