// SPDX-License-Identifier: MIT
#include "FormFixture.h"

#include <QSet>

using namespace tessorin;

namespace {

// Run with QT_SCALE_FACTOR=2 too: the grid comes out at the screen's
// resolution, each edge one colour, with nothing blended in between.
TEST_F(FormTest, GridIsSharpAtTheScreensResolution)
{
    Decode("kU" + std::string(3, '.') + "z" + std::string(49, '.'));
    const QPixmap shot = ui->Zoom()->grab();
    const qreal ratio = shot.devicePixelRatio();
    const QImage image = shot.toImage();
    ASSERT_EQ(image.size(), QSize(216, 216) * ratio);

    const QSet<QRgb> allowed = {QColor(0x80, 0x80, 0x80).rgb(), ui->BackgroundColor().rgb(),
                                ui->ForegroundColor().rgb()};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_TRUE(allowed.contains(image.pixel(x, y))) << "blended pixel at " << x << "," << y;

    // The line between cells 0 and 1 of a row is two canvas pixels wide.
    const int line = static_cast<int>(2 * ratio);
    const int y = static_cast<int>(6 * ratio);
    for (int x = static_cast<int>(11 * ratio); x < static_cast<int>(11 * ratio) + line; ++x)
        EXPECT_EQ(image.pixelColor(x, y), QColor(0x80, 0x80, 0x80)) << x;
    EXPECT_EQ(image.pixelColor(static_cast<int>(11 * ratio) - 1, y), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(static_cast<int>(11 * ratio) + line, y), ui->BackgroundColor());

    const QImage swatch = ui->ColEG()->grab().toImage();
    ASSERT_EQ(swatch.size(), QSize(17, 105) * ratio);
    // Inside its one-pixel frame.
    EXPECT_EQ(swatch.pixelColor(swatch.width() - 1 - static_cast<int>(ratio), swatch.height() - 1 - static_cast<int>(ratio)),
              QColor(255, 0, 0));
    const QImage preview = ui->Glyph()->grab().toImage();
    ASSERT_EQ(preview.size(), QSize(18, 18) * ratio);
    EXPECT_EQ(preview.pixelColor(static_cast<int>(ratio) - 1, static_cast<int>(ratio) - 1), QColor(255, 0, 0));
    EXPECT_EQ(preview.pixelColor(static_cast<int>(ratio), 0), ui->BackgroundColor());
}

} // namespace

namespace {

// The code box paints its frame from a picture it keeps: on screen it must
// be the frame Qt draws for a line edit, at any size and pixel density, with
// the focus and without.
TEST(EditFrameTest, SharpAsQtsOwnFramedEdit)
{
    QWidget window;
    window.setFont(TForm::CaptionFont());
    window.resize(460, 90);
    auto* edit = new TEdit(&window);
    auto* plain = new QLineEdit(&window);
    for (QLineEdit* box : {static_cast<QLineEdit*>(edit), plain}) {
        box->setText(QString(55, u'.'));
        box->setReadOnly(true);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    const auto shot = [&window](QWidget* box) { return window.grab(box->geometry()).toImage(); };
    for (const QSize size : {QSize(433, 21), QSize(200, 34)}) {
        edit->setGeometry(QRect(QPoint(8, 4), size));
        plain->setGeometry(QRect(QPoint(8, 44), size));
        edit->setFocus();
        const QImage mineFocused = shot(edit), qtsPlain = shot(plain);
        plain->setFocus();
        const QImage minePlain = shot(edit), qtsFocused = shot(plain);
        EXPECT_TRUE(mineFocused == qtsFocused) << size.width() << "x" << size.height() << ", focused";
        EXPECT_TRUE(minePlain == qtsPlain) << size.width() << "x" << size.height();
        EXPECT_FALSE(minePlain == mineFocused);  // the focus shows
    }
}

} // namespace
