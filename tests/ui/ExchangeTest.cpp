// SPDX-License-Identifier: MIT
#include "FormFixture.h"
#include "Utf8.h"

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

const std::string RedCorner = "kU" + std::string(53, '.');
const std::string Grey = "J" + std::string(3, 'z') + std::string(51, '.');

class ExchangeTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        AnswerDialogs([this](const TFileDialog& d) {
            dialogsRun.append(d.Filter + "|" + d.DefaultExt);
            return chosen;
        });
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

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
    QString message;   // empty when none
};

// gtest prints the case by its name, not its bytes.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class LoadTest : public ExchangeTest, public testing::WithParamInterface<FileCase> {};

TEST_P(LoadTest, ReadsTheFirstLine)
{
    Decode(Grey);
    WriteBytes(Path("in.gly"), GetParam().contents);
    LoadFrom(Path("in.gly"));
    EXPECT_EQ(Code(), GetParam().code);
    EXPECT_EQ(messages, GetParam().message.isEmpty() ? QStringList{} : QStringList{GetParam().message});
    EXPECT_TRUE(ui->GlyphCode()->ReadOnly());
}

const QString RedCode = QString::fromStdString(RedCorner);
const QString GreyCode = QString::fromStdString(Grey);
const QByteArray RedBytes = QByteArray::fromStdString(RedCorner);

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

TEST_F(ExchangeTest, LoadThatCannotReadChangesNothingSilently)
{
    Decode(Grey);
    LoadFrom(Path("missing.gly"));
    QDir(dir.path()).mkdir("folder.gly");
    LoadFrom(Path("folder.gly"));
    EXPECT_EQ(Code(), GreyCode);
    EXPECT_EQ(ui->G_Bar()->Position(), 1);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ExchangeTest, CancelledDialogsDoNothing)
{
    Decode(Grey);
    chosen.reset();
    Click(ui->Load());
    Click(ui->Save());
    EXPECT_EQ(dialogsRun, QStringList({"Glyph files (*.gly)|gly", "Glyph files (*.gly)|gly"}));
    EXPECT_EQ(Code(), GreyCode);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(ExchangeTest, SaveWritesTheTagAndCrLf)
{
    SaveTo(Path("start.gly"));
    EXPECT_EQ(ReadBytes(Path("start.gly")), QByteArray(55, '.') + "\r\n");

    Decode(RedCorner);
    SaveTo(Path("start.gly"));  // replaced without asking
    EXPECT_EQ(ReadBytes(Path("start.gly")), RedBytes + "\r\n");
    EXPECT_EQ(Code(), RedCode);
    EXPECT_TRUE(messages.isEmpty());

    Click(ui->Clear0());
    LoadFrom(Path("start.gly"));
    EXPECT_EQ(Code(), RedCode);
    EXPECT_EQ(ui->R_Bar()->Position(), 3);
}

TEST_F(ExchangeTest, FailedSaveIsToldAndChangesNothing)
{
    Decode(RedCorner);
    const QString target = Path("no/such/folder/x.gly");
    SaveTo(target);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("ERROR: Could not save " + target + ": ")) << messages[0].toStdString();
    EXPECT_GT(messages[0].size(), QString("ERROR: Could not save " + target + ": ").size());
    EXPECT_EQ(Code(), RedCode);
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(ExchangeTest, FailedWriteLeavesTheOldFileWhole)
{
    const QByteArray old = QByteArray(55, 'z') + "\r\n";
    WriteBytes(Path("keep.gly"), old);
    Decode(RedCorner);

    // Let no file grow past 10 bytes, so the write itself fails.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    SaveTo(Path("keep.gly"));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(ReadBytes(Path("keep.gly")), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.gly"}) << "no temporary left behind";
}

TEST_F(ExchangeTest, CopyThenPasteGivesBackTheGlyph)
{
    Decode(Grey);
    Click(ui->Copy());
    EXPECT_EQ(Clipboard(), GreyCode);

    Click(ui->Clear1());
    Decode(std::string(55, '.'));
    Click(ui->Paste());
    EXPECT_EQ(Code(), GreyCode);
    EXPECT_EQ(MakeCode(form->Model()), Grey);
    for (TTrackBar* bar : {ui->R_Bar(), ui->G_Bar(), ui->B_Bar()})
        EXPECT_EQ(bar->Position(), 1);
    EXPECT_TRUE(ui->GlyphCode()->ReadOnly());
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
    Decode(Grey);
    SetClipboard(GetParam().clipboard);
    Click(ui->Paste());
    EXPECT_EQ(Code(), GetParam().code);
    EXPECT_EQ(messages, GetParam().message.isEmpty() ? QStringList{} : QStringList{GetParam().message});
    EXPECT_TRUE(ui->GlyphCode()->ReadOnly());
}

INSTANTIATE_TEST_SUITE_P(
    Exchange, PasteTest,
    testing::Values(
        PasteCase{"Tag", RedCode, RedCode, ""},
        PasteCase{"TrailingCrLf", RedCode + "\r\n", RedCode, ""},
        PasteCase{"TrailingLf", RedCode + "\nmore text", RedCode, ""},
        PasteCase{"Empty", "", GreyCode, "ERROR: Glyph tag not equal to 55 bytes (0)"},
        PasteCase{"NotATag", "hello", GreyCode, "ERROR: Glyph tag not equal to 55 bytes (5)"},
        PasteCase{"TrailingSpace", RedCode + " ", GreyCode, "ERROR: Glyph tag not equal to 55 bytes (56)"},
        PasteCase{"LoneCarriageReturnCounts", RedCode + "\r", GreyCode,
                  "ERROR: Glyph tag not equal to 55 bytes (56)"},
        PasteCase{"LeadingSpace", " " + RedCode.left(54), GreyCode, "ERROR: Illegal character at position 1"},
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
    QGuiApplication::clipboard()->setMimeData(data);
    Click(ui->Paste());
    EXPECT_EQ(messages, QStringList{"ERROR: Glyph tag not equal to 55 bytes (0)"});
    EXPECT_EQ(Code(), GreyCode);
}

TEST_F(ExchangeTest, CodeBoxOpensNoContextMenu)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), ui->GlyphCode()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(ui->GlyphCode(), &event);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

} // namespace

