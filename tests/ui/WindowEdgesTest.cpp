// SPDX-License-Identifier: MIT
// What a user meets around the window's edges: captions that fit, one focus
// look at a time, keys on buttons, mouse routing, boxes that belong to it.
#include "Bounds.h"
#include "FormFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace tessorin;

namespace {

// The rectangle a control's caption takes up inside it.
QRect CaptionRect(const QWidget* control)
{
    // The result is in the control's own coordinates, so the caller can compare it directly with
    // rect().
    const QFontMetrics metrics(control->font());
    // boundingRect() measures from the baseline, which puts the top of the text at a negative y;
    // adding the ascent moves the baseline down to where a label's first line has it.
    if (auto* label = qobject_cast<const QLabel*>(control))
        return metrics.boundingRect(label->text()).translated(0, metrics.ascent());
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return {6, 0, metrics.horizontalAdvance(group->title()) + 4, metrics.height()};
    if (auto* button = qobject_cast<const QPushButton*>(control)) {
        QRect text = metrics.boundingRect(button->text());
        text.moveCenter(control->rect().center());
        return text;
    }
    // A null rectangle stands for a control without a caption of these kinds, and the caller skips
    // the fit check for it.
    return {};
}

TEST_F(FormTest, CaptionsFitAndNothingOverlaps)
{
    for (QWidget* control : ui->Controls()->findChildren<QWidget*>()) {
        const QRect caption = CaptionRect(control);
        if (!caption.isNull()) {
            EXPECT_TRUE(control->rect().contains(caption))
                << control->objectName().toStdString() << ": caption " << caption.width() << "x" << caption.height()
                << " in " << control->width() << "x" << control->height();
        }
        // Only direct children are compared, because geometry() is relative to the parent:
        // rectangles from different parents share no origin, and a child naturally lies within its
        // parent.
        const QList<QWidget*> siblings = control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Starting j after i takes each pair once and never compares a control with itself.
        for (qsizetype i = 0; i < siblings.size(); ++i)
            for (qsizetype j = i + 1; j < siblings.size(); ++j)
                EXPECT_FALSE(siblings[i]->geometry().intersects(siblings[j]->geometry()))
                    << siblings[i]->objectName().toStdString() << " overlaps " << siblings[j]->objectName().toStdString();
    }
    // The labels keep the layout's own sizes.
    EXPECT_EQ(ui->Label1()->geometry(), QRect(8, 24, 20, 13));
    EXPECT_EQ(ui->Label2()->geometry(), QRect(8, 56, 29, 13));
    EXPECT_EQ(ui->Label3()->geometry(), QRect(8, 88, 21, 13));
}

// Reads the pixels the screen shows now and cuts out the control. Rendering the control with
// grab() would repaint it and hide a repaint that the focus change failed to trigger.
QImage OnScreen(QWidget* control)
{
    const QImage window = control->screen()->grabWindow(control->window()->winId()).toImage();
    return window.copy(QRect(control->mapTo(control->window(), QPoint()), control->size()));
}

TEST_F(FormTest, OnlyTheFocusedControlLooksFocused)
{
    // Keyboard focus is only effective in an active window, so the test waits for activation
    // before it sends Tab.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ui->Flip()->setFocus();
    QTest::keyClick(ui->Flip(), Qt::Key_Tab);  // round to the red slider
    ASSERT_TRUE(ui->R_Bar()->hasFocus());
    QTest::qWait(20);
    // This must hold for the last check to mean anything: if focus had no visible look here, the
    // two sliders would match at the end whatever happened.
    ASSERT_NE(OnScreen(ui->R_Bar()), OnScreen(ui->G_Bar())) << "the focused slider looks like the others";
    QTest::mouseClick(ui->Clear0(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), ui->Clear0());
    // What the window holds, as shown: a fresh grab would paint anew.
    QTest::qWait(20);
    EXPECT_EQ(OnScreen(ui->R_Bar()), OnScreen(ui->G_Bar())) << "the slider still looks focused";
}

// clicks says whether the key is expected to press the focused button.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool clicks;
};

