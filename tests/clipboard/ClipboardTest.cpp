// SPDX-License-Identifier: MIT
// The clipboard as a user pastes from another program: xclip owns it on a
// real X server, and the code box takes its text in as Qt hands it over.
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

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
