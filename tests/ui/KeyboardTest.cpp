// SPDX-License-Identifier: MIT
// Painting without a mouse: the zoom grid's cursor and keys, and a key for
// every whole-glyph operation wherever the focus is.
#include "FormFixture.h"
#include "GlyphArt.h"

using namespace tessorin;

namespace {

// Plays lists of keys, each a Qt key code with the modifiers sent along with it, into the form and
// compares cursor and glyph with the same change on a GlyphModel. Press clicks the keys one by
// one, while Hold keeps a modifier down across several arrows, which matters because such a run is
// undone as one step. The tests begin in an active window with the sample glyph decoded into it,
// and those that paint with keys first bring the focus to the grid by Tab.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier, Ctrl = Qt::ControlModifier;

// n must not be negative: the cast would turn it into a huge size.
std::vector<Key> Times(int n, Key key) { return std::vector<Key>(static_cast<std::size_t>(n), key); }

// The first list is taken by value and extended, so calls can be nested to build longer sequences
// and the caller's own list stays as it is.
std::vector<Key> Then(std::vector<Key> a, const std::vector<Key>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The keys count from cell (0, 0), where the cursor stands when a case begins.
struct GridCase {
    const char* name;
    std::vector<Key> keys;
    QPoint cursor;                               // where the cursor ends
    std::function<void(GlyphModel&)> expect;     // the same on the model
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

// For cases that only move the cursor: the glyph has to come out unchanged, so an arrow that
// painted would fail them.
void Keep(GlyphModel&) {}

class KeyboardTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        Decode(MakeCode(Sample()));
    }

    void Press(const std::vector<Key>& keys, QWidget* at)
    {
        for (const Key& k : keys)
            QTest::keyClick(at, k.key, k.modifiers);
    }

    // Arrows pressed while the modifier stays down, as a hand does it:
    // QTest's own clicks press and let go of the modifier each time.
    void Hold(Qt::Key modifier, Qt::KeyboardModifiers held, const std::vector<Key>& keys)
    {
        // sendEvent() delivers at once and does not take ownership, so the event can live on the
        // stack.
        const auto send = [this](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
            QKeyEvent event(type, key, modifiers);
            QApplication::sendEvent(ui->Zoom(), &event);
        };
        send(QEvent::KeyPress, modifier, held);
        for (const Key& k : keys) {
            send(QEvent::KeyPress, k.key, k.modifiers);
            send(QEvent::KeyRelease, k.key, k.modifiers);
        }
        // This release ends the run. The arrows sent before it belong to one step.
        send(QEvent::KeyRelease, modifier, Qt::NoModifier);
    }

    // Relies on the grid coming right after the blue slider in the tab order. Arriving by Tab also
    // makes the cursor show, which a click does not.
    void TabToGrid()
    {
        ui->B_Bar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ui->B_Bar(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), ui->Zoom());
    }
};

class GridKeyTest : public KeyboardTest, public testing::WithParamInterface<GridCase> {};

TEST_P(GridKeyTest, MovesAndPaintsAsTheModelDoes)
{
    TabToGrid();
    // Taken from the form before any key is pressed, so the model starts from the same glyph as
    // the grid.
    GlyphModel expected = form->Model();
    GetParam().expect(expected);
    Press(GetParam().keys, ui->Zoom());
    EXPECT_EQ(ui->Zoom()->CursorCell(), GetParam().cursor);
    EXPECT_EQ(form->Model(), expected);
    EXPECT_EQ(Code().toStdString(), MakeCode(expected));
}

