// SPDX-License-Identifier: MIT
#include "FormFixture.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

#include <functional>
#include <sys/stat.h>

using namespace tessorin;

namespace {

// Checks which file a glyph belongs to, and so whether saving writes at once, asks for a name, or
// asks before replacing a file. OwnFileTest works in a temporary folder and answers each file
// dialog from chosen, which is used up by the first dialog; the next one counts as cancelled
// unless the test sets chosen again. The dialogs list, together with messages and questions from
// the fixture, records what the window asked or said. Tests then compare the bytes on disk with
// the tag in the window, its title and its modified state.
const QString Red = "kU" + QString(53, '.');
// Four characters and 51 dots make up the 55 a tag must have.
const QString Blue = "3" + QString(3, 'z') + QString(51, '.');
const QString Empty(55, '.');

// The window with a file of its own or none, its dialogs answered once each
// as a person would, and a record of where each dialog started.
class OwnFileTest : public FormTest {
public:
    // The base SetUp comes first because the form is used below. The window has to be active
    // before a test starts, or the key sequences would not reach its shortcuts.
    void SetUp() override
    {
        FormTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        AnswerDialogs([this](const TFileDialog& d) {
            dialogs.append(d.objectName() + ":" + d.FileName);
            // Hands the answer over and leaves nullopt behind, which cancels the next dialog. A
            // test that expects two dialogs to succeed has to set chosen twice.
            return std::exchange(chosen, std::nullopt);
        });
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QString Path(const QString& name) const { return dir.filePath(name); }
    // Writes the tag with the CR LF that Saved() expects of the window's own files, so the two can
    // be compared byte for byte.
    QString Write(const QString& name, const QString& tag) { return FormTest::WriteFile(dir, name, (tag + "\r\n").toLatin1()); }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        // The marker keeps a missing file from looking like an empty one in a comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    // Follows the glyph shown at the moment of the call, so it has to be called after the save and
    // before the next change.
    QByteArray Saved() const { return (Code() + "\r\n").toLatin1(); }

    void Key(const QKeySequence& key) { QTest::keySequence(form.get(), key); }
    void Paint(int column, int row)
    {
        // Cells are 12 pixels wide, so + 6 lands inside one, clear of its frame: column 4 gives 4
        // * 12 + 6 = 54. Columns and rows run from 0 to 17.
        QTest::mouseClick(ui->Zoom(), Qt::LeftButton, {}, QPoint(column * 12 + 6, row * 12 + 6));
    }
    void Paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        Click(ui->Paste());
    }

    using FormTest::Click;
    using FormTest::Drop;
    using FormTest::Files;
    using FormTest::form;
    using FormTest::ui;

