// SPDX-License-Identifier: MIT
// What a screen reader gets of the window, read through Qt's accessibility
// interfaces as the AT-SPI bridge reads them.
#include "FormFixture.h"

#include <QAccessible>

using namespace tessorin;

namespace {

// Checks the role, name, description, state and place that the window's widgets and the grid's
// cells report, against literal text and against the glyph model. This lookup turns a widget into
// its accessible interface, and the tests go through it before they read anything. The
// table-driven test covers the named controls, the plain form tests cover texts that follow an
// edit or the pointer, and the grid tests need an active window and cover the cells. Edits come in
// by mouse, key, tag or accessible action, so a reading taken afterwards shows whether the
// interface follows the model.
QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// One row of the table: the object name the control is looked up by, then the role and the name it
// must report.
struct Expected {
    const char* control;
    QAccessible::Role role;
    const char* name;
};

// googletest finds this by the type's namespace, so it has to stay beside Expected; a failure then
// names the control instead of dumping bytes.
void PrintTo(const Expected& e, std::ostream* os) { *os << e.control; }

// FormTest is already a googletest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class AccessibleTest : public FormTest, public testing::WithParamInterface<Expected> {};

TEST_P(AccessibleTest, HasItsRoleAndName)
{
    auto* control = form->findChild<QWidget*>(GetParam().control);
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* a = Of(control);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), GetParam().role);
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(GetParam().name));
    // Reached from the window, as a screen reader walks the tree.
    QAccessibleInterface* up = a;
    // The climb ends at the form or, if a parent link is missing on the way, at null, which the
    // check after it reports.
    while (up && up->object() != form.get())
        up = up->parent();
    EXPECT_NE(up, nullptr);
}

// The control's name becomes the test's name, so a second row for the same control would clash.
INSTANTIATE_TEST_SUITE_P(
    Window, AccessibleTest,
    testing::Values(Expected{"R_Bar", QAccessible::Slider, "Red"}, Expected{"G_Bar", QAccessible::Slider, "Green"},
                    Expected{"B_Bar", QAccessible::Slider, "Blue"},
                    Expected{"Sup", QAccessible::Button, "Shift up"},
                    Expected{"Sdown", QAccessible::Button, "Shift down"},
                    Expected{"Sleft", QAccessible::Button, "Shift left"},
                    Expected{"Sright", QAccessible::Button, "Shift right"},
                    Expected{"Clear0", QAccessible::Button, "Clear"}, Expected{"Clear1", QAccessible::Button, "Fill"},
                    Expected{"Invert", QAccessible::Button, "Invert"}, Expected{"Load", QAccessible::Button, "Load"},
                    Expected{"GlyphCode", QAccessible::EditableText, "Glyph tag"},
                    Expected{"Glyph", QAccessible::Graphic, "Glyph"},
                    Expected{"ColEG", QAccessible::Graphic, "Foreground colour"},
                    Expected{"Zoom", QAccessible::Table, "Zoom"}),
    [](const auto& info) { return std::string(info.param.control); });