// ArrowsStopAtTheEdges sends more arrows than the 18 cells need. Left from column 0 and then
// twenty times Right ends at 17 if the cursor stops at the edge, but would end at 1 if it wrapped
// round.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, GridKeyTest,
    testing::Values(
        GridCase{"ArrowsStopAtTheEdges", Then({{Qt::Key_Left}, {Qt::Key_Up}}, Then(Times(20, {Qt::Key_Right}), Times(20, {Qt::Key_Down}))),
                 {17, 17}, Keep},
        GridCase{"HomeAndEndAlongTheRow", Then(Then(Times(5, {Qt::Key_Right}), Times(3, {Qt::Key_Down})), {{Qt::Key_End}}),
                 {17, 3}, Keep},
        GridCase{"HomeGoesToTheRowStart", Then(Times(5, {Qt::Key_Right}), {{Qt::Key_Down}, {Qt::Key_Home}}), {0, 1}, Keep},
        GridCase{"CtrlEndAndCtrlHomeGoToTheCorners", {{Qt::Key_End, Ctrl}}, {17, 17}, Keep},
        GridCase{"CtrlHome", {{Qt::Key_End, Ctrl}, {Qt::Key_Left}, {Qt::Key_Home, Ctrl}}, {0, 0}, Keep},
        GridCase{"SpaceToggles", {{Qt::Key_Space}, {Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Space}}, {2, 0},
                 [](GlyphModel& g) {
                     g.SetBit(0, 0, !g.Pixel(0, 0));
                     g.SetBit(2, 0, !g.Pixel(2, 0));
                 }},
        GridCase{"ReturnAndEnterSet", {{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_Return}, {Qt::Key_Right}, {Qt::Key_Enter, Qt::KeypadModifier}},
                 {1, 1}, [](GlyphModel& g) { g.SetBit(0, 1, true), g.SetBit(1, 1, true); }},
        GridCase{"DeleteAndBackspaceClear", {{Qt::Key_Delete}, {Qt::Key_Down}, {Qt::Key_Backspace}}, {0, 1},
                 [](GlyphModel& g) { g.SetBit(0, 0, false), g.SetBit(0, 1, false); }},
        GridCase{"ShiftArrowsSetWhatTheyReach", Then({{Qt::Key_Left, Shift}}, Times(3, {Qt::Key_Down, Shift})), {0, 3},
                 [](GlyphModel& g) {
                     // Row 0 is included because the case begins with Shift+Left at the left edge:
                     // the cursor cannot move, yet the cell it stands on is set. Three times Down
                     // then reaches rows 1 to 3.
                     for (int y = 0; y <= 3; ++y)
                         g.SetBit(0, y, true);
                 }},
        GridCase{"CtrlArrowsClearWhatTheyReach", Times(4, {Qt::Key_Right, Ctrl}), {4, 0},
                 [](GlyphModel& g) {
                     // Starts at 1, since the cell the cursor leaves is not painted, only those it
                     // arrives at.
                     for (int x = 1; x <= 4; ++x)
                         g.SetBit(x, 0, false);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// From the first arrow until the modifier comes up.
TEST_F(KeyboardTest, AShiftRunIsOneStep)
{
    TabToGrid();
    const QString before = Code();
    Hold(Qt::Key_Shift, Shift, Times(5, {Qt::Key_Down, Shift}));
    Hold(Qt::Key_Control, Ctrl, Times(2, {Qt::Key_Up, Ctrl}));  // clears two of them again
    const QString after = Code();
    GlyphModel expected = Sample();
    // Five times Down sets rows 1 to 5 and leaves the cursor on row 5. Two times Up then clears
    // rows 4 and 3, so 1, 2 and 5 remain set.
    for (int y = 1; y <= 5; ++y)
        expected.SetBit(0, y, y < 3 || y == 5);
    ASSERT_EQ(after.toStdString(), MakeCode(expected));
    // Two runs, two undos. With a step for each arrow it could take up to seven to get back.
    QTest::keySequence(ui->Zoom(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QTest::keySequence(ui->Zoom(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Code(), before);
    QTest::keySequence(ui->Zoom(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    QTest::keySequence(ui->Zoom(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(Code(), after);
}

// A run ends when the focus leaves the grid, though the modifier is still
// down: the next run is a step of its own.
TEST_F(KeyboardTest, ARunEndsWhenTheFocusLeaves)
{
    TabToGrid();
    const auto send = [](QWidget* to, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(to, &event);
    };
    send(ui->Zoom(), QEvent::KeyPress, Qt::Key_Shift, Shift);
    for (int i = 0; i < 2; ++i) {
        send(ui->Zoom(), QEvent::KeyPress, Qt::Key_Down, Shift);
        send(ui->Zoom(), QEvent::KeyRelease, Qt::Key_Down, Shift);
    }
    ui->Clear0()->setFocus(Qt::MouseFocusReason);  // Shift still down
    ASSERT_EQ(QApplication::focusWidget(), ui->Clear0());
    // The release goes to the button, so the grid is never told that Shift came up; losing the
    // focus has to be enough to end the run.
    send(ui->Clear0(), QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    const QString afterFirst = Code();
    ui->Zoom()->setFocus(Qt::TabFocusReason);
    Hold(Qt::Key_Shift, Shift, Times(2, {Qt::Key_Right, Shift}));
    // Makes sure the second run painted something, or the undo below would have nothing of its own
    // to take back.
    ASSERT_NE(Code(), afterFirst);
    // Had the first run stayed open, this undo would remove both and go past afterFirst.
    QTest::keySequence(ui->Zoom(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Code(), afterFirst);
}

// Without the focus, and after a click, the grid is what it always was,
// pixel for pixel; from Tab, or after a key, the cursor shows.
TEST_F(KeyboardTest, TheCursorShowsOnlyForTheKeyboard)
{
    // The focus is put elsewhere first, so that the reference picture is taken without a cursor.
    ui->R_Bar()->setFocus();
    QApplication::processEvents();
    const QImage plain = Shot(ui->Zoom());
    // 100 / 12 gives cell 8 both ways. As the click alters no cell, a difference in the picture
    // could only come from the cursor.
    QTest::mouseClick(ui->Zoom(), Qt::RightButton, {}, QPoint(100, 100));  // clears (8, 8), which is clear
    ASSERT_EQ(QApplication::focusWidget(), ui->Zoom());
    EXPECT_EQ(ui->Zoom()->CursorCell(), QPoint(8, 8));
    EXPECT_FALSE(ui->Zoom()->CursorShown());
    EXPECT_EQ(Shot(ui->Zoom()), plain);
    QTest::keyClick(ui->Zoom(), Qt::Key_Left);
    EXPECT_TRUE(ui->Zoom()->CursorShown());
    const QImage marked = Shot(ui->Zoom());
    // The point (85, 97) lies just inside the top left corner of cell (7, 8), where the cursor has
    // moved. The next check covers the 84 pixel columns of cells 0 to 6, to the left of it.
    EXPECT_NE(marked.pixel(7 * 12 + 1, 8 * 12 + 1), plain.pixel(7 * 12 + 1, 8 * 12 + 1));
    EXPECT_EQ(marked.copy(0, 0, 12 * 7, 216), plain.copy(0, 0, 12 * 7, 216));  // elsewhere as it was

    QTest::keyClick(ui->Zoom(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), ui->Zoom());
    EXPECT_EQ(Shot(ui->Zoom()), plain);
    // Sent to whichever control Tab went to, so the test does not depend on which one follows the
    // grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(ui->Zoom()->CursorShown());
    EXPECT_EQ(ui->Zoom()->CursorCell(), QPoint(7, 8));  // kept while away
}

class OperationKeyTest : public KeyboardTest, public testing::WithParamInterface<const char*> {};

TEST_P(OperationKeyTest, EveryOperationHasItsKeyAnywhere)
{
    auto* focus = form->findChild<QWidget*>(GetParam());
    ASSERT_NE(focus, nullptr);
    focus->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), focus);
    // On the grid an arrow with Shift or Ctrl alone paints. With both held it has to shift the
    // whole glyph instead, even while the grid has the focus.
    const std::pair<QKeySequence, void (GlyphModel::*)()> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up), &GlyphModel::ShiftUp},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down), &GlyphModel::ShiftDown},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left), &GlyphModel::ShiftLeft},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right), &GlyphModel::ShiftRight},
        {QKeySequence(Qt::CTRL | Qt::Key_I), &GlyphModel::Invert},
        {QKeySequence(Qt::CTRL | Qt::Key_M), &GlyphModel::Mirror},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), &GlyphModel::Flip},
        {QKeySequence(Qt::CTRL | Qt::Key_Delete), &GlyphModel::Clear},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), &GlyphModel::Fill},
        {QKeySequence(Qt::CTRL | Qt::Key_R), &GlyphModel::RotateClockwise},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), &GlyphModel::RotateCounterClockwise},
    };
    // Carried through the loop, so each operation works on the result of the one before, in the
    // form and in the model alike.
    GlyphModel expected = form->Model();
    for (const auto& [key, operation] : keys) {
        // After Fill all cells are set and a rotation would leave no trace, so the sample is put
        // back before the rotations too. Form and model are reset together, or the comparison
        // would drift apart.
        if (operation == &GlyphModel::Clear || operation == &GlyphModel::RotateClockwise)
            Decode(MakeCode(expected = Sample()));  // something to clear
        QTest::keySequence(focus, key);
        (expected.*operation)();
        EXPECT_EQ(Code().toStdString(), MakeCode(expected)) << key.toString().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Keyboard, OperationKeyTest, testing::Values("R_Bar", "Invert", "Zoom", "GlyphCode"));

} // namespace
