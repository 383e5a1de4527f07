// SPDX-License-Identifier: MIT
// The clipboard as a user pastes from another program: xclip owns it on a
// real X server, and the code box takes its text in as Qt hands it over.
#include "PictureReader.h"
#include "GlyphPicture.h"
#include "GlyphTag.h"
#include "WindowControls.h"
#include "MessageBox.h"
#include "TEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QMimeData>
#include <QTest>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace {

using tessorin::TEdit;

// What the code box shows after a paste of the clipboard, and the length it
// tells.
struct Pasted {
    QString shown;
    std::size_t length;
};

Pasted PasteClipboard()
{
    TEdit edit(nullptr);
    const std::size_t length = edit.PasteFromClipboard();
    return {edit.text(), length};
}

xcb_atom_t Clipboard(xcb_connection_t* connection)
{
    const char name[] = "CLIPBOARD";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    const xcb_atom_t id = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(atom);
    return id;
}

// The clipboard's owner as the server has it.
xcb_window_t Owner(xcb_connection_t* connection)
{
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, Clipboard(connection)), nullptr);
    const xcb_window_t window = owner ? owner->owner : 0;
    std::free(owner);
    return window;
}

class ClipboardTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(xcb_connection_has_error(connection_)); }
    void TearDown() override { xcb_disconnect(connection_); }

    // Another program offers `bytes` as `target`, as `xclip -i` does.
    void Offer(const QByteArray& bytes, const QString& target = QStringLiteral("UTF8_STRING"))
    {
        const xcb_window_t before = Owner(connection_);
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", target, "-i"});
        ASSERT_TRUE(xclip.waitForStarted());
        xclip.write(bytes);
        xclip.closeWriteChannel();
        ASSERT_TRUE(xclip.waitForFinished());
        // It serves from the background once it owns the clipboard.
        const QDeadlineTimer deadline(5000);
        while (Owner(connection_) == before && !deadline.hasExpired())
            QThread::msleep(10);
        ASSERT_NE(Owner(connection_), before);
        Settle();
    }


    // Qt learns from its event loop that another client took the clipboard,
    // and which forms it offers, as it does between a user's clicks: till
    // then it would ask the new owner for the old one's forms.
    static void Settle()
    {
        const QDeadlineTimer deadline(5000);
        while (QGuiApplication::clipboard()->ownsClipboard() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const QDeadlineTimer between(200);
        while (!between.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    xcb_connection_t* connection_ = xcb_connect(nullptr, nullptr);
};

struct OfferCase {
    const char* name;
    QByteArray offered;
    const char* target;
    QString shown;
    std::size_t length;
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

QByteArray Large()
{
    QByteArray bytes(8 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>('!' + i % 90);
    return bytes;
}

class OfferTest : public ClipboardTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(OfferTest, PastesWhatQtHandsOver)
{
    Offer(GetParam().offered, QString::fromLatin1(GetParam().target));
    const Pasted pasted = PasteClipboard();
    EXPECT_EQ(pasted.length, GetParam().length);
    EXPECT_TRUE(pasted.shown == GetParam().shown) << pasted.shown.left(80).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Offers, OfferTest,
    testing::Values(
        OfferCase{"Tag", "kU" + QByteArray(53, '.'), "UTF8_STRING", "kU" + QString(53, u'.'), 55},
        OfferCase{"NonAscii", "h\xc3\xa9llo \xe2\x98\x83 \xf0\x9f\x98\x80", "UTF8_STRING",
                  QStringLiteral("h\u00e9llo \u2603 \U0001F600"), 9},
        // A C string's end, as some programs send it, is not text.
        OfferCase{"EndsInNul", QByteArray("abc\0", 4), "UTF8_STRING", "abc", 3},
        OfferCase{"Empty", "", "UTF8_STRING", "", 0},
        // A byte that is no UTF-8 is one replacement character.
        OfferCase{"Malformed", "a\xff" "b", "UTF8_STRING", QStringLiteral("a\uFFFDb"), 3},
        OfferCase{"SecondLineLeftOut", "kU\r\nnext", "UTF8_STRING", "kU", 2},
        // Too large for one property: the owner hands it over in pieces.
        OfferCase{"InPieces", Large(), "UTF8_STRING", QString::fromLatin1(Large().first(TEdit::DisplayLimit)),
                  8u * 1024 * 1024},
        // Not offered as UTF-8 at all: Qt asks for what there is.
        OfferCase{"Latin1Only", "caf\xe9", "STRING", QStringLiteral("caf\u00e9"), 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipboardTest, NoOwnerGivesNothing)
{
    QGuiApplication::clipboard()->clear();
    xcb_set_selection_owner(connection_, XCB_WINDOW_NONE, Clipboard(connection_), XCB_CURRENT_TIME);
    xcb_flush(connection_);
    while (Owner(connection_) != XCB_WINDOW_NONE)
        QThread::msleep(10);
    Settle();
    EXPECT_EQ(PasteClipboard().length, 0u);
}

// Our own copy is read from memory, not asked of the server, which would
// wait on the very thread that has to answer.
TEST_F(ClipboardTest, OwnCopyComesBack)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("mine \u00e9"));
    EXPECT_EQ(PasteClipboard().shown, QStringLiteral("mine \u00e9"));
    // Given up again: without input events Xvfb's clock stands still, and
    // Qt would take a later owner's claim for an older one.
    QGuiApplication::clipboard()->clear();
    const QDeadlineTimer deadline(5000);
    while (Owner(connection_) != XCB_WINDOW_NONE && !deadline.hasExpired())
        QThread::msleep(10);
}

// An owner that never answers costs the wait, not the window.
TEST_F(ClipboardTest, SilentOwnerGivesNothing)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const xcb_window_t window = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(connection_, window, Clipboard(connection_), XCB_CURRENT_TIME);
    xcb_flush(connection_);
    ASSERT_EQ(Owner(connection_), window);
    Settle();
    EXPECT_EQ(PasteClipboard().length, 0u);
}

// Of a long paste the box keeps what it shows; the length counts it all, by
// characters.
TEST_F(ClipboardTest, LongPasteIsCountedWhole)
{
    QByteArray text;
    for (int i = 0; i < 300'000; ++i)
        text += i % 3 ? "a" : "\xc3\xa9";  // every third character two bytes
    Offer(text + "\r\nsecond line");
    const Pasted pasted = PasteClipboard();
    EXPECT_EQ(pasted.length, 300'000u);
    EXPECT_EQ(pasted.shown, QString::fromUtf8(text).first(TEdit::DisplayLimit));
}

} // namespace

namespace {

using tessorin::GlyphModel;

// A tag: its start, then `fill` to its length.
std::string Tag(std::string start, char fill)
{
    start.resize(tessorin::TagLength, fill);
    return start;
}

QByteArray Png(const GlyphModel& glyph)
{
    QString error;
    return *tessorin::WritePicture({{QPoint(0, 0), glyph}}, QSize(18, 18), 1, false, "png", &error);
}

GlyphModel Glyph(const std::string& tag)
{
    GlyphModel glyph;
    EXPECT_FALSE(tessorin::SetGlyphFromCode(glyph, tag)) << tag;
    return glyph;
}

// The editor's window, against the real clipboard.
class PictureClipboardTest : public ClipboardTest {
protected:
    void SetUp() override
    {
        ClipboardTest::SetUp();
        previous_ = tessorin::SetMessageHandler([this](const QString& text) { messages.append(text); });
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void TearDown() override
    {
        tessorin::SetMessageHandler(previous_);
        ClipboardTest::TearDown();
    }

    QString Code() const { return ui.GlyphCode()->text(); }

    // What another program reads of our offer: Qt answers it from the event
    // loop, which runs meanwhile.
    static QByteArray Read(const QString& target)
    {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", target, "-o"});
        const QDeadlineTimer deadline(10000);
        while (xclip.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            xclip.waitForFinished(10);
        }
        return xclip.readAllStandardOutput();
    }

    tessorin::TMainForm form;
    tessorin::WindowControls ui{form};
    QStringList messages;

private:
    tessorin::MessageHandler previous_;
};

TEST_F(PictureClipboardTest, CopyOffersTextAndAPng)
{
    std::string tag = Tag("kU", '.');
    tag.replace(52, 3, "zz/");
    ui.PasteTag(tag);
    QTest::mouseClick(ui.Copy(), Qt::LeftButton);
    const QList<QByteArray> targets = Read(QStringLiteral("TARGETS")).split('\n');
    EXPECT_TRUE(targets.contains("UTF8_STRING")) << Read(QStringLiteral("TARGETS")).toStdString();
    EXPECT_TRUE(targets.contains("image/png")) << Read(QStringLiteral("TARGETS")).toStdString();
    EXPECT_EQ(Read(QStringLiteral("UTF8_STRING")).toStdString(), tag);
    const QByteArray png = Read(QStringLiteral("image/png"));
    EXPECT_EQ(QImage::fromData(png, "png").size(), QSize(18, 18));
    const tessorin::ImageGlyph back = tessorin::GlyphFromPicture(png);
    ASSERT_TRUE(back.glyph) << back.error.toStdString();
    EXPECT_EQ(tessorin::MakeCode(*back.glyph), tag);
    QGuiApplication::clipboard()->clear();
}

// Offered by another program as a PNG alone: full, empty, a set corner, white.
TEST_F(PictureClipboardTest, APngAlonePastesIn)
{
    for (const std::string& tag : {Tag("J", 'z'), Tag("k", '.'), Tag("kU", '.'), Tag(std::string(28, 'z'), '.')}) {
        Offer(Png(Glyph(tag)), QStringLiteral("image/png"));
        QTest::mouseClick(ui.Paste(), Qt::LeftButton);
        EXPECT_EQ(Code().toStdString(), tag);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// What KolourPaint and GIMP put on the clipboard: every pixel opaque, the
// drawing black on white, and GIMP's see-through layer.
TEST_F(PictureClipboardTest, DrawingProgramsCopiesPasteAsDrawn)
{
    const std::pair<const char*, std::string> copies[] = {
        {"kolourpaint-clip-ring.png", ".....z.1.k2.66.26S2EV0F.WF.WF.WF.WEV06S26.22.61.k.z...."},
        {"gimp-clip-corner.png", ".zs.U..U..U..UU.UE.U6.U2.U0..0..2..6..E..U.../..1..5..D"},
        {"gimp-clip-ring-alpha.png", "1....z.1.k2.66.26S2EV0F.WF.WF.WF.WEV06S26.22.61.k.z...."},
    };
    for (const auto& [name, tag] : copies) {
        QFile file(QStringLiteral(FIXTURES "/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        Offer(file.readAll(), QStringLiteral("image/png"));
        QTest::mouseClick(ui.Paste(), Qt::LeftButton);
        EXPECT_EQ(Code().toStdString(), tag) << name;
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(PictureClipboardTest, ALargerPictureIsRefused)
{
    // Too large even to fit: more than is decoded of a picture.
    QImage big(5000, 5000, QImage::Format_Mono);
    big.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    big.save(&buffer, "png");
    const QString before = Code();
    Offer(bytes, QStringLiteral("image/png"));
    QTest::mouseClick(ui.Paste(), Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{"ERROR: The picture is 5000 x 5000 pixels; a glyph is 18 x 18, or the same multiple of 18 on both sides, up to 64 times"});
    EXPECT_EQ(Code(), before);
}

// Another program offers the tag and a picture of another glyph at once.
TEST_F(PictureClipboardTest, TextBesideAPictureWins)
{
    const std::string text = Tag("kU", '.');
    QProcess owner;
    owner.start(QCoreApplication::applicationFilePath(),
                {"--own-both", QString::fromStdString(text), QString::fromLatin1(Png(Glyph(Tag("J", 'z'))).toBase64())});
    ASSERT_TRUE(owner.waitForReadyRead(10000));
    ASSERT_EQ(owner.readLine().trimmed(), "owner");
    Settle();
    QTest::mouseClick(ui.Paste(), Qt::LeftButton);
    EXPECT_EQ(Code().toStdString(), text);
    owner.kill();
    owner.waitForFinished(5000);
}

// The other program for the test above: owns the clipboard with the text
// and the PNG in one offer until it is ended.
int OwnBoth(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto* data = new QMimeData;
    data->setText(QString::fromLatin1(argv[2]));
    data->setData(QStringLiteral("image/png"), QByteArray::fromBase64(argv[3]));
    QGuiApplication::clipboard()->setMimeData(data);
    std::puts("owner");
    std::fflush(stdout);
    QTimer::singleShot(20000, &app, &QCoreApplication::quit);  // should the test not end it
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--own-both")
        return OwnBoth(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
