// SPDX-License-Identifier: MIT
// Glyphs as pictures: Copy offers one beside the tag, and pictures come in
// by Paste and by drops, as glyphtag from-image reads them.
#include "FormFixture.h"
#include "GlyphArt.h"
#include "PictureReader.h"
#include "GlyphPicture.h"
#include "ZoomGrid.h"

#include <QBuffer>
#include <QCheckBox>
#include <QPainter>
#include <QSlider>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTemporaryDir>

using namespace tessorin;

namespace {

// Runs pictures through the form by clipboard, drop, file and save, and compares the tag from
// Code() with the one TagOf gives for the expected glyph. Written makes pictures through the
// project's own writer and Foreign through Qt's, so both kinds of input are covered. PictureOnly
// wraps either as an offer without text, which PasteOffer or Drop then hands to the form. Refusals
// are checked through the fixture's message list, whose whole content is compared, so an extra
// message fails a test too. Hooks for file and fit dialogs must be in place before the action that
// opens one.
QString TagOf(const GlyphModel& glyph) { return QString::fromStdString(MakeCode(glyph)); }

// Gives one glyph at one pixel a cell, hence 18 x 18. The result is dereferenced unchecked, so the
// format must be one that WritePicture can write.
QByteArray Written(const GlyphModel& glyph, const char* format)
{
    QString error;
    return *WritePicture({{QPoint(0, 0), glyph}}, QSize(18, 18), 1, false, format, &error);
}

// A picture of another program's: no tag in it.
QByteArray Foreign(const QImage& image, const char* format = "png")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// Allocated on the heap because the clipboard takes ownership of what it is given. With no text
// set, a paste has only the picture to go by.
QMimeData* PictureOnly(const QByteArray& bytes, const QString& type = QStringLiteral("image/png"))
{
    auto* data = new QMimeData;
    data->setData(type, bytes);
    return data;
}

class PictureTest : public FormTest {
protected:
    // File dialogs are answered with no path unless a test sets another answer. A failed assertion
    // here keeps the test body from running.
    void SetUp() override
    {
        FormTest::SetUp();
        AnswerDialogs([](const TFileDialog&) { return std::optional<QString>(); });
        ASSERT_TRUE(dir.isValid());
    }

    // The clipboard owns the data from here on, so a caller must neither delete it nor offer it
    // again; each paste needs a new object.
    void PasteOffer(QMimeData* data)
    {
        QGuiApplication::clipboard()->setMimeData(data);
        Click(ui->Paste());
    }

    QString WriteFile(const QString& name, const QByteArray& bytes) { return FormTest::WriteFile(dir, name, bytes); }

    // googletest builds a new fixture for each test, so names such as g.bmp cannot clash between
    // tests, and the folder goes away with the fixture.
    QTemporaryDir dir;
};

TEST_F(PictureTest, CopyOffersTheTagAndThePicture)
{
    const GlyphModel glyph = Coloured(Sample(), ColourIndexOf(3, 1, 0));
    Decode(MakeCode(glyph));
    Click(ui->Copy());
    const QMimeData* offer = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->text(), TagOf(glyph));
    const QImage picture = QImage::fromData(offer->data("image/png"), "png");
    ASSERT_EQ(picture.size(), QSize(18, 18));
    EXPECT_TRUE(picture.hasAlphaChannel());
    EXPECT_EQ(qAlpha(picture.pixel(17, 17)), 0);  // clear pixels see-through
    EXPECT_EQ(GlyphFromPicture(offer->data("image/png")).glyph, glyph);
}

struct PictureCase {
    const char* name;
    GlyphModel glyph;
};

// googletest finds this by argument lookup and prints the case's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class PastePictureTest : public PictureTest, public testing::WithParamInterface<PictureCase> {};

