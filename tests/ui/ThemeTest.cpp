// SPDX-License-Identifier: MIT
// What the desktop's theme and platform bring: ticks readable on light and
// dark palettes, dialogs with titles.
#include "FormFixture.h"
#include "Colors.h"
#include "TTrackBar.h"

#include <QFileDialog>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

using namespace tessorin;

namespace {

QPalette Dark()
{
    // qt6ct's "darker" scheme, where the old ticks were 1.1:1.
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x22, 0x20, 0x20));
    p.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Base, QColor(0x18, 0x17, 0x17));
    p.setColor(QPalette::Button, QColor(0x2e, 0x2b, 0x2b));
    p.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Mid, QColor(0x18, 0x17, 0x17));
    return p;
}

class TickTest : public testing::TestWithParam<bool> {};

// The strongest contrast in the band under the groove, where only the
// ticks are drawn, against the window colour.
TEST_P(TickTest, StandOutFromTheWindowAtThreeToOne)
{
    QStyle* fusion = QStyleFactory::create("Fusion");
    ASSERT_NE(fusion, nullptr);
    const QPalette palette = GetParam() ? Dark() : fusion->standardPalette();
    QWidget window;
    window.setStyle(fusion);
    window.setPalette(palette);
    auto* bar = new TTrackBar(0, 3, &window);
    bar->SetThumbLength(16);
    bar->setGeometry(0, 0, 49, 25);
    window.resize(60, 30);
    const QImage shot = bar->grab().toImage();
    const QColor background = palette.color(QPalette::Window);
    double best = 1;
    for (int y = 19; y < 25; ++y)
        for (int x = 0; x < shot.width(); ++x)
            best = std::max(best, ContrastRatio(shot.pixelColor(x, y), background));
    EXPECT_GE(best, 3.0) << (GetParam() ? "dark" : "light");
    EXPECT_GE(ContrastRatio(TickColour(palette), background), 3.0);
    delete fusion;
}

INSTANTIATE_TEST_SUITE_P(Theme, TickTest, testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Dark" : "Light"); });

// Every colour on the grid, on a light theme and a dark one: a set cell
// has pixels inside its grid line at 3:1 or more against a clear cell, and
// the preview stays the colour itself.
class CellContrastTest : public FormTest, public testing::WithParamInterface<bool> {};

TEST_P(CellContrastTest, EverySetCellStandsOut)
{
    QStyle* fusion = QStyleFactory::create("Fusion");
    ASSERT_NE(fusion, nullptr);
    form->setPalette(GetParam() ? Dark() : fusion->standardPalette());
    delete fusion;
    SendMouse(ui->Zoom(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPointF(6, 6));
    SendMouse(ui->Zoom(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPointF(6, 6));
    for (int index = 0; index < 64; ++index) {
        ui->R_Bar()->setValue(LevelOf(index, Channel::Red));
        ui->G_Bar()->setValue(LevelOf(index, Channel::Green));
        ui->B_Bar()->setValue(LevelOf(index, Channel::Blue));
        const QImage shot = Shot(ui->Zoom());
        const QColor clear = shot.pixelColor(18, 6);
        ASSERT_EQ(clear, ui->BackgroundColor());
        double best = 1;
        for (int y = 1; y < 11; ++y)
            for (int x = 1; x < 11; ++x)
                best = std::max(best, ContrastRatio(shot.pixelColor(x, y), clear));
        EXPECT_GE(best, 3.0) << "colour " << index;
        EXPECT_EQ(shot.pixelColor(6, 6), ui->ForegroundColor()) << "colour " << index;
        EXPECT_EQ(Shot(ui->Glyph()).pixelColor(0, 0), ui->ForegroundColor()) << "colour " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Theme, CellContrastTest, testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Dark" : "Light"); });

class DialogTitleTest : public FormTest {};

// Qt's own dialog titles itself; the desktop's (GTK's) takes the title
// it is given, and had none.
TEST_F(DialogTitleTest, BothDialogsHaveTheirTitles)
{
    QStringList titles;
    for (TFileDialog* dialog : {ui->OpenDi(), ui->SaveDi()}) {
        QTimer::singleShot(50, [&titles] {
            if (auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                titles.append(shown->windowTitle());
                shown->reject();
            }
        });
        EXPECT_FALSE(dialog->Execute());
    }
    EXPECT_EQ(titles, QStringList({"Open", "Save As"}));
}

} // namespace