TEST_F(FormTest, WindowIsAFrameWithItsTitle)
{
    QAccessibleInterface* window = Of(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Untitled \u2014 Tessorin");
    // The same interface is read again after the edit, so its name has to be fetched afresh to
    // gain the star.
    Click(ui->Invert());
    EXPECT_EQ(window->text(QAccessible::Name), "Untitled* \u2014 Tessorin");
}

TEST_F(FormTest, ColourAndGlyphCanBeHeard)
{
    EXPECT_EQ(Of(ui->ColEG())->text(QAccessible::Description), "red 0, green 0, blue 0, #000000");
    EXPECT_EQ(Of(ui->Glyph())->text(QAccessible::Description), "0 of 324 pixels set");
    ui->R_Bar()->setValue(3);
    // Level 3 is told as FF here and level 1 as 55 further down: 85 for each level, 3 * 85 = 255.
    EXPECT_EQ(Of(ui->ColEG())->text(QAccessible::Description), "red 3, green 0, blue 0, #FF0000");
    EXPECT_EQ(Of(ui->R_Bar())->valueInterface()->currentValue().toInt(), 3);
    // One character for the colour and 54 for the pixels: 324 pixels / 54 is 6 to a character.
    Decode("J" + std::string(54, '.'));
    EXPECT_EQ(Of(ui->ColEG())->text(QAccessible::Description), "red 1, green 1, blue 1, #555555");
    Click(ui->Clear1());
    EXPECT_EQ(Of(ui->Glyph())->text(QAccessible::Description), "324 of 324 pixels set");
    // With 12-pixel cells, (30, 6) is column 30 / 12 = 2, row 0; the right button clears that one
    // pixel of the full glyph, leaving 323.
    QTest::mouseClick(ui->Zoom(), Qt::RightButton, {}, QPoint(30, 6));
    EXPECT_EQ(Of(ui->Glyph())->text(QAccessible::Description), "323 of 324 pixels set");
}

TEST_F(FormTest, ZoomTellsTheCellUnderThePointer)
{
    // The grid's keys come after the count, not in its place.
    const QString keys = ". " + ui->Zoom()->toolTip();
    EXPECT_TRUE(keys.contains("arrows move")) << keys.toStdString();
    // Counted from 0, x 40 / 12 is column 3 and y 100 / 12 is row 8; the text counts from 1, so
    // row 9, column 4.
    SendMouse(ui->Zoom(), QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPointF(40, 100));
    EXPECT_EQ(Of(ui->Zoom())->text(QAccessible::Description), "0 of 324 pixels set; pointer on row 9, column 4" + keys);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(ui->Zoom(), &leave);
    EXPECT_EQ(Of(ui->Zoom())->text(QAccessible::Description), "0 of 324 pixels set" + keys);
    // Moving over the grid with no button held must not paint.
    EXPECT_EQ(form->Model(), GlyphModel{});
}

// What the AT-SPI bridge reads of the grid; the events it is sent are for
// the AT-SPI test, since offscreen no screen reader listens.
class GridAccessTest : public FormTest {
protected:
    void SetUp() override
    {
        // The base goes first, since the form has to exist before it can be activated. An
        // assertion that fails in SetUp keeps the test body from running, so no grid test goes on
        // without the active window that focus and shortcuts need.
        FormTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};

TEST_F(GridAccessTest, TheGridIsATableOfCells)
{
    QAccessibleInterface* grid = Of(ui->Zoom());
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 18);
    EXPECT_EQ(table->columnCount(), 18);
    EXPECT_EQ(grid->childCount(), 324);
    // cellAt takes the row first, then the column, both from 0, while the cell's name counts from
    // 1. Children are numbered row by row: 7 * 18 + 4 = 130.
    QAccessibleInterface* cell = table->cellAt(7, 4);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::CheckBox);
    EXPECT_EQ(cell->text(QAccessible::Name), "row 8, column 5");
    EXPECT_EQ(grid->indexOfChild(cell), 7 * 18 + 4);
    EXPECT_EQ(cell->parent(), grid);
    EXPECT_FALSE(cell->state().checked);
    // childAt wants screen coordinates, x before y, so the column gives x: (53, 89) in the grid
    // lies inside the cell at row 7, column 4.
    EXPECT_EQ(Of(ui->Zoom())->childAt(ui->Zoom()->mapToGlobal(QPoint(4 * 12 + 5, 7 * 12 + 5)).x(),
                                      ui->Zoom()->mapToGlobal(QPoint(4 * 12 + 5, 7 * 12 + 5)).y()),
              cell);
    // Out of range, the nearest cell: Qt's bridge reads whatever comes back.
    const std::pair<QPoint, QString> outside[] = {{{18, 18}, "row 18, column 18"}, {{0, -1}, "row 1, column 1"},
                                                  {{18, -1}, "row 18, column 1"}, {{-2, 20}, "row 1, column 18"}};
    // Here a point's x is the row and its y the column. Each is clamped by itself: (18, -1) gives
    // row 18, column 1 as named.
    for (const auto& [at, name] : outside) {
        QAccessibleInterface* nearest = table->cellAt(at.x(), at.y());
        ASSERT_NE(nearest, nullptr) << at.x() << ", " << at.y();
        EXPECT_EQ(nearest->text(QAccessible::Name), name);
    }
}