// Each as Copy offers it, and as a bmp of glyphtag's: the glyph, colour and
// all, and in one undo step.
TEST_P(PastePictureTest, BringsTheGlyphIn)
{
    // The code before any paste, which one undo has to bring back. Were cells and colour separate
    // undo steps, a single Ctrl+Z would leave one of them changed.
    const QString before = Code();
    for (const auto& [format, type] : {std::pair{"png", "image/png"}, std::pair{"bmp", "image/bmp"}}) {
        PasteOffer(PictureOnly(Written(GetParam().glyph, format), type));
        EXPECT_EQ(Code(), TagOf(GetParam().glyph)) << format;
        EXPECT_EQ(ui->R_Bar()->value(), LevelOf(GetParam().glyph.ColourIndex(), Channel::Red)) << format;
        QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        EXPECT_EQ(Code(), before) << format;
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// EmptyRed has no set cell, so only its colour tells it from a blank glyph; Corner has a single
// one. The names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, PastePictureTest,
                         testing::Values(PictureCase{"Full", Full(ColourIndexOf(0, 2, 1))},
                                         PictureCase{"EmptyRed", Coloured(GlyphModel{}, ColourIndexOf(3, 0, 0))},
                                         PictureCase{"Corner", Coloured(GlyphFromArt({"#"}), ColourIndexOf(3, 0, 0))},
                                         PictureCase{"White", Coloured(Sample(), 63)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureTest, AForeignPictureIsReadByItsPixels)
{
    QImage image(18, 18, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Column 2 of row 3, which is the third character of the fourth art line below; swapped axes
    // would give another tag. Blue 250 of 255 is expected to come out as the top level, 3.
    image.setPixelColor(2, 3, QColor(0, 0, 250));
    PasteOffer(PictureOnly(Foreign(image)));
    EXPECT_EQ(Code(), TagOf(Coloured(GlyphFromArt({"", "", "", "..#"}), ColourIndexOf(0, 0, 3))));
}

TEST_F(PictureTest, WhatIsNoGlyphIsToldAndChangesNothing)
{
    Decode(MakeCode(Sample()));
    const QString before = Code();
    // Too large to fit: more than is decoded of a picture.
    QImage big(5000, 5000, QImage::Format_Mono);
    // A new QImage has undefined pixels, so it is filled before use. At one bit a pixel the 25
    // million pixels take only about 3 MB here.
    big.fill(0);
    PasteOffer(PictureOnly(Foreign(big)));
    PasteOffer(PictureOnly("not a picture"));
    EXPECT_EQ(messages, QStringList({"ERROR: The picture is 5000 x 5000 pixels; a glyph is 18 x 18, or the same multiple of 18 on both sides, up to 64 times",
                                     "ERROR: Not a picture that can be read"}));
    EXPECT_EQ(Code(), before);
}

TEST_F(PictureTest, TextBesideAPictureIsPastedAsText)
{
    // The picture and the text hold different glyphs, so the code afterwards shows which of the
    // two was taken.
    auto* both = PictureOnly(Written(Full(5), "png"));
    both->setText("kU" + QString(53, '.'));
    PasteOffer(both);
    EXPECT_EQ(Code(), "kU" + QString(53, '.'));

    // Neither text nor picture: the paste is treated as an empty tag, hence the 0 in the message.
    auto* neither = new QMimeData;
    neither->setData("application/octet-stream", "x");
    PasteOffer(neither);
    EXPECT_EQ(messages, QStringList{"ERROR: Glyph tag not equal to 55 bytes (0)"});
}

// A glyph file or text comes first; then a picture file; then a picture
// carried in the drop.
TEST_F(PictureTest, DropsBringPicturesIn)
{
    // The drops alternate between two glyphs, so each has to change the code; one that did nothing
    // would leave the other glyph's tag and fail.
    const GlyphModel white = Coloured(Sample(), 63), full = Full(ColourIndexOf(1, 1, 1));
    const QString bmp = WriteFile("g.bmp", Written(white, "bmp"));
    EXPECT_TRUE(Drop(Files({bmp})));
    EXPECT_EQ(Code(), TagOf(white));

    const QString gly = WriteFile("g.gly", (MakeCode(full) + "\r\n").c_str());
    // The picture stands first in the list and the glyph file still wins, so it is the kind of
    // file that decides and not its place.
    EXPECT_TRUE(Drop(Files({bmp, gly})));
    EXPECT_EQ(Code(), TagOf(full));

    EXPECT_TRUE(Drop(PictureOnly(Written(white, "png"))));
    EXPECT_EQ(Code(), TagOf(white));

    auto* textAndPicture = PictureOnly(Written(white, "png"));
    textAndPicture->setText(TagOf(full));
    EXPECT_TRUE(Drop(textAndPicture));
    EXPECT_EQ(Code(), TagOf(full));

    for (const char* format : {"png", "ppm", "xbm", "svg"}) {
        EXPECT_TRUE(Drop(Files({WriteFile(QString("w.") + format, Written(white, format))}))) << format;
        EXPECT_EQ(Code(), TagOf(white)) << format;  // xbm too: its comment carries the tag
        // Back to the other glyph, or the next format would pass on what this one left behind.
        Decode(MakeCode(full));
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    EXPECT_TRUE(Drop(Files({WriteFile("broken.png", "not a picture")})));  // a picture by its name
    // 40 x 18 is no equal multiple of 18 on both sides, so the fit dialog opens. Rejecting it adds
    // no message, which is why only the broken file's is expected.
    QImage big(40, 18, QImage::Format_RGB32);
    big.fill(Qt::white);
    OnFitDialog([](FitDialog& dialog) { dialog.reject(); });
    EXPECT_TRUE(Drop(Files({WriteFile("big.bmp", Foreign(big, "bmp"))})));
    EXPECT_EQ(messages, QStringList({"ERROR: Not a picture that can be read"}));
    EXPECT_EQ(Code(), TagOf(full));
    EXPECT_FALSE(Drop(Files({WriteFile("notes.txt", "hello")})));
}

// A drag's data is another program's to hand over: moves read none of it,
// and the drop reads what it takes once.
class CountingData : public QMimeData {
public:
    mutable int reads = 0;

protected:
    // QMimeData's own getters, such as urls() and data(), fetch through this virtual, while asking
    // which formats exist does not. The count is therefore of data handed over; it is mutable
    // because the override is const.
    QVariant retrieveData(const QString& type, QMetaType meta) const override
    {
        ++reads;
        return QMimeData::retrieveData(type, meta);
    }
};

TEST_F(PictureTest, DragMovesReadNothing)
{
    const GlyphModel white = Coloured(Sample(), 63);
    const QString bmp = WriteFile("g.bmp", Written(white, "bmp"));
    // The picture comes last, after 0 or 99999 other URLs, so the drop has to find it at the end
    // of the list and still read the data just once.
    for (const int count : {1, 100000}) {
        auto* data = new CountingData;
        QList<QUrl> urls(count - 1, QUrl::fromLocalFile(dir.filePath("other.txt")));
        urls.append(QUrl::fromLocalFile(bmp));
        data->setUrls(urls);
        // Starts the count after the set-up, so only what the events cause is counted.
        data->reads = 0;
        const QPoint at(100, 100);
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // The enter event has to come first: Qt passes moves only to a widget that accepted the
        // enter.
        QApplication::sendEvent(form.get(), &enter);
        for (int i = 0; i < 50; ++i) {
            QDragMoveEvent move(at + QPoint(i, 0), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(form.get(), &move);
            EXPECT_TRUE(move.isAccepted());
        }
        EXPECT_EQ(data->reads, 0) << count << " URLs";
        QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        EXPECT_EQ(data->reads, 1) << count << " URLs";
        EXPECT_EQ(Code(), TagOf(white));
        // Clears the first round's glyph, so the second has to bring it in by its own drop.
        Click(ui->Clear0());
        // The events only point at the data and never own it, so the test frees it once the last
        // one is handled.
        delete data;
    }
}

// Offered but never handed over: the other program is named as the cause.
TEST_F(PictureTest, DataNotHandedOverIsTold)
{
    // An empty byte array still lists its format, so the offer looks like a picture until its data
    // is read.
    EXPECT_TRUE(Drop(PictureOnly(QByteArray())));
    PasteOffer(PictureOnly(QByteArray()));
    auto* urls = new QMimeData;
    urls->setData("text/uri-list", QByteArray());
    EXPECT_TRUE(Drop(urls));
    EXPECT_EQ(messages, QStringList(3, "ERROR: The other program did not hand over its data"));
    EXPECT_EQ(Code(), QString(55, '.'));
}

// Load, the command line and the desktop open a picture by its content,
// whatever its name; a glyph file stays a tag file whatever it holds.
TEST_F(PictureTest, FilesOpenAsPicturesByContent)
{
    const GlyphModel white = Coloured(Sample(), 63);
    // OpenFile gives false for the opens that succeed here and for the refused one below alike, so
    // the outcome is judged by the code and the messages.
    EXPECT_FALSE(form->OpenFile(WriteFile("picture", Written(white, "png"))));
    EXPECT_EQ(Code(), TagOf(white));
    EXPECT_FALSE(form->OpenFile(WriteFile("a.png", Written(Full(3), "png"))));
    EXPECT_EQ(Code(), TagOf(Full(3)));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    // Here the name decides: the PNG's bytes are read as a tag and fail on their length. The text
    // after the prefix depends on the size of the PNG, so only the start is compared.
    EXPECT_FALSE(form->OpenFile(WriteFile("looks.gly", Written(white, "png"))));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("ERROR: Glyph tag not equal to 55 bytes")) << messages[0].toStdString();
    EXPECT_EQ(Code(), TagOf(Full(3)));
}

// A picture that cannot be read whole is refused the same way by every path.
TEST_F(PictureTest, RefusedPicturesChangeNothing)
{
    QImage ring(18, 18, QImage::Format_RGB32);
    ring.fill(Qt::white);
    ring.setPixelColor(4, 4, Qt::black);
    // A BMP's two headers take 14 + 40 bytes, so 100 leaves 46 bytes of pixels, far short of 18
    // rows.
    const QByteArray cutBmp = Foreign(ring, "bmp").left(100);
    QByteArray huge = Foreign(ring, "png");
    // Byte 33 is where a PNG's header chunk ends: 8 bytes of signature and 25 of chunk. The 5 MB
    // of zeros stand where the next chunk's length and type belong.
    huge.insert(33, QByteArray(5 << 20, '\0'));
    Decode(MakeCode(Full(12)));
    for (const QByteArray& bytes : {cutBmp, huge}) {
        PasteOffer(PictureOnly(bytes, bytes.startsWith("BM") ? "image/bmp" : "image/png"));
        EXPECT_TRUE(Drop(PictureOnly(bytes, bytes.startsWith("BM") ? "image/bmp" : "image/png")));
        const QString file = WriteFile(bytes.startsWith("BM") ? "cut.bmp" : "huge.png", bytes);
        EXPECT_TRUE(Drop(Files({file})));
        EXPECT_FALSE(form->OpenFile(file));
    }
    // Two pictures by four paths each, paste, drop of data, drop of file and open, make eight
    // equal messages.
    EXPECT_EQ(messages, QStringList(8, "ERROR: Not a picture that can be read"));
    EXPECT_EQ(Code(), TagOf(Full(12)));
}

// Save writes a picture by the name's suffix, and it opens as the glyph.
TEST_F(PictureTest, SavedPicturesReopenAsTheGlyph)
{
    const GlyphModel glyph = Coloured(Sample(), ColourIndexOf(2, 1, 3));
    for (const char* format : {"png", "bmp", "svg", "xbm"}) {
        Decode(MakeCode(glyph));
        const QString path = dir.filePath(QString("saved.") + format);
        AnswerDialogs([path](const TFileDialog&) { return std::optional<QString>(path); });
        // Some platforms have no standard Save As key; the list is then empty and the fallback is
        // used.
        QTest::keySequence(form.get(), QKeySequence::keyBindings(QKeySequence::SaveAs).value(0, QKeySequence("Ctrl+Shift+S")));
        AnswerDialogs([](const TFileDialog&) { return std::optional<QString>(); });
        // Reads the file without the form first, so a bad save is told apart from a bad open. An
        // unopened file gives an ImageGlyph with no glyph, which the assertion below catches.
        const ImageGlyph written = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? GlyphFromPicture(file.readAll()) : ImageGlyph{};
        }();
        ASSERT_TRUE(written.glyph) << format << ": " << written.error.toStdString();
        Click(ui->Clear0());
        EXPECT_FALSE(form->OpenFile(path));
        EXPECT_EQ(Code(), TagOf(glyph)) << format;
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// A picture of another size is fitted in a dialog: the threshold and
// Invert redraw it, OK takes it as one step, Cancel changes nothing.
TEST_F(PictureTest, OtherSizesAreFittedInADialog)
{
    // A black T on white, 20 pixels a glyph pixel once its border is trimmed.
    QImage logo(512, 512, QImage::Format_RGB32);
    logo.fill(Qt::white);
    // The bar and stem span 360 x 360 pixels, 20 to a cell. The bar's 80 pixels make 4 rows; the
    // stem starts (216 - 76) / 20 = 7 columns in and is 4 wide. Edges fall on cell borders, so no
    // cell is partly covered. Each temporary painter ends with its statement, freeing the image
    // for the next.
    QPainter(&logo).fillRect(76, 76, 360, 80, Qt::black);
    QPainter(&logo).fillRect(216, 156, 80, 280, Qt::black);
    const GlyphModel tee = GlyphFromArt({"##################", "##################", "##################",
                                        "##################", ".......####.......", ".......####.......",
                                        ".......####.......", ".......####.......", ".......####.......",
                                        ".......####.......", ".......####.......", ".......####.......",
                                        ".......####.......", ".......####.......", ".......####.......",
                                        ".......####.......", ".......####.......", ".......####......."});
    const QByteArray png = Foreign(logo, "png");
    const QString before = Code();

    OnFitDialog([](FitDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    PasteOffer(PictureOnly(png));
    EXPECT_EQ(Code(), before);

    GlyphModel shown;
    OnFitDialog([&shown](FitDialog& dialog) {
        auto* invert = dialog.findChild<QCheckBox*>("Invert");
        // A click goes to the widget's centre by default, which may lie beyond the box and its
        // label, so the spot is given.
        QTest::mouseClick(invert, Qt::LeftButton, {}, QPoint(8, invert->height() / 2));  // on its box
        EXPECT_TRUE(invert->isChecked());
        QTest::keyClick(invert, Qt::Key_Space);  // and back
        auto* threshold = dialog.findChild<QSlider*>("Threshold");
        threshold->setFocus();
        QTest::keyClick(threshold, Qt::Key_End);
        EXPECT_EQ(dialog.Glyph().SetCount(), 0) << "nothing passes 255";
        // Leaves the maximum, where the glyph is empty, for one page step above the minimum, so OK
        // has a real glyph to take.
        QTest::keyClick(threshold, Qt::Key_Home);
        QTest::keyClick(threshold, Qt::Key_PageUp);
        shown = dialog.Glyph();
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    PasteOffer(PictureOnly(png));
    EXPECT_EQ(ArtOf(form->Model()), ArtOf(tee));
    EXPECT_EQ(form->Model(), shown);
    EXPECT_EQ(form->Model().ColourIndex(), 0);

    // The shortcut needs an active window, and the dialog had taken the activation.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keySequence(form.get(), QKeySequence::Undo);
    EXPECT_EQ(Code(), before) << "one step";
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// What the dialog's preview shows after each change of its controls is
// the glyph that OK then takes, read from the preview's own pixels.
TEST_F(PictureTest, TheFitPreviewShowsWhatOkTakes)
{
    QImage logo(400, 300, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.setBrush(Qt::black);
    // The curved outline covers some cells only in part, so moving the threshold can change the
    // glyph, unlike with the square-edged T above.
    painter.drawEllipse(40, 30, 300, 220);
    painter.fillRect(150, 100, 80, 80, Qt::white);
    painter.end();
    const QByteArray png = Foreign(logo, "png");

    GlyphModel previewed;
    OnFitDialog([&previewed](FitDialog& dialog) {
        QWidget* preview = nullptr;
        for (QWidget* w : dialog.findChildren<QWidget*>())
            if (w->accessibleName() == "Fitted glyph")
                preview = w;
        // Returns from this lambda only, not from the test.
        ASSERT_NE(preview, nullptr);
        // Takes a cell as set when its centre pixel differs from the window colour. The result
        // carries shape but no colour, which is why it is compared through ArtOf.
        const auto shown = [&] {
            const QImage image = preview->grab().toImage();
            const QColor clear = preview->palette().color(QPalette::Window);
            GlyphModel glyph;
            for (int y = 0; y < 18; ++y)
                for (int x = 0; x < 18; ++x)
                    glyph.SetBit(x, y, image.pixelColor(CellRect(x, y).center()) != clear);
            return glyph;
        };
        auto* invert = dialog.findChild<QCheckBox*>("Invert");
        auto* threshold = dialog.findChild<QSlider*>("Threshold");
        const GlyphModel first = shown();
        EXPECT_GT(first.SetCount(), 0);
        const std::function<void()> changes[] = {
            [&] { QTest::mouseClick(invert, Qt::LeftButton, {}, QPoint(8, invert->height() / 2)); },
            [&] { QTest::keyClick(threshold, Qt::Key_PageUp); },
            [&] { QTest::keyClick(threshold, Qt::Key_PageUp); },
            [&] { QTest::keyClick(invert, Qt::Key_Space); },
            [&] { QTest::keyClick(threshold, Qt::Key_PageDown); },
        };
        for (const auto& change : changes) {
            const GlyphModel before = shown();
            change();
            EXPECT_EQ(ArtOf(shown()), ArtOf(dialog.Glyph()));
            // Without this, a control that did nothing would pass, since preview and glyph would
            // still agree.
            EXPECT_NE(shown(), before) << "each change shows";
        }
        previewed = shown();
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    PasteOffer(PictureOnly(png));
    EXPECT_EQ(ArtOf(form->Model()), ArtOf(previewed));
}

// An exact enlargement is no picture to fit: it comes in as it is.
TEST_F(PictureTest, AnExactEnlargementOpensNoDialog)
{
    const GlyphModel glyph = Coloured(Sample(), ColourIndexOf(0, 3, 0));
    QString error;
    // 18 x 12 = 216 on both sides, a whole multiple within the limit of 64.
    const auto png = WritePicture({{QPoint(0, 0), glyph}}, QSize(216, 216), 12, false, "png", &error);
    ASSERT_TRUE(png);
    OnFitDialog([](FitDialog& dialog) {
        ADD_FAILURE() << "a dialog came";
        dialog.reject();
    });
    PasteOffer(PictureOnly(*png));
    EXPECT_EQ(Code(), TagOf(glyph));
    // Keeps the event loop running a little, so a dialog that opens late still meets the failing
    // hook.
    QTest::qWait(60);
}

} // namespace
