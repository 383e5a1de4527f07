// SPDX-License-Identifier: MIT
#include "FormFixture.h"
#include "GlyphArt.h"
#include "ZoomGrid.h"

#include <QSignalSpy>

#include <functional>

using namespace tessorin;

namespace {

// Checks the main window from outside: what it draws, where its controls lie, and how buttons,
// sliders and tags act on one another. Most drawing tests feed in a tag with Decode, act on a
// control, then compare grabbed pixels and the tag shown with a glyph worked out in the test.
// ExpectGrid does the pixel comparison for the zoomed grid. The layout tests look controls up by
// object name and hold them to fixed numbers, so a change to the layout has to be made in these
// tables too.
const QColor Grey(0x80, 0x80, 0x80);

// Every cell of a zoom grab: its 10 x 10 centre in one colour and its
// one-pixel inner frame grey.
void ExpectGrid(const QImage& zoom, const std::function<QColor(int, int)>& colourOf)
{
    // 18 cells of 12 pixels make 216. A wrong size ends this helper but not the test that called
    // it.
    ASSERT_EQ(zoom.size(), QSize(216, 216));
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 18; ++x) {
            const QRect cell = CellRect(x, y);
            const QColor want = colourOf(x, y);
            EXPECT_EQ(zoom.pixelColor(cell.center()), want) << "cell " << x << "," << y;
            EXPECT_EQ(zoom.pixelColor(cell.left() + 1, cell.top() + 1), want);
            // QRect's right() and bottom() name the last pixel inside, so one less is the last
            // pixel of the centre: in a cell from 0 to 11, pixel 10.
            EXPECT_EQ(zoom.pixelColor(cell.right() - 1, cell.bottom() - 1), want);
            for (const QPoint& edge : {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight(),
                                       QPoint(cell.left(), cell.center().y()), QPoint(cell.center().x(), cell.top())})
                EXPECT_EQ(zoom.pixelColor(edge), Grey) << "frame of " << x << "," << y;
        }
    }
}

TEST_F(FormTest, StartsEmptyAndBlack)
{
    for (TTrackBar* bar : {ui->R_Bar(), ui->G_Bar(), ui->B_Bar()}) {
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 3);
    }
    // The colour inside, framed in the ticks' colour.
    const QImage swatch = Shot(ui->ColEG());
    EXPECT_EQ(swatch.pixelColor(1, 1), QColor(Qt::black));
    // The swatch is 17 by 105, so 15, 103 is the last pixel inside the frame, and the points below
    // with 16 or 104 lie on it.
    EXPECT_EQ(swatch.pixelColor(15, 103), QColor(Qt::black));
    for (const QPoint edge : {QPoint(0, 0), QPoint(16, 50), QPoint(8, 104)})
        EXPECT_EQ(swatch.pixel(edge), TickColour(form->palette()).rgb()) << edge.x() << "," << edge.y();

    const QColor face = ui->BackgroundColor();
    // The drawing colour starts as black, so on a black background set and empty cells would look
    // alike and the checks below would show nothing.
    EXPECT_NE(face, QColor(Qt::black));
    ExpectGrid(Shot(ui->Zoom()), [&](int, int) { return face; });
    const QImage preview = Shot(ui->Glyph());
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x)
            ASSERT_EQ(preview.pixelColor(x, y), face);
    // One character for the colour and 54 for the 18 x 18 = 324 pixels; a dot stands for colour 0
    // and for empty pixels.
    EXPECT_EQ(Code(), QString(55, '.'));
    EXPECT_TRUE(ui->GlyphCode()->isReadOnly());
    EXPECT_TRUE(messages.isEmpty());
}

// Where each pixel of the result comes from, written out independently of
// the model's own operations.
using Source = bool (*)(const GlyphModel& old, int x, int y);

