// SPDX-License-Identifier: MIT
#include "FormFixture.h"

#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <fcntl.h>

using namespace tessorin;

namespace {

// Drives the editor window by the routes a desktop offers besides its buttons: files and text
// dropped on it, and the standard shortcut keys. Drag data goes through the fixture's Drop, and
// results are read back from the code box and the message list. File dialogs are replaced by a
// runner that counts the call and cancels, so Open and Save are judged by the two counters. A last
// test checks the tool tips.
const QString Red = "kU" + QString(53, '.');

class DesktopTest : public FormTest {
protected:
    void SetUp() override
    {
        // The base must run first: it creates the form and ui that the lines below use.
        FormTest::SetUp();
        AnswerDialogs([this](const TFileDialog& d) {
            ++(d.objectName() == QLatin1String("OpenDi") ? opens : saves);
            return std::optional<QString>();
        });
        // Shortcut keys and keyboard focus need an active window, which being shown does not
        // guarantee.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QString WriteFile(const QString& name, const QByteArray& bytes) { return FormTest::WriteFile(dir, name, bytes); }

    QTemporaryDir dir;
    int opens = 0;
    int saves = 0;
};

TEST_F(DesktopTest, DroppedGlyphFileLoads)
{
    const QString other = WriteFile("notes.txt", Red.toLatin1());
    const QString glyph = WriteFile("red.GLY", Red.toLatin1() + "\r\n");
    // The name decides: notes.txt holds a valid tag and is still refused, while red.GLY is taken
    // despite its upper-case suffix and its second place in the list.
    EXPECT_FALSE(Drop(Files({other})));
    EXPECT_EQ(Code(), QString(55, '.'));
    EXPECT_TRUE(Drop(Files({other, glyph})));
    EXPECT_EQ(Code(), Red);
    EXPECT_EQ(ui->R_Bar()->value(), 3);
    EXPECT_TRUE(messages.isEmpty());
}

// A name that is not UTF-8 comes as escapes in the URL; the file named by
// those very bytes is the one opened, not one named with U+FFFD.
TEST_F(DesktopTest, DroppedNameThatIsNotUtf8)
{
    const QByteArray name = QFile::encodeName(dir.path()) + "/\xff.gly";
    QFile file;
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    file.write(Red.toLatin1() + "\r\n");
    file.close();
    WriteFile(QString::fromUtf8("\xef\xbf\xbd.gly"), QByteArray(55, 'z'));  // what U+FFFD would open
    auto* data = new QMimeData;
    // The list is written as raw bytes because a path held in a QString could not carry the lone
    // byte 0xFF.
    data->setData(QStringLiteral("text/uri-list"), "file://" + QUrl::toPercentEncoding(dir.path(), "/") +
                                                      "/%FF.gly\r\n");
    EXPECT_TRUE(Drop(data));
    EXPECT_EQ(Code(), Red);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(DesktopTest, DroppedTextDecodesAsAPaste)
{
    EXPECT_TRUE(Drop(Text(Red + "\r\n")));
    EXPECT_EQ(Code(), Red);
    Click(ui->Clear0());
    EXPECT_TRUE(Drop(Text("\t " + Red + " ")));
    EXPECT_EQ(Code(), Red);
    // Taking a drop and decoding it are separate results: this one is accepted, then reported as 8
    // characters long, and Red stays.
    EXPECT_TRUE(Drop(Text("nonsense")));
    EXPECT_EQ(messages, QStringList{"ERROR: Glyph tag not equal to 55 bytes (8)"});
    EXPECT_EQ(Code(), Red);
    EXPECT_TRUE(ui->GlyphCode()->isReadOnly());
}

class ShortcutTest : public DesktopTest, public testing::WithParamInterface<const char*> {};

TEST_P(ShortcutTest, StandardKeysRunTheButtonsFromAnywhere)
{
    auto* focus = form->findChild<QWidget*>(GetParam());
    ASSERT_NE(focus, nullptr);
    focus->setFocus();
    QApplication::processEvents();

    Decode(Red.toStdString());
    // Emptied first, so that finding Red afterwards proves the Copy key put it there.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(focus, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Red);

    QGuiApplication::clipboard()->setText("J" + QString(54, '.'));
    QTest::keySequence(focus, QKeySequence::Paste);
    EXPECT_EQ(Code(), "J" + QString(54, '.'));

    QTest::keySequence(focus, QKeySequence::Open);
    QTest::keySequence(focus, QKeySequence::Save);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(saves, 1);
}

// Each value is an object name that findChild looks up, so the same keys are tried with the focus
// on different kinds of control.
INSTANTIATE_TEST_SUITE_P(Desktop, ShortcutTest, testing::Values("GlyphCode", "R_Bar", "Clear0", "Zoom"));

TEST_F(DesktopTest, EveryButtonAndSliderSaysWhatItDoes)
{
    for (QWidget* control : ui->Controls()->findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QSlider*>(control)) {
            EXPECT_FALSE(control->toolTip().isEmpty()) << control->objectName().toStdString();
        }
    }
    EXPECT_EQ(ui->Sup()->toolTip(), "Shift up; the top row wraps to the bottom (Ctrl+Shift+Up)");
    EXPECT_EQ(ui->Mirror()->toolTip(), "Mirror: swap left and right (Ctrl+M)");
    EXPECT_EQ(ui->Flip()->toolTip(), "Flip: swap top and bottom (Ctrl+Shift+F)");
    EXPECT_EQ(ui->Copy()->toolTip(), "Copy the tag, and the glyph as a picture, to the clipboard (Ctrl+C)");
}

} // namespace
