// SPDX-License-Identifier: MIT
#include "FormFixture.h"
#include "GlyphArt.h"

#include <QScrollArea>
#include <QScrollBar>

#include <functional>
#include <vector>

using namespace tessorin;

namespace {

// Plays scripted mouse and key events on the 18 by 18 grid and compares the glyph model, and often
// the code box, with results worked out beforehand. The first tests run from tables: small helpers
// build the events, Send passes them to the grid in order, and an expected model is built from the
// listed cells. Further tests cover undo, refreshing and hovering at 12 pixels a cell. The last
// ones change the cell size or build their own form, and depend on the size of the screen they run
// on.
constexpr Qt::MouseButton L = Qt::LeftButton;
constexpr Qt::MouseButton R = Qt::RightButton;
constexpr Qt::MouseButton M = Qt::MiddleButton;
constexpr Qt::MouseButton None = Qt::NoButton;

// Positions are in grid pixels, 12 to a cell, and may lie outside the grid.
struct Step {
    QEvent::Type type;
    Qt::MouseButton button;  // the one pressed or released
    Qt::MouseButtons held;   // after the event, as Qt reports it
    int x, y;
};

// The pressed button is added to the held ones, because Qt counts it as down during its own press
// event.
Step Press(Qt::MouseButton b, int x, int y, Qt::MouseButtons alsoHeld = {}) { return {QEvent::MouseButtonPress, b, alsoHeld | b, x, y}; }
Step DoubleClick(Qt::MouseButton b, int x, int y) { return {QEvent::MouseButtonDblClick, b, b, x, y}; }
// The released button is left out of the held ones, because Qt no longer counts it as down during
// its release event.
Step Release(Qt::MouseButton b, int x, int y, Qt::MouseButtons stillHeld = {}) { return {QEvent::MouseButtonRelease, b, stillHeld, x, y}; }
// A move names no button of its own; what it does depends only on the buttons held.
Step Move(Qt::MouseButtons held, int x, int y) { return {QEvent::MouseMove, None, held, x, y}; }

void Send(QWidget* zoom, const Step& step)
{
    FormTest::SendMouse(zoom, step.type, step.button, step.held, QPointF(step.x, step.y));
}

// An empty changed list would mean that the steps must leave the grid as it was.
struct PaintCase {
    const char* name;
    bool startFilled;
    std::vector<Step> steps;
    std::vector<QPoint> changed;  // the cells that end up unlike the start
};

// gtest prints the case by its name, not its bytes.
void PrintTo(const PaintCase& c, std::ostream* os) { *os << c.name; }

class ZoomPaintTest : public FormTest, public testing::WithParamInterface<PaintCase> {};

TEST_P(ZoomPaintTest, ChangesOnlyTheReportedCells)
{
    // Filling comes before the copy below, so expected starts from the same state as the form.
    if (GetParam().startFilled)
        Click(ui->Clear1());
    GlyphModel expected = form->Model();
    // A changed cell is the opposite of the start: set on an empty grid, clear on a filled one.
    for (const QPoint& cell : GetParam().changed)
        expected.SetBit(cell.x(), cell.y(), !GetParam().startFilled);

    for (const Step& step : GetParam().steps)
        Send(ui->Zoom(), step);

    EXPECT_EQ(form->Model(), expected);
    // The model alone could be right while the box shows an old code, so both are compared.
    EXPECT_EQ(Code().toStdString(), MakeCode(expected));
}

// A cell is the pixel divided by 12, truncated towards zero: 11 gives 0, 12 gives 1, 215 gives 17.
// So a left drag still paints column 0 at x = -11 and leaves the grid only at -12, which gives -1.
// A right drag stops at the real edge, already at -1, and draws no line across the gap when it
// returns. The middle button clears on the press only. With left and right both held, left wins:
// in the last case the right press at (0, 0) clears nothing, and clearing begins once left is up.
INSTANTIATE_TEST_SUITE_P(
    Zoom, ZoomPaintTest,
    testing::Values(
        PaintCase{"LeftPressAtOrigin", false, {Press(L, 0, 0)}, {{0, 0}}},
        PaintCase{"LeftPressAtCellsEnd", false, {Press(L, 11, 11)}, {{0, 0}}},
        PaintCase{"LeftPressNextCell", false, {Press(L, 12, 0)}, {{1, 0}}},
        PaintCase{"LeftPressLastCell", false, {Press(L, 215, 215)}, {{17, 17}}},
        PaintCase{"RightPressClears", true, {Press(R, 30, 30)}, {{2, 2}}},
        PaintCase{"MiddlePressClears", true, {Press(M, 30, 30)}, {{2, 2}}},
        PaintCase{"DoubleClickActsAsPress", true,
                  {Press(R, 30, 30), Release(R, 30, 30), DoubleClick(R, 54, 30), Release(R, 54, 30)}, {{2, 2}, {4, 2}}},
        PaintCase{"LeftDragAlongARow", false,
                  {Press(L, 6, 6), Move(L, 18, 6), Move(L, 30, 6), Move(L, 42, 6), Release(L, 42, 6)},
                  {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        PaintCase{"FastDragPaintsTheCellsBetween", false, {Press(L, 6, 6), Move(L, 42, 6)},
                  {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        PaintCase{"LeftDragOutRight", false, {Press(L, 210, 6), Move(L, 216, 6), Move(L, 400, 6)}, {{17, 0}}},
        PaintCase{"LeftDragOutLeftTruncatesToColumnZero", false,
                  {Press(L, 30, 6), Move(L, -1, 6), Move(L, -11, 18), Move(L, -12, 30), Move(L, -100, 42)},
                  {{2, 0}, {1, 0}, {0, 0}, {0, 1}}},
        PaintCase{"LeftDragOutTop", false, {Press(L, 30, 30), Move(L, 30, -1), Move(L, 42, -11), Move(L, 54, -12)},
                  {{2, 2}, {2, 1}, {2, 0}, {3, 0}}},
        PaintCase{"LeftDragOutBottom", false, {Press(L, 30, 210), Move(L, 30, 216), Move(L, 42, 500)}, {{2, 17}}},
        PaintCase{"RightDragStopsAtTheEdgeAndResumes", true,
                  {Press(R, 30, 6), Move(R, -1, 6), Move(R, -5, 30), Move(R, 230, 30), Move(R, 6, 30), Release(R, 6, 30)},
                  {{2, 0}, {0, 2}}},
        PaintCase{"RightDragClearsInside", true, {Press(R, 6, 6), Move(R, 18, 18), Move(R, 30, 30)},
                  {{0, 0}, {1, 1}, {2, 2}}},
        PaintCase{"MiddleDragPaintsNothing", true, {Press(M, 6, 6), Move(M, 18, 6), Move(M, 30, 6)}, {{0, 0}}},
        PaintCase{"BothHeldSets", false, {Press(R, 6, 6), Press(L, 6, 6, R), Move(L | R, 18, 6)}, {{0, 0}, {1, 0}}},
        PaintCase{"LeftGoneRightStillHeldOutside", true,
                  {Press(L, 6, 6), Press(R, 6, 6, L), Release(L, 6, 6, R), Move(R, -5, 6), Move(R, 18, 6)},
                  {{1, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Cells worked out by hand for each line: along its longer side, the other
// coordinate rounded to the nearest cell (no case has a half). As runs:
// row, first and last column.
struct Span {
    int row, from, to;
};

// The button also decides the start: a left stroke begins on an empty grid, another button on a
// filled one.
struct StrokeCase {
    const char* name;
    Qt::MouseButton button;
    std::vector<QPoint> positions;  // pressed at the first, moved through the rest
    std::vector<Span> cells;
};

void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.name; }

class StrokeTest : public FormTest, public testing::WithParamInterface<StrokeCase> {};

// In the steep case the line runs from cell (0, 0) to (2, 17), so the column is 2 * row / 17,
// rounded: row 4 gives 0.47 and stays in column 0, row 5 gives 0.59 and moves to column 1, row 13
// gives 1.53 and moves to column 2. A left stroke follows its line outside the grid too: the path
// by way of (90, -90) turns at cell (7, -7) and comes back in at column 11, not where it left.
TEST_P(StrokeTest, PaintsEveryCellOnTheLine)
{
    const bool set = GetParam().button == L;
    if (!set)
        Click(ui->Clear1());
    GlyphModel expected = form->Model();
    for (const Span& run : GetParam().cells)
        for (int x = run.from; x <= run.to; ++x)
            expected.SetBit(x, run.row, set);

    // A case needs at least one position, since the first and the last are read without a check.
    const std::vector<QPoint>& at = GetParam().positions;
    Send(ui->Zoom(), Press(GetParam().button, at[0].x(), at[0].y()));
    for (std::size_t i = 1; i < at.size(); ++i)
        Send(ui->Zoom(), Move(GetParam().button, at[i].x(), at[i].y()));
    Send(ui->Zoom(), Release(GetParam().button, at.back().x(), at.back().y()));

    EXPECT_EQ(ArtOf(form->Model()), ArtOf(expected));
    // The first undo takes back Invert and the second must take back the whole stroke, which
    // leaves the starting grid. A stroke recorded as several steps would still leave part of
    // itself after the second undo.
    Click(ui->Invert());
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Model(), set ? GlyphModel{} : [] { GlyphModel g; g.Fill(); return g; }()) << "one undo step";
}

// Cell centres: 6 + 12 * n.
INSTANTIATE_TEST_SUITE_P(
    Zoom, StrokeTest,
    testing::Values(
        StrokeCase{"Horizontal", L, {{6, 102}, {210, 102}}, {{8, 0, 17}}},
        StrokeCase{"Vertical", L, {{42, 6}, {42, 210}},
                   [] {
                       // x = 42 lies in column 3, so each of the 18 rows has a run of that one
                       // cell.
                       std::vector<Span> runs;
                       for (int y = 0; y < 18; ++y)
                           runs.push_back({y, 3, 3});
                       return runs;
                   }()},
        StrokeCase{"Steep", L, {{6, 6}, {30, 210}},
                   {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 1, 1}, {6, 1, 1}, {7, 1, 1}, {8, 1, 1},
                    {9, 1, 1}, {10, 1, 1}, {11, 1, 1}, {12, 1, 1}, {13, 2, 2}, {14, 2, 2}, {15, 2, 2}, {16, 2, 2},
                    {17, 2, 2}}},
        StrokeCase{"Shallow", L, {{6, 6}, {210, 42}}, {{0, 0, 2}, {1, 3, 8}, {2, 9, 14}, {3, 15, 17}}},
        StrokeCase{"BackwardsAndUp", L, {{210, 42}, {6, 6}}, {{0, 0, 2}, {1, 3, 8}, {2, 9, 14}, {3, 15, 17}}},
        StrokeCase{"LeavingAndReenteringAtTheTop", L, {{30, 30}, {90, -90}, {150, 30}},
                   {{2, 2, 2}, {1, 3, 3}, {0, 3, 3}, {0, 11, 11}, {1, 11, 11}, {2, 12, 12}}},
        StrokeCase{"RightButtonClears", R, {{6, 6}, {210, 66}},
                   {{0, 0, 1}, {1, 2, 5}, {2, 6, 8}, {3, 9, 11}, {4, 12, 15}, {5, 16, 17}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A stroke whose button comes up far outside the window is over all the
// same: the next operation is a step of its own. By key too, where no
// click's own release could close the stroke for it.
TEST_F(FormTest, AStrokeReleasedOutsideTheWindowEnds)
{
    const std::function<void()> operations[] = {
        [&] { Click(ui->Invert()); },
        [&] { QTest::keyClick(ui->Zoom(), Qt::Key_I, Qt::ControlModifier); },
    };
    for (const auto& operation : operations) {
        // Empties the grid, so that the second round does not start with the cells painted in the
        // first.
        QTest::keyClick(form.get(), Qt::Key_Delete, Qt::ControlModifier);
        SendMouse(ui->Zoom(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {18, 18});
        SendMouse(ui->Zoom(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {30, 18});
        // The release must end the stroke without painting further cells, which the comparison
        // with painted below confirms.
        SendMouse(ui->Zoom(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {-900, -700});
        GlyphModel painted;
        painted.SetBit(1, 1, true);
        painted.SetBit(2, 1, true);
        ASSERT_EQ(form->Model(), painted);
        const QString stroke = Code();
        operation();
        // An operation that changed nothing would make the undo check below meaningless.
        ASSERT_NE(Code(), stroke);
        // One undo must lead back to the stroke's code. Had the stroke still been open, the
        // operation would have joined it and the undo would have removed both.
        QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        EXPECT_EQ(Code(), stroke) << "the operation alone is undone";
    }
}

TEST_F(FormTest, EveryPaintStepRefreshesTheCode)
{
    // After the colour character, each character holds six cells, row by row, so the top row's 18
    // cells are the second to fourth characters. The first two cells change only the second
    // character; the full row turns all three into 'z'.
    Send(ui->Zoom(), Press(L, 0, 0));
    EXPECT_EQ(Code(), "." "U.." + QString(51, '.'));
    Send(ui->Zoom(), Move(L, 12, 0));
    EXPECT_EQ(Code(), "." "k.." + QString(51, '.'));
    // The jump from cell 1 to cell 17 also tests that the cells between them reach the code.
    Send(ui->Zoom(), Move(L, 215, 0));
    EXPECT_EQ(Code(), "." "zzz" + QString(51, '.'));

    // A step that changes nothing still redraws.
    ui->GlyphCode()->setText("stale");
    Send(ui->Zoom(), Move(L, 0, 0));
    EXPECT_EQ(Code(), "." "zzz" + QString(51, '.'));
}

TEST_F(FormTest, HoveringDoesNotRedraw)
{
    // A refresh would overwrite this text, so its survival shows that none took place.
    ui->GlyphCode()->setText("stale");
    // Steps of 7 pixels are shorter than a cell, so the pointer visits every cell on the diagonal.
    for (int x = 0; x < 216; x += 7)
        Send(ui->Zoom(), Move(None, x, x));
    // Nor may a move with the middle button held, since that button acts on its press alone.
    Send(ui->Zoom(), Move(M, 20, 20));
    EXPECT_EQ(Code(), "stale");
    EXPECT_EQ(form->Model(), GlyphModel{});
}

TEST_F(FormTest, RealPressAndDragThroughQTest)
{
    // 100 / 12 = 8, so both coordinates fall in cell 8.
    QTest::mousePress(ui->Zoom(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseRelease(ui->Zoom(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(form->Model().Pixel(8, 8));
    QTest::mouseClick(ui->Zoom(), Qt::RightButton, {}, QPoint(100, 100));
    EXPECT_FALSE(form->Model().Pixel(8, 8));
}

} // namespace

namespace {

// Zoomed in step by step and back: the grid takes each cell size while the
// window still fits on its screen, the layout grows around it by 18 pixels
// for each pixel a cell grows, and a click lands in the cell under it. Run
// on a screen large enough for 48-pixel cells as well (ctest).
TEST_F(FormTest, ZoomKeysScaleTheLayoutAroundTheGrid)
{
    // These are the places at 12-pixel cells, taken before the first zoom; each later check is an
    // offset from them.
    const QRect load = ui->Load()->geometry(), code = ui->GlyphCode()->geometry(), zoomGroup = ui->ZoomGroup()->geometry();
    const QRect strip = ui->FcolGroup()->geometry(), preview = ui->Ggroup()->geometry();
    ASSERT_EQ(ui->Controls()->size(), QSize(445, 281));
    const QSize bar(0, ui->MenuBar()->height());
    ASSERT_EQ(form->size(), QSize(445, 281) + bar);
    const QSize room = form->screen()->availableGeometry().size();
    // What the window needs beyond its controls: the window manager's frame and the height of the
    // menu bar.
    const QSize frame = form->frameGeometry().size() - form->size() + bar;
    int shown = 12;
    // shown is the cell size the grid should have now. The second 48 checks that zooming in at the
    // largest size changes nothing.
    for (const int cell : {16, 20, 24, 32, 48, 48}) {
        QTest::keySequence(form.get(), QKeySequence::ZoomIn);
        // For 24-pixel cells this is 445 + 216 = 661 by 281 + 216 = 497, plus the frame.
        const QSize wanted = QSize(445, 281) + QSize(18, 18) * (cell - 12) + frame;
        // When a size does not fit, shown keeps the last one that did, and the key press must
        // leave the layout alone.
        if (wanted.width() <= room.width() && wanted.height() <= room.height())
            shown = cell;
        const int grown = 18 * (shown - 12);
        EXPECT_EQ(ui->Zoom()->size(), QSize(18 * shown, 18 * shown)) << cell;
        EXPECT_EQ(ui->Controls()->size(), QSize(445 + grown, 281 + grown)) << cell;
        // The minimum stays at the 12-pixel layout, so zooming in does not stop the user from
        // making the window smaller.
        EXPECT_EQ(form->minimumSize(), QSize(445, 281) + bar) << cell;
        // The group keeps its top left corner and grows to the right and downwards with the grid.
        EXPECT_EQ(ui->ZoomGroup()->geometry(), zoomGroup.adjusted(0, 0, grown, grown)) << cell;
        // Controls to the right of the grid move across by the growth and keep their size.
        for (const auto& [control, designed] : {std::pair{static_cast<QWidget*>(ui->Load()), load},
                                                std::pair{static_cast<QWidget*>(ui->FcolGroup()), strip},
                                                std::pair{static_cast<QWidget*>(ui->Ggroup()), preview}})
            EXPECT_EQ(control->geometry(), designed.translated(grown, 0)) << control->objectName().toStdString();
        // The box under the grid moves down and gets wider, but its height stays the same.
        EXPECT_EQ(ui->GlyphCode()->geometry(), code.adjusted(0, grown, grown, grown)) << cell;
    }
    // If no larger cell fitted, the checks below would only repeat the 12-pixel case, so the test
    // stops here.
    ASSERT_GT(shown, 12);
    RecordProperty("cell", shown);
    // The centre of cell (5, 7), and the last pixel of (17, 17).
    const int c = shown;
    // With 24-pixel cells the points are (132, 180) and (431, 431), which divide to cells (5, 7)
    // and (17, 17). A grid still dividing by 12 would pick others.
    for (const QPointF at : {QPointF(5 * c + c / 2, 7 * c + c / 2), QPointF(18 * c - 1, 18 * c - 1)}) {
        SendMouse(ui->Zoom(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
        SendMouse(ui->Zoom(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
    }
    GlyphModel expected;
    expected.SetBit(5, 7, true);
    expected.SetBit(17, 17, true);
    EXPECT_EQ(form->Model(), expected) << "at " << c << " pixels";
    // The cells are drawn at their size: the painted one all colour inside its line.
    const QImage shot = Shot(ui->Zoom());
    // Two pixels near opposite corners of the painted cell show that the colour fills the enlarged
    // cell; the centre of its right-hand neighbour must stay clear.
    EXPECT_EQ(shot.pixelColor(5 * c + 2, 7 * c + 2), ui->ForegroundColor());
    EXPECT_EQ(shot.pixelColor(6 * c - 3, 8 * c - 3), ui->ForegroundColor());
    EXPECT_EQ(shot.pixelColor(6 * c + c / 2, 7 * c + c / 2), ui->BackgroundColor());

    QTest::keySequence(form.get(), QKeySequence::ZoomOut);
    EXPECT_LT(ui->Zoom()->width(), 18 * c);
    // Ctrl+0 goes straight back to 12-pixel cells, whatever size was showing.
    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(ui->Controls()->size(), QSize(445, 281));
    EXPECT_EQ(ui->Load()->geometry(), load);
    EXPECT_EQ(ui->GlyphCode()->geometry(), code);
    EXPECT_EQ(form->Model(), expected) << "zoom is no change to the glyph";
}

} // namespace

namespace {

// A new window opens with 24-pixel cells where they fit its screen, room
// for a frame included, as on the 800 x 800 test screen and the large one.
TEST(ZoomStart, TakesTheLargestCellsThatFit)
{
    tessorin::TMainForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QSize room = form.screen()->availableGeometry().size();
    // Only these two screen sizes have a known answer; another gives 0 and stops the test with the
    // size in the message. At 800 wide, 32-pixel cells would need 445 + 360 = 805 pixels. The
    // large screen has room for them, yet 24 is expected there too, so a new window does not open
    // with larger cells than that.
    const int expected = room == QSize(800, 800) || room == QSize(1920, 1200) ? 24 : 0;
    ASSERT_NE(expected, 0) << "a screen of " << room.width() << " x " << room.height();
    const tessorin::WindowControls ui(form);
    EXPECT_EQ(ui.Zoom()->size(), QSize(18, 18) * expected);
    const int grown = 18 * (expected - 12);
    EXPECT_EQ(ui.Controls()->size(), QSize(445 + grown, 281 + grown));
    EXPECT_TRUE(room.width() >= form.width() && room.height() >= form.height());
}

} // namespace

namespace {

// On a screen too small even for 12-pixel cells (800 x 480 at scale 2), the
// window fits the screen, its controls scroll, and each one Tab reaches
// comes into view, in the tab order of the window as drawn.
TEST(SmallScreen, TheWindowFitsAndTabBringsEachControlIntoView)
{
    tessorin::TMainForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QSize room = form.screen()->availableGeometry().size();
    // On a larger screen nothing would need to scroll, so the test refuses to run there. At scale
    // 2 an 800 x 480 screen offers at most 400 x 240.
    ASSERT_TRUE(room.width() < 445 || room.height() < 281) << "a screen of " << room.width() << " x " << room.height();
    const tessorin::WindowControls ui(form);
    EXPECT_EQ(ui.Zoom()->size(), QSize(216, 216));
    EXPECT_TRUE(room.width() >= form.frameGeometry().width() && room.height() >= form.frameGeometry().height())
        << form.frameGeometry().width() << " x " << form.frameGeometry().height();
    auto* scroller = form.findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    // The controls keep their full size inside the scroll area instead of being squeezed to fit.
    EXPECT_EQ(scroller->widget()->size(), QSize(445, 281));
    // The layout as drawn, inside the scrolled area.
    EXPECT_EQ(ui.Paste()->geometry(), QRect(384, 224, 57, 25));
    EXPECT_EQ(ui.GlyphCode()->geometry(), QRect(8, 256, 433, 21));

    const QList<QWidget*> order{ui.R_Bar(),  ui.G_Bar(),     ui.B_Bar(), ui.Zoom(),  ui.Clear0(), ui.Clear1(),
                                ui.Load(),   ui.Save(),      ui.GlyphCode(), ui.Copy(), ui.Paste(), ui.Sup(),
                                ui.Sright(), ui.Sdown(),     ui.Sleft(), ui.Invert(), ui.Mirror(), ui.Flip()};
    // The focused control at opening must be in the list, or indexOf below would return -1 and
    // shift every expectation.
    ASSERT_TRUE(std::find(order.begin(), order.end(), QApplication::focusWidget()) != order.end());
    QWidget* start = QApplication::focusWidget();
    const QRect view = scroller->viewport()->rect();
    bool scrolled = false;
    // One Tab for each control: after i + 1 presses the focus is that many places past the start,
    // wrapping at the end, so the last press returns to the start.
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        const qsizetype at = order.indexOf(start);
        EXPECT_EQ(focused, order[(at + i + 1) % order.size()]) << focused->objectName().toStdString();
        // Mapped to the viewport, so a control scrolled out of sight gets a position below zero or
        // past the view's end.
        const QRect shown(focused->mapTo(scroller->viewport(), QPoint(0, 0)), focused->size());
        // Seen whole along each side the view can hold; a wider one fills it.
        const auto seen = [](int start, int length, int viewLength) {
            // A 433-pixel box in a 380-pixel view passes with its start anywhere from -53 to 0,
            // where it covers the view from edge to edge.
            return length <= viewLength ? start >= 0 && start + length <= viewLength
                                        : start <= 0 && start + length >= viewLength;
        };
        EXPECT_TRUE(seen(shown.x(), shown.width(), view.width()) && seen(shown.y(), shown.height(), view.height()))
            << focused->objectName().toStdString() << " at " << shown.x() << ", " << shown.y() << " in "
            << view.width() << " x " << view.height();
        // Stays true once either bar has left zero, even if a later control scrolls back.
        scrolled = scrolled || scroller->horizontalScrollBar()->value() || scroller->verticalScrollBar()->value();
    }
    // Without any scrolling, the checks in the loop would not show that Tab brings hidden controls
    // into view.
    EXPECT_TRUE(scrolled) << "some control lies beyond the view";
    // The window is no smaller than the screen lets it be, nor larger.
    EXPECT_EQ(form.minimumSize(), form.size());
}

} // namespace
