// SPDX-License-Identifier: MIT
// The clipboard as a user pastes from another program: xclip owns it on a
// real X server, and the text must arrive byte for byte.
#include "Clipboard.h"
#include "TEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace {

using tessorin::ClipboardUtf8;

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
    // as it does between a user's clicks.
    static void Settle()
    {
        const QDeadlineTimer deadline(5000);
        while (QGuiApplication::clipboard()->ownsClipboard() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    xcb_connection_t* connection_ = xcb_connect(nullptr, nullptr);
};

struct OfferCase {
    const char* name;
    QByteArray offered;
    const char* target;
    QByteArray expected;
};

QByteArray Large()
{
    QByteArray bytes(8 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>('!' + i % 90);
    return bytes;
}

class OfferTest : public ClipboardTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(OfferTest, ArrivesAsUtf8)
{
    Offer(GetParam().offered, QString::fromLatin1(GetParam().target));
    const QByteArray text = ClipboardUtf8();
    EXPECT_EQ(text.size(), GetParam().expected.size());
    EXPECT_TRUE(text == GetParam().expected) << text.left(80).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Offers, OfferTest,
    testing::Values(
        OfferCase{"Tag", "kU" + QByteArray(53, '.'), "UTF8_STRING", "kU" + QByteArray(53, '.')},
        OfferCase{"NonAscii", "h\xc3\xa9llo \xe2\x98\x83 \xf0\x9f\x98\x80", "UTF8_STRING",
                  "h\xc3\xa9llo \xe2\x98\x83 \xf0\x9f\x98\x80"},
        // A C string's end, as some programs send it, is not text.
        OfferCase{"EndsInNul", QByteArray("abc\0", 4), "UTF8_STRING", "abc"},
        OfferCase{"Empty", "", "UTF8_STRING", ""},
        // Read as it came, not decoded and encoded again on the way.
        OfferCase{"BytesAsTheyCame", "a\xff" "b", "UTF8_STRING", "a\xff" "b"},
        // Too large for one property: the owner hands it over in pieces.
        OfferCase{"InPieces", Large(), "UTF8_STRING", Large()},
        // Not offered as UTF-8 at all: Qt asks for what there is.
        OfferCase{"Latin1Only", "caf\xe9", "STRING", "caf\xc3\xa9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipboardTest, NoOwnerGivesNothing)
{
    QGuiApplication::clipboard()->clear();
    xcb_set_selection_owner(connection_, XCB_WINDOW_NONE, Clipboard(connection_), XCB_CURRENT_TIME);
    xcb_flush(connection_);
    while (Owner(connection_) != XCB_WINDOW_NONE)
        QThread::msleep(10);
    Settle();
    EXPECT_TRUE(ClipboardUtf8().isEmpty());
}

// Our own copy is read without asking the server, which would wait on the
// very thread that has to answer.
TEST_F(ClipboardTest, OwnCopyComesBack)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("mine \u00e9"));
    EXPECT_EQ(ClipboardUtf8(), "mine \xc3\xa9");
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
    EXPECT_TRUE(ClipboardUtf8().isEmpty());
}

// The code box holds a long paste as the bytes that came, and counts its
// characters without widening it.
TEST_F(ClipboardTest, LongPasteIsHeldAsItCame)
{
    QByteArray text;
    for (int i = 0; i < 300'000; ++i)
        text += i % 3 ? "a" : "\xc3\xa9";  // every third character two bytes
    Offer(text + "\r\nsecond line");
    tessorin::TEdit edit(nullptr);
    edit.PasteFromClipboard();
    EXPECT_EQ(edit.ByteCount(), 300'000u);
    EXPECT_EQ(edit.text().size(), tessorin::TEdit::DisplayLimit);
    EXPECT_EQ(edit.FullText(), QString::fromUtf8(text));
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
