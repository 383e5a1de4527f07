// SPDX-License-Identifier: MIT
#include "FormFixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include <random>

using namespace tessorin;

namespace {

// Thousands of random user steps; after each one the code box holds the tag
// of the glyph the window has, and the sliders hold its colour.
TEST_F(FormTest, RandomWalkKeepsTheCodeBoxTrue)
{
    // The fixed seed repeats the same sequence of draws, so a failing step number can be reached
    // again.
    std::mt19937 rng(424242);
    // Gives 0 to n - 1; n must be above zero, since it is the divisor.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    TButton* buttons[] = {ui->Clear0(), ui->Clear1(), ui->Invert(), ui->Mirror(), ui->Flip(),
                          ui->Sup(),    ui->Sdown(),  ui->Sleft(),  ui->Sright()};
    TTrackBar* bars[] = {ui->R_Bar(), ui->G_Bar(), ui->B_Bar()};
    const Qt::MouseButton mouse[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    // Each coordinate runs from -22 to 237, so points fall on all sides of the 216-pixel grid as
    // well as on it.
    auto anywhere = [&] { return QPoint(pick(260) - 22, pick(260) - 22); };

    for (int step = 0; step < 4000; ++step) {
        switch (pick(6)) {
        case 0:
            Click(buttons[pick(9)]);
            break;
        case 1:
            bars[pick(3)]->setValue(pick(4));
            break;
        case 2: {
            const Qt::MouseButton b = mouse[pick(3)];
            SendMouse(ui->Zoom(), QEvent::MouseButtonPress, b, b, anywhere());
            // Between zero and seven moves; the count is drawn once, when the loop starts.
            for (int i = pick(8); i > 0; --i)
                SendMouse(ui->Zoom(), QEvent::MouseMove, Qt::NoButton, b, anywhere());
            SendMouse(ui->Zoom(), QEvent::MouseButtonRelease, b, Qt::NoButton, anywhere());
            break;
        }
        case 3: {
            std::string tag;
            for (int i = 0; i < 55; ++i)
                tag += CodeAlphabet[pick(64)];
            // This has to come before the resize below, because the index may be as high as 54 and
            // needs the full 55 characters.
            if (pick(4) == 0)
                tag[pick(55)] = " -\n#"[pick(4)];
            // The new length is 0 to 69: shorter cuts the tag, longer pads it with NUL characters.
            if (pick(6) == 0)
                tag.resize(pick(70));
            QGuiApplication::clipboard()->setText(QString::fromLatin1(tag));
            Click(ui->Paste());
            break;
        }
        case 4:
            Click(ui->Copy());
            ASSERT_EQ(QGuiApplication::clipboard()->text(), Code());
            break;
        default:
            SendMouse(ui->Zoom(), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, anywhere());
            break;
        }
        ASSERT_EQ(Code().toStdString(), MakeCode(form->Model())) << "step " << step;
        // The colour index is a base-four number with red as the highest digit: levels 3, 1 and 2
        // give 48 + 4 + 2 = 54.
        ASSERT_EQ(form->Model().ColourIndex(),
                  16 * ui->R_Bar()->value() + 4 * ui->G_Bar()->value() + ui->B_Bar()->value());
        ASSERT_TRUE(ui->GlyphCode()->isReadOnly());
    }
    EXPECT_FALSE(messages.isEmpty());
}

} // namespace