// gtest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class ButtonKeyTest : public FormTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(ButtonKeyTest, ClicksTheFocusedButton)
{
    ui->Clear1()->setFocus();
    QTest::keyClick(ui->Clear1(), GetParam().key, GetParam().modifiers);
    // A click on Clear1 fills the glyph: one colour character '.', then 324 cells at six to a
    // character, which makes 54 times 'z'. Comparing the match with clicks also fails a key that
    // presses the button when it should not.
    EXPECT_EQ(Code() == QString(55, 'z').replace(0, 1, '.'), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeyTest,
                         testing::Values(KeyCase{"Space", Qt::Key_Space, {}, true},
                                         KeyCase{"Return", Qt::Key_Return, {}, true},
                                         KeyCase{"Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
                                         KeyCase{"ShiftReturn", Qt::Key_Return, Qt::ShiftModifier, false},
                                         KeyCase{"Letter", Qt::Key_A, {}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Looks for an exact colour match, so a single pixel of the highlight is enough and a blended
// shade does not count.
bool ShowsHighlight(const QImage& image, const QColor& highlight)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == highlight)
                return true;
    return false;
}

TEST_F(FormTest, CodeBoxShowsItsSelectionOnlyWithTheFocus)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Taken from the active group, the one a focused box in an active window paints its selection
    // with.
    const QColor highlight = QApplication::palette(ui->GlyphCode()).color(QPalette::Active, QPalette::Highlight);
    // Copy leaves the whole code selected without giving the box the focus, so the selection
    // exists while its highlight must not be painted.
    Click(ui->Copy());
    EXPECT_EQ(ui->GlyphCode()->selectedText(), QString(55, '.'));
    EXPECT_FALSE(ShowsHighlight(Shot(ui->GlyphCode()), highlight));
    ui->GlyphCode()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ui->GlyphCode()->selectedText(), QString(55, '.'));
    EXPECT_TRUE(ShowsHighlight(Shot(ui->GlyphCode()), highlight));
    // Moving the focus on must remove the highlight again, not merely leave it out at the start.
    ui->Clear0()->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(ShowsHighlight(Shot(ui->GlyphCode()), highlight));
}

// Through the window as the platform delivers it, so that Qt's own grab of
// the pressed control takes part.
class WindowMouseTest : public FormTest {
protected:
    // Events go to the window, so grid positions are converted to the form's coordinates; negative
    // values name points beside the grid.
    QPoint InZoom(int x, int y) const { return ui->Zoom()->mapTo(form.get(), QPoint(x, y)); }
    QWindow* Window() const { return form->windowHandle(); }
};

// Qt keeps sending moves to the control that took the press, here not the grid, yet cells (0, 0)
// and (1, 0) must still be cleared once the pointer is over them.
TEST_F(WindowMouseTest, RightDragFromBesideTheGridClearsOnceIn)
{
    Click(ui->Clear1());
    QTest::mousePress(Window(), Qt::RightButton, {}, InZoom(-4, 6));
    QTest::mouseMove(Window(), InZoom(6, 6));
    QTest::mouseMove(Window(), InZoom(18, 6));
    QTest::mouseRelease(Window(), Qt::RightButton, {}, InZoom(18, 6));
    EXPECT_FALSE(form->Model().Pixel(0, 0));
    EXPECT_FALSE(form->Model().Pixel(1, 0));
    EXPECT_TRUE(form->Model().Pixel(2, 0));
}

// Unlike a right drag, a left drag paints only if it was pressed on the grid, so the model must
// still equal an empty one.
TEST_F(WindowMouseTest, LeftDragFromBesideTheGridPaintsNothing)
{
    QTest::mousePress(Window(), Qt::LeftButton, {}, InZoom(-4, 6));
    QTest::mouseMove(Window(), InZoom(6, 6));
    QTest::mouseMove(Window(), InZoom(30, 30));
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, InZoom(30, 30));
    EXPECT_EQ(form->Model(), GlyphModel{});
}

// The drag clears nothing while outside, although -5 / 12 truncates to column 0, and starts
// clearing again at (18, 30), which is cell (1, 2).
TEST_F(WindowMouseTest, RightDragOutOfTheGridStopsAndResumes)
{
    Click(ui->Clear1());
    QTest::mousePress(Window(), Qt::RightButton, {}, InZoom(6, 6));
    QTest::mouseMove(Window(), InZoom(-5, 30));  // would be column 0, row 2
    QTest::mouseMove(Window(), InZoom(18, 30));
    QTest::mouseRelease(Window(), Qt::RightButton, {}, InZoom(18, 30));
    EXPECT_FALSE(form->Model().Pixel(0, 0));
    EXPECT_TRUE(form->Model().Pixel(0, 2));
    EXPECT_FALSE(form->Model().Pixel(1, 2));
}

TEST_F(FormTest, MessageBoxIsModalToTheWindowAndCentredOverIt)
{
    SetMessageHandler({});
    QWidget* parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    QPoint centre;
    // The timer is set before PasteTag because that call does not return while the box is open;
    // the lambda then runs inside the box's own event loop. Closing the box there is what lets the
    // test go on.
    QTimer::singleShot(0, form.get(), [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        parent = box->parentWidget();
        modality = box->windowModality();
        centre = box->geometry().center();
        box->close();
    });
    ui->PasteTag(std::string(55, '-'));
    EXPECT_EQ(parent, form.get());
    EXPECT_NE(modality, Qt::NonModal);
    // The box's centre may be off by a few pixels in total, which leaves room for rounding when
    // sizes are halved.
    EXPECT_LE((centre - form->geometry().center()).manhattanLength(), 4);
}

struct PlaceCase {
    const char* name;
    QSize size;
    QRect screen;
    QPoint expected;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class PlacementTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlacementTest, KeepsTheDesignedPlaceWhereTheWindowFits)
{
    // {338, 180} is the designed top left corner, passed with the window size and the usable
    // screen rectangle.
    EXPECT_EQ(PlaceWithin({338, 180}, GetParam().size, GetParam().screen), GetParam().expected);
}

// The window moves just far enough to fit. On the narrow screen x becomes 640 - 445 = 195; under
// the panel the usable area ends at 30 + 300 = 330, so y becomes 330 - 281 = 49. A window larger
// than the screen goes to the screen's top left corner, and on the second screen x rises from 338
// to its left edge, 1280.
INSTANTIATE_TEST_SUITE_P(
    Screens, PlacementTest,
    testing::Values(PlaceCase{"Fits", {445, 281}, {0, 0, 1280, 1024}, {338, 180}},
                    PlaceCase{"ScaledSevenTimes", {445, 281}, {0, 0, 182, 146}, {0, 0}},
                    PlaceCase{"NarrowScreen", {445, 281}, {0, 0, 640, 1024}, {195, 180}},
                    PlaceCase{"PanelOnTop", {445, 281}, {0, 30, 800, 300}, {338, 49}},
                    PlaceCase{"SecondScreen", {445, 281}, {1280, 0, 1024, 768}, {1280, 180}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