// The source function answers for a pixel of the result which pixel of the old glyph it comes
// from, so it runs against the direction of the move.
struct ButtonCase {
    const char* name;
    TButton* (WindowControls::*button)() const;
    Source source;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class ButtonTest : public FormTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTest, RunsItsOperationAndRedraws)
{
    // Pixels in the corners and on the edges show whether a shift wraps round, and the lopsided
    // shape keeps mirror and flip apart.
    const GlyphModel start = GlyphFromArt({
        "##...............#",
        "#.................",
        "..........#.......",
    }, 22);  // a colour that needs no ring on the grid
    Decode(MakeCode(start));

    GlyphModel expected;
    // None of the nine operations may touch the colour, so it is carried over from the start
    // glyph.
    expected.SetColourIndex(start.ColourIndex());
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x)
            expected.SetBit(x, y, GetParam().source(start, x, y));

    Click((ui.get()->*GetParam().button)());
    EXPECT_EQ(Code().toStdString(), MakeCode(expected));
    const QColor fg = ui->ForegroundColor();
    const QColor bg = ui->BackgroundColor();
    ExpectGrid(Shot(ui->Zoom()), [&](int x, int y) { return expected.Pixel(x, y) ? fg : bg; });
}

// The shifts wrap. Up fills row 17 from (17 + 1) % 18 = 0. Down adds 17 instead of taking 1 away,
// because in C++ -1 % 18 is -1: row 0 reads (0 + 17) % 18 = 17, and row 1 reads 18 % 18 = 0.
INSTANTIATE_TEST_SUITE_P(
    Window, ButtonTest,
    testing::Values(ButtonCase{"Clear", &WindowControls::Clear0, [](const GlyphModel&, int, int) { return false; }},
                    ButtonCase{"Fill", &WindowControls::Clear1, [](const GlyphModel&, int, int) { return true; }},
                    ButtonCase{"Invert", &WindowControls::Invert, [](const GlyphModel& o, int x, int y) { return !o.Pixel(x, y); }},
                    ButtonCase{"Mirror", &WindowControls::Mirror, [](const GlyphModel& o, int x, int y) { return o.Pixel(17 - x, y); }},
                    ButtonCase{"Flip", &WindowControls::Flip, [](const GlyphModel& o, int x, int y) { return o.Pixel(x, 17 - y); }},
                    ButtonCase{"Up", &WindowControls::Sup, [](const GlyphModel& o, int x, int y) { return o.Pixel(x, (y + 1) % 18); }},
                    ButtonCase{"Down", &WindowControls::Sdown, [](const GlyphModel& o, int x, int y) { return o.Pixel(x, (y + 17) % 18); }},
                    ButtonCase{"Left", &WindowControls::Sleft, [](const GlyphModel& o, int x, int y) { return o.Pixel((x + 1) % 18, y); }},
                    ButtonCase{"Right", &WindowControls::Sright, [](const GlyphModel& o, int x, int y) { return o.Pixel((x + 17) % 18, y); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, ClearOnAnEmptyGlyphStillRedraws)
{
    // The text is changed behind the form's back. Clearing an empty glyph alters nothing in the
    // model, so the right tag returns only if the window redraws anyway.
    ui->GlyphCode()->setText("stale");
    Click(ui->Clear0());
    EXPECT_EQ(Code(), QString(55, '.'));
}

TEST_F(FormTest, RedSliderTurnsSwatchAndDrawingRed)
{
    const GlyphModel drawing = GlyphFromArt({"#.#", ".#.", "#.#"});
    Decode(MakeCode(drawing));
    const QString before = Code();

    ui->R_Bar()->setFocus();
    // Red starts at 0, because the decoded drawing has no colour set, and a key press moves it by
    // one level up to the maximum of 3.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(ui->R_Bar(), Qt::Key_Right);
    ASSERT_EQ(ui->R_Bar()->value(), 3);

    const QColor red(255, 0, 0);
    EXPECT_EQ(Shot(ui->ColEG()).pixelColor(8, 50), red);
    const QColor bg = ui->BackgroundColor();
    ExpectGrid(Shot(ui->Zoom()), [&](int x, int y) { return drawing.Pixel(x, y) ? red : bg; });
    const QImage preview = Shot(ui->Glyph());
    EXPECT_EQ(preview.pixelColor(0, 0), red);
    EXPECT_EQ(preview.pixelColor(1, 0), bg);

    // The colour sits in the first character alone, so the rest of the tag must come through a
    // colour change untouched.
    EXPECT_EQ(Code().mid(1), before.mid(1));
    EXPECT_EQ(Code().at(0), u'k');
}

TEST_F(FormTest, DecodedColourMovesEverySlider)
{
    Decode("J" + std::string(54, '.'));
    for (TTrackBar* bar : {ui->R_Bar(), ui->G_Bar(), ui->B_Bar()})
        EXPECT_EQ(bar->value(), 1);
    // Level 1 of 3 is a third of 255, which is 85.
    EXPECT_EQ(Shot(ui->ColEG()).pixelColor(8, 50), QColor(85, 85, 85));
    EXPECT_EQ(Code().at(0), u'J');

    Decode("z" + std::string(54, '.'));
    for (TTrackBar* bar : {ui->R_Bar(), ui->G_Bar(), ui->B_Bar()})
        EXPECT_EQ(bar->value(), 3);
    Decode(std::string(55, '.'));
    for (TTrackBar* bar : {ui->R_Bar(), ui->G_Bar(), ui->B_Bar()})
        EXPECT_EQ(bar->value(), 0);
}

TEST_F(FormTest, OnlyChangedLevelsMoveSliders)
{
    Decode("J" + std::string(54, '.'));
    // The spies are set up after the first Decode, so the moves from 0 to 1 are not counted.
    QSignalSpy red(ui->R_Bar(), &TTrackBar::valueChanged);
    QSignalSpy green(ui->G_Bar(), &TTrackBar::valueChanged);
    QSignalSpy blue(ui->B_Bar(), &TTrackBar::valueChanged);

    Decode("J" + std::string(53, '.') + "z");
    EXPECT_EQ(red.count() + green.count() + blue.count(), 0);

    // 22 is 1 * 16 + 1 * 4 + 2, one above the 21 of J, so red and green stay at 1 and blue goes
    // from 1 to 2.
    Decode("K" + std::string(54, '.'));  // 22: only blue differs
    EXPECT_EQ(red.count(), 0);
    EXPECT_EQ(green.count(), 0);
    ASSERT_EQ(blue.count(), 1);
    EXPECT_EQ(blue.at(0).at(0).toInt(), 2);
}

TEST_F(FormTest, BadTagShowsItsMessageAndChangesNothing)
{
    Decode("kU" + std::string(53, '.'));
    const QString before = Code();
    // The tag has the right length, 2 + 53 = 55, so it is the character that gets it refused. The
    // position in the message counts from one.
    ui->PasteTag("k-" + std::string(53, '.'));
    EXPECT_EQ(messages, QStringList{"ERROR: Illegal character at position 2"});
    EXPECT_EQ(Code(), before);
    EXPECT_EQ(ui->R_Bar()->value(), 3);
}

struct Placement {
    const char* name;
    QRect geometry;
};

class GeometryTest : public FormTest, public testing::WithParamInterface<Placement> {};

// At 12-pixel cells, the layout as drawn, counted from the top left of the
// area under the menu bar.
TEST_P(GeometryTest, IsTheDrawnLayoutUnderTheMenuBar)
{
    auto* control = form->findChild<QWidget*>(GetParam().name);
    ASSERT_NE(control, nullptr);
    // Qt counts geometry() from the parent's corner, so the numbers of a control inside a group
    // box are offsets within that box.
    EXPECT_EQ(control->geometry(), GetParam().geometry);
    QWidget* area = ui->Controls();
    ASSERT_TRUE(area->isAncestorOf(control));
    // bottom() is the last row of the menu bar, so one more is the first row free below it,
    // whatever height the style gives the bar.
    EXPECT_EQ(area->geometry(), QRect(0, ui->MenuBar()->geometry().bottom() + 1, 445, 281));
    EXPECT_GT(ui->MenuBar()->height(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Window, GeometryTest,
    testing::Values(
        Placement{"FcolGroup", {320, 48, 121, 129}},
        Placement{"R_Bar", {40, 24, 49, 25}},
        Placement{"G_Bar", {40, 56, 49, 25}},
        Placement{"B_Bar", {40, 88, 49, 25}},
        Placement{"ColEG", {96, 16, 17, 105}},
        Placement{"ZoomGroup", {8, 8, 233, 241}},
        Placement{"Zoom", {9, 16, 216, 216}},
        Placement{"Ggroup", {248, 8, 44, 41}},
        Placement{"Glyph", {13, 16, 18, 18}},
        Placement{"Load", {320, 16, 57, 25}},
        Placement{"Save", {384, 16, 57, 25}},
        Placement{"Sup", {272, 56, 17, 17}},
        Placement{"Sleft", {248, 72, 17, 17}},
        Placement{"Sright", {296, 72, 17, 17}},
        Placement{"Sdown", {272, 80, 17, 17}},
        Placement{"Invert", {248, 104, 65, 17}},
        Placement{"Mirror", {248, 128, 65, 17}},
        Placement{"Flip", {248, 152, 65, 17}},
        Placement{"Clear0", {320, 184, 57, 25}},
        Placement{"Clear1", {384, 184, 57, 25}},
        Placement{"Copy", {320, 224, 57, 25}},
        Placement{"Paste", {384, 224, 57, 25}},
        Placement{"GlyphCode", {8, 256, 433, 21}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, WindowAndCaptions)
{
    // windowTitle() returns the [*] as it was set; Qt shows an asterisk there while the window is
    // marked as modified.
    EXPECT_EQ(form->windowTitle(), "Untitled[*] \u2014 Tessorin");
    EXPECT_EQ(form->size(), QSize(445, 281 + ui->MenuBar()->height()));
    for (TLabel* label : {ui->Label1(), ui->Label2(), ui->Label3()}) {
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << label->text().toStdString();
        EXPECT_EQ(label->x(), 8);
    }
    EXPECT_EQ(ui->Label2()->text(), "Green");
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // In Qt an ampersand in a button's text marks an Alt key, so this says that no button
            // has one.
            EXPECT_FALSE(button->text().contains('&')) << button->text().toStdString();
        }
    }
    // The shift buttons show an arrow each, no caption: four different pictures.
    const QList<TButton*> shifts = {ui->Sup(), ui->Sleft(), ui->Sright(), ui->Sdown()};
    QList<QImage> pictures;
    for (TButton* button : shifts) {
        EXPECT_TRUE(button->text().isEmpty());
        pictures.append(button->grab().toImage());
    }
    // Compares each pair once, six in all. The buttons have the same size, so a match would mean
    // the same picture.
    for (int i = 0; i < pictures.size(); ++i)
        for (int j = i + 1; j < pictures.size(); ++j)
            EXPECT_FALSE(pictures[i] == pictures[j]) << i << " and " << j;
}

TEST_F(FormTest, TabOrderFollowsTheLayout)
{
    const std::vector<QWidget*> order = {ui->R_Bar(), ui->G_Bar(), ui->B_Bar(), ui->Zoom(), ui->Clear0(), ui->Clear1(),
                                         ui->Load(), ui->Save(), ui->GlyphCode(), ui->Copy(), ui->Paste(),
                                         ui->Sup(), ui->Sright(), ui->Sdown(), ui->Sleft(), ui->Invert(),
                                         ui->Mirror(), ui->Flip()};
    // Stops one short, as nothing is said about what follows Flip.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget* next = order[i]->nextInFocusChain();
        // The focus chain also holds widgets that cannot take the focus, and Tab passes over them.
        // The chain is a ring, so the walk ends at the latest back at the control it started from.
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        EXPECT_EQ(next, order[i + 1]) << "after " << i;
    }
}

} // namespace