    QTemporaryDir dir;
    // The path the next dialog returns; nullopt means the user cancels.
    std::optional<QString> chosen;
    // One entry for each dialog, its object name, a colon and the file name it started with, in
    // order of appearance.
    QStringList dialogs;
};

// Asked of the platform once the application is up.
QKeySequence SaveAsKey() { return QKeySequence::keyBindings(QKeySequence::SaveAs).value(0, QKeySequence("Ctrl+Shift+S")); }

struct ComeCase {
    const char* name;
    std::function<QString(OwnFileTest&)> give;  // gives the glyph its file, returns it
    int dialogs;                                // how many dialogs that took
};

void PrintTo(const ComeCase& c, std::ostream* os) { *os << c.name; }

class FileComesTest : public OwnFileTest, public testing::WithParamInterface<ComeCase> {};

// However the glyph came to its file, Ctrl+S and Save write there at once.
TEST_P(FileComesTest, SaveWritesToItWithoutADialog)
{
    const QString file = GetParam().give(*this);
    // Stops here if the file did not come in as described, since the later count is measured
    // against the same number.
    ASSERT_EQ(dialogs.size(), GetParam().dialogs) << dialogs.join(' ').toStdString();
    // Changes the glyph, so the file on disk differs from the window until the save has run.
    Paint(4, 4);
    Key(QKeySequence::Save);
    EXPECT_EQ(Bytes(file), Saved());
    Click(ui->Invert());
    Click(ui->Save());
    EXPECT_EQ(Bytes(file), Saved());
    // The same count as before both saves: neither of them opened a dialog.
    EXPECT_EQ(dialogs.size(), GetParam().dialogs) << dialogs.join(' ').toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
    EXPECT_FALSE(form->Unsaved());
}

// The lambdas are not members of the fixture, so they rely on the names OwnFileTest makes public
// with its using declarations. SavedOnce starts with no file, and its one dialog is the save that
// gives it one.
INSTANTIATE_TEST_SUITE_P(
    OwnFile, FileComesTest,
    testing::Values(
        ComeCase{"Load",
                 [](OwnFileTest& t) {
                     t.chosen = t.Write("red.gly", Red);
                     t.Click(t.ui->Load());
                     return t.Path("red.gly");
                 },
                 1},
        ComeCase{"CommandLine",
                 [](OwnFileTest& t) {
                     EXPECT_FALSE(t.form->OpenFile(t.Write("red.gly", Red)));
                     return t.Path("red.gly");
                 },
                 0},
        ComeCase{"Dropped",
                 [](OwnFileTest& t) {
                     EXPECT_TRUE(t.Drop(OwnFileTest::Files({t.Write("red.gly", Red)})));
                     return t.Path("red.gly");
                 },
                 0},
        ComeCase{"SavedOnce",
                 [](OwnFileTest& t) {
                     t.chosen = t.Path("new.gly");
                     t.Click(t.ui->Save());
                     return t.Path("new.gly");
                 },
                 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A pasted or dropped tag, or a picture, has no file: Save asks, starting in
// the folder of the last one with no name in it.
TEST_F(OwnFileTest, PastedGlyphHasNoFile)
{
    EXPECT_FALSE(form->OpenFile(Write("red.gly", Red)));
    Paste(Blue);
    Key(QKeySequence::Save);
    // Nothing has been chosen in a dialog yet, so this one starts with neither folder nor name. It
    // is cancelled, since chosen is not set.
    EXPECT_EQ(dialogs, QStringList{"SaveDi:"});
    EXPECT_EQ(Bytes(Path("red.gly")), (Red + "\r\n").toLatin1());

    chosen = Path("blue.gly");
    Key(QKeySequence::Save);
    EXPECT_EQ(Bytes(Path("blue.gly")), (Blue + "\r\n").toLatin1());
    EXPECT_TRUE(Drop(Text(Red)));
    Click(ui->Save());
    ASSERT_EQ(dialogs.size(), 3);
    // The folder comes from the save to blue.gly above, with the name left out because the dropped
    // tag has no file.
    EXPECT_EQ(dialogs[2], "SaveDi:" + dir.path() + "/");
    EXPECT_EQ(Bytes(Path("blue.gly")), (Blue + "\r\n").toLatin1());
}

// A refused paste leaves the glyph its file.
TEST_F(OwnFileTest, RefusedPasteKeepsTheFile)
{
    EXPECT_FALSE(form->OpenFile(Write("red.gly", Red)));
    Paste("hello");
    // The change makes the save visible: without it red.gly would already hold the expected bytes
    // if nothing were written.
    Click(ui->Invert());
    Key(QKeySequence::Save);
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(Bytes(Path("red.gly")), Saved());
}

TEST_F(OwnFileTest, SaveAsAlwaysAsksStartingAtTheFile)
{
    const QString red = Write("red.gly", Red);
    EXPECT_FALSE(form->OpenFile(red));
    Click(ui->Invert());
    chosen = Path("copy.gly");
    Key(SaveAsKey());
    EXPECT_EQ(dialogs, QStringList{"SaveDi:" + red});
    EXPECT_EQ(Bytes(Path("copy.gly")), Saved());
    EXPECT_EQ(Bytes(red), (Red + "\r\n").toLatin1());
    // The copy is the glyph's file now.
    Click(ui->Mirror());
    Key(QKeySequence::Save);
    EXPECT_EQ(Bytes(Path("copy.gly")), Saved());
    Key(SaveAsKey());  // cancelled
    EXPECT_EQ(dialogs.size(), 2);
    EXPECT_EQ(dialogs[1], "SaveDi:" + Path("copy.gly"));
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(ui->Action("actionSaveAs")->shortcuts().contains(SaveAsKey()));
}

// Saving over another file asks with Qt's own question; No goes back to
// the dialog and leaves that file as it was. Over its own file, no question.
TEST_F(OwnFileTest, ReplacingAnotherFileAsks)
{
    const QByteArray other = "a file of someone else's\n";
    const QString otherPath = FormTest::WriteFile(dir, "other.gly", other);
    const QString mine = Write("mine.gly", Red);
    EXPECT_FALSE(form->OpenFile(mine));
    Click(ui->Invert());

    // Cancel stands for No in the replace question, and Save further down for Yes.
    answer = SaveChoice::Cancel;
    chosen = otherPath;
    Key(SaveAsKey());
    const QString question = "other.gly already exists.\nDo you want to replace it?";
    EXPECT_EQ(questions, QStringList{question});
    // The first dialog returns other.gly and the question is refused; the second finds chosen used
    // up and is cancelled. Were chosen kept, the refused name would come back and the question
    // with it, without end.
    EXPECT_EQ(dialogs.size(), 2) << "No goes back to the dialog";
    EXPECT_EQ(Bytes(otherPath), other);
    EXPECT_EQ(Bytes(mine), (Red + "\r\n").toLatin1());
    // Giving up the save must leave the change marked as unsaved.
    EXPECT_TRUE(form->Unsaved());

    chosen = mine;
    Key(SaveAsKey());
    EXPECT_EQ(questions.size(), 1) << "its own file is not asked about";
    EXPECT_EQ(Bytes(mine), Saved());

    answer = SaveChoice::Save;
    chosen = otherPath;
    Key(SaveAsKey());
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(Bytes(otherPath), Saved());
}

// A glyph with no file of its own, saved over an existing one, asks too.
TEST_F(OwnFileTest, UntitledOverAnExistingFileAsks)
{
    const QByteArray other = (Blue + "\r\n").toLatin1();
    const QString otherPath = FormTest::WriteFile(dir, "other.gly", other);
    Click(ui->Invert());
    chosen = otherPath;
    Click(ui->Save());
    // answer is left as the fixture sets it, and the test relies on that being a refusal: the
    // question comes, and the file keeps its bytes.
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(Bytes(otherPath), other);
}

// One row of a sequence, not a case of its own: each step acts on what the rows before it left, so
// the order matters.
struct TitleStep {
    const char* what;
    std::function<void(OwnFileTest&)> step;
    QString title;
    bool modified;
};

TEST_F(OwnFileTest, TitleTellsTheFileAndUnsavedChanges)
{
    const QString red = Write("smiley.gly", Red);
    const TitleStep steps[] = {
        {"start", [](OwnFileTest&) {}, "Untitled[*]", false},
        {"load", [&](OwnFileTest& t) { t.chosen = red; t.Click(t.ui->Load()); }, "smiley.gly[*]", false},
        {"paint", [](OwnFileTest& t) { t.Paint(3, 3); }, "smiley.gly[*]", true},
        {"undo", [](OwnFileTest& t) { t.Key(QKeySequence::Undo); }, "smiley.gly[*]", false},
        {"paint again", [](OwnFileTest& t) { t.Paint(5, 5); }, "smiley.gly[*]", true},
        {"save", [](OwnFileTest& t) { t.Key(QKeySequence::Save); }, "smiley.gly[*]", false},
        {"paste", [](OwnFileTest& t) { t.Paste(Blue); }, "Untitled[*]", true},
        {"undo the paste", [](OwnFileTest& t) { t.Key(QKeySequence::Undo); }, "Untitled[*]", false},
    };
    for (const TitleStep& s : steps) {
        s.step(*this);
        EXPECT_EQ(form->windowTitle(), s.title + " \u2014 Tessorin") << s.what;
        EXPECT_EQ(form->isWindowModified(), s.modified) << s.what;
    }
    EXPECT_EQ(form->windowFilePath(), QString());
    chosen = red;
    Click(ui->Load());
    EXPECT_EQ(form->windowFilePath(), red);
}

// A dropped glyph file that cannot be read is told, as on the command line.
TEST_F(OwnFileTest, DroppedUnreadableFileIsTold)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.gly"));
    const QString fifo = Path("pipe.gly");
    // Mode 0600 gives the owner access, so permissions are not what stops the read. Opening a pipe
    // to read normally blocks until a writer comes, and none does here; the test can end only if
    // the window does not wait.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // True means the drop was taken, not that the file was read; the failure shows in messages.
    EXPECT_TRUE(Drop(Files({Path("folder.gly")})));
    EXPECT_TRUE(Drop(Files({fifo})));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], "ERROR: Could not open " + Path("folder.gly") + ": Is a directory");
    // Just the start is compared, which leaves the wording of the reason for a pipe open.
    EXPECT_TRUE(messages[1].startsWith("ERROR: Could not open " + fifo + ": ")) << messages[1].toStdString();
    EXPECT_EQ(Code(), Empty);
}

} // namespace

namespace {

// Save writes what it names: a picture's name that the editor cannot write
// as that picture is refused, naming what it writes, and nothing is
// written; a tag line under a picture's name loads as the tag.
TEST_F(OwnFileTest, SaveWritesWhatItNames)
{
    Paint(3, 4);
    for (const char* name : {"t.jpg", "t.gif", "t.ico", "t.xpm", "t.pgm", "t.pbm"}) {
        messages.clear();
        chosen = Path(name);
        Key(SaveAsKey());
        const QString suffix = QFileInfo(name).suffix().toUpper();
        ASSERT_EQ(messages.size(), 1) << name;
        EXPECT_EQ(messages[0], "ERROR: Could not save " + Path(name) + ": Tessorin writes no " + suffix +
                                   "; it writes pictures as PNG, BMP, PPM, XBM, SVG, and glyphs as .gly");
        EXPECT_FALSE(QFile::exists(Path(name))) << name;
        EXPECT_TRUE(form->Unsaved());
    }
    messages.clear();
    EXPECT_FALSE(form->OpenFile(Write("x.png", Red)));
    EXPECT_EQ(Code(), Red);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

} // namespace