namespace {

TEST_F(ExchangeTest, HugePasteIsAnsweredWithTheLengthMessage)
{
    Decode(Grey);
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
    ASSERT_TRUE(file.resize(100 * 1024 * 1024));  // one line of NUL bytes
    file.close();
    LoadFrom(file.fileName());
    EXPECT_EQ(messages, QStringList{"ERROR: Glyph tag not equal to 55 bytes (104857600)"});
    EXPECT_EQ(Code(), GreyCode);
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

TEST_F(ExchangeTest, LongPasteIsHeldWholeButShownShort)
{
    ui->GlyphCode()->SetReadOnly(false);
    ui->GlyphCode()->clear();
    ui->GlyphCode()->PasteText(QString(100'000, 'a') + "\nrest");
    EXPECT_EQ(ui->GlyphCode()->Bytes().size(), 100'000u);
    EXPECT_EQ(ui->GlyphCode()->text().size(), TEdit::DisplayLimit);
    ui->GlyphCode()->setText("short");
    EXPECT_EQ(ui->GlyphCode()->Bytes(), "short");

    // A paste over the shown start keeps the hidden tail.
    ui->GlyphCode()->clear();
    ui->GlyphCode()->PasteText(QString(70'000, 'a'));
    ui->GlyphCode()->setSelection(0, TEdit::DisplayLimit);
    ui->GlyphCode()->PasteText("abc");
    EXPECT_EQ(ui->GlyphCode()->Bytes(), "abc" + std::string(70'000 - TEdit::DisplayLimit, 'a'));
    ui->GlyphCode()->SetReadOnly(true);
}

// Text that comes as UTF-8 is counted and read by its characters, however
// it is held: whole, or only its start shown.
struct Utf8Case {
    const char* name;
    QByteArray pasted;
    std::size_t count;
    std::string bytes;
    qsizetype shown;
};

QByteArray Times(int n, const char* piece) { return QByteArray(piece).repeated(n); }

class Utf8PasteTest : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8PasteTest, CountsCharacters)
{
    const Utf8Case& c = GetParam();
    TEdit edit(nullptr);
    edit.PasteUtf8(c.pasted);
    EXPECT_EQ(edit.ByteCount(), c.count);
    EXPECT_TRUE(edit.Bytes() == c.bytes);
    EXPECT_EQ(edit.text().size(), c.shown);
    // The shown start is cut between characters.
    EXPECT_FALSE(edit.text().back().isHighSurrogate());
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, Utf8PasteTest,
    testing::Values(
        Utf8Case{"TagWithLineBreak", "kU" + QByteArray(53, '.') + "\r\nnext", 55, RedCorner, 55},
        Utf8Case{"ShortNonAscii", "h\xc3\xa9llo", 5, "h\x80llo", 5},
        Utf8Case{"ShortMalformed", "a\xff" "b", 3, "a\x80" "b", 3},
        Utf8Case{"LongAscii", QByteArray(100'000, 'a') + "\nrest", 100'000, std::string(100'000, 'a'),
                 TEdit::DisplayLimit},
        Utf8Case{"LongTwoByte", Times(70'000, "\xc3\xa9"), 70'000, std::string(70'000, '\x80'), TEdit::DisplayLimit},
        // Two UTF-16 units each: the last that fits ends one short of the limit.
        Utf8Case{"LongFourByte", "a" + Times(40'000, "\xf0\x9f\x98\x80"), 40'001,
                 std::string("a").append(40'000, '\x80'), TEdit::DisplayLimit - 1},
        // Each malformed byte is one replacement character, as Qt reads it.
        Utf8Case{"LongMalformed", QByteArray(70'000, '\xff'), 70'000, std::string(70'000, '\x80'),
                 TEdit::DisplayLimit}),
    [](const auto& info) { return std::string(info.param.name); });

// Held text must be what Qt would decode without replacing a byte; anything
// else goes through Qt's own decoding.
TEST(Utf8Test, WellFormedIsWhatQtDecodesWhole)
{
    const std::pair<QByteArray, bool> cases[] = {
        {"", true}, {"tag.", true}, {"\xc3\xa9", true}, {"\xe2\x98\x83", true}, {"\xf0\x9f\x98\x80", true},
        {"\xf4\x8f\xbf\xbf", true},                           // U+10FFFF, the last
        {"\xc0\x80", false}, {"\xe0\x80\x80", false},           // overlong
        {"\xed\xa0\x80", false},                               // a surrogate
        {"\xf4\x90\x80\x80", false},                           // past U+10FFFF
        {"\xe2\x98", false}, {"\x80", false}, {"\xff", false}, {"a\xc3", false},
    };
    for (const auto& [bytes, wellFormed] : cases)
        EXPECT_EQ(IsUtf8(bytes), wellFormed) << bytes.toHex().toStdString();
}

// A paste over part of the shown start of a long text keeps its hidden tail,
// wherever the text came from.
TEST(HeldTextTest, PasteOverTheShownStartKeepsTheTail)
{
    TEdit edit(nullptr);
    edit.PasteUtf8(Times(70'000, "\xc3\xa9"));
    edit.setSelection(0, 2);  // two of the 70,000
    edit.PasteUtf8("xy\xc3\xa9");
    EXPECT_TRUE(edit.Bytes() == std::string("xy").append(69'999, '\x80'));

    edit.setSelection(1, 3);  // "y" and two more
    edit.PasteText(QStringLiteral("\U0001F600"));
    EXPECT_EQ(edit.ByteCount(), 1 + 1 + 69'997u);
    EXPECT_TRUE(edit.FullText() == "x\U0001F600" + QString(69'997, QChar(0xE9)));
}

TEST_F(ExchangeTest, PipeInTheFilesPlaceIsPassedOverSilently)
{
    Decode(Grey);
    const QString pipe = Path("pipe.gly");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    LoadFrom(pipe);  // no writer: this would wait in open() for ever
    EXPECT_EQ(Code(), GreyCode);
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace

namespace {

// The message comes before the redraw: at that moment the box still holds
// what was pasted, and only the redraw puts the glyph's own tag back.
TEST_F(ExchangeTest, MessageComesBeforeTheRedraw)
{
    QStringList shownWith;
    SetMessageHandler([&](const QString&) { shownWith.append(ui->GlyphCode()->text()); });
    SetClipboard("not a tag");
    Click(ui->Paste());
    EXPECT_EQ(shownWith, QStringList{"not a tag"});
    EXPECT_EQ(Code(), QString(55, '.'));
}

} // namespace