// A cell's place on screen, for a magnifier or a focus highlight, is where
// that cell is painted, off the diagonal too, and at another cell size.
TEST_F(GridAccessTest, ACellIsWhereItIsPainted)
{
    // Column first, then row, the other way round from the table's calls. No cell has the two
    // equal, so a swap shows: (3, 11) is child 11 * 18 + 3 = 201, swapped it would be 65.
    const QPoint cells[] = {{3, 11}, {15, 2}, {0, 17}, {17, 0}};
    // The plain size has to come first, as the zoom step is not taken back within the test.
    for (const bool zoomed : {false, true}) {
        if (zoomed)
            QTest::keySequence(form.get(), QKeySequence::ZoomIn);
        const int size = ui->Zoom()->CellSize();
        ASSERT_EQ(size, zoomed ? 16 : 12);
        for (const QPoint cell : cells) {
            // Ctrl+Delete is the Clear command; it empties the glyph so that the click leaves
            // exactly one pixel set.
            QTest::keyClick(form.get(), Qt::Key_Delete, Qt::ControlModifier);
            QTest::mouseClick(ui->Zoom(), Qt::LeftButton, {}, cell * size + QPoint(size / 2, size / 2));
            ASSERT_EQ(form->Model().SetCount(), 1);
            const QRect place = Of(ui->Zoom())->child(cell.y() * 18 + cell.x())->rect();
            EXPECT_EQ(place.size(), QSize(size, size));
            // Its inside, and nothing around it, has the set colour.
            const QImage shot = Shot(ui->Zoom());
            // The cell's rectangle is in screen coordinates, the picture's in the grid's own. Two
            // pixels are left off each side, so a 12-pixel cell is probed at its pixels 2 and 9.
            const QRect inside(ui->Zoom()->mapFromGlobal(place.topLeft()) + QPoint(2, 2), QSize(size - 4, size - 4));
            EXPECT_EQ(shot.pixelColor(inside.topLeft()), ui->ForegroundColor()) << cell.x() << "," << cell.y();
            EXPECT_EQ(shot.pixelColor(inside.bottomRight()), ui->ForegroundColor()) << cell.x() << "," << cell.y();
            int painted = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    painted += shot.pixelColor(x, y) == ui->ForegroundColor();
            // The whole picture is counted, 100 pixels at size 12 and 196 at 16. This holds only
            // while nothing else in the grid is drawn in the foreground colour.
            EXPECT_EQ(painted, (size - 2) * (size - 2)) << "one cell's inside";
        }
    }
}

// Its actions paint, as one step each; a change of state is told.
TEST_F(GridAccessTest, ACellsActionsPaintIt)
{
    QAccessibleInterface* cell = Of(ui->Zoom())->tableInterface()->cellAt(7, 4);
    QAccessibleActionInterface* actions = cell->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList({QAccessibleActionInterface::toggleAction(), "Set", "Clear"}));
    GlyphModel expected;
    actions->doAction("Set");
    // The model takes the column first, so (4, 7) is the table's cell (7, 4).
    expected.SetBit(4, 7, true);
    EXPECT_EQ(Code().toStdString(), MakeCode(expected));
    EXPECT_TRUE(cell->state().checked);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(cell->state().checked);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    actions->doAction("Clear");
    EXPECT_EQ(Code().toStdString(), MakeCode(GlyphModel{}));
    // One undo takes back only the Clear and brings the set pixel back; had the actions been
    // joined into one step, the glyph would be empty here.
    QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Code().toStdString(), MakeCode(expected));
}

// Each cell tells its own state and acts on itself, wherever the cursor is.
TEST_F(GridAccessTest, TwoCellsEachTheirOwn)
{
    QAccessibleTableInterface* table = Of(ui->Zoom())->tableInterface();
    // Both interfaces are held at once, so one object reused for whichever cell was asked for last
    // would fail the checks that follow.
    QAccessibleInterface* a = table->cellAt(7, 4);
    QAccessibleInterface* b = table->cellAt(2, 9);
    a->actionInterface()->doAction("Set");
    EXPECT_TRUE(a->state().checked);
    EXPECT_FALSE(b->state().checked);
    b->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(form->Model().Pixel(4, 7));
    EXPECT_TRUE(form->Model().Pixel(9, 2));
    a->actionInterface()->doAction("Clear");
    EXPECT_FALSE(a->state().checked);
    EXPECT_TRUE(b->state().checked);
    GlyphModel expected;
    // Only the second cell is left: row 2, column 9, given to the model as (9, 2).
    expected.SetBit(9, 2, true);
    EXPECT_EQ(Code().toStdString(), MakeCode(expected));
}

// The cursor is where the focus is, cell by cell.
TEST_F(GridAccessTest, TheCursorMovesTheFocus)
{
    // Focus starts on the blue bar because the grid is the next stop in the tab order.
    ui->B_Bar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui->B_Bar(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ui->Zoom());
    EXPECT_EQ(Of(ui->Zoom())->focusChild()->text(QAccessible::Name), "row 1, column 1");
    QTest::keyClick(ui->Zoom(), Qt::Key_Right);
    QTest::keyClick(ui->Zoom(), Qt::Key_Down);
    // Asked for anew after the keys, since the focused child is now another cell.
    QAccessibleInterface* focused = Of(ui->Zoom())->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), "row 2, column 2");
    EXPECT_TRUE(focused->state().focused);
}

} // namespace
