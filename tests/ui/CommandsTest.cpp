// SPDX-License-Identifier: MIT
// The window's commands: one action each, in the menus and on the buttons,
// with its keys and a state that tells the truth; the layout that grows
// with the window; and the model as what goes out.
#include "FormFixture.h"

#include "Version.h"

#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>

using namespace tessorin;

namespace {

QList<QKeySequence> Standard(QKeySequence::StandardKey key, QList<QKeySequence> more = {})
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    for (const QKeySequence& k : more)
        if (!keys.contains(k))
            keys.append(k);
    return keys;
}

QKeySequence Key(QKeyCombination combination) { return QKeySequence(combination); }

// Qt's keys for a standard command, known only once the application is up,
// then our own.
struct Keys {
    std::optional<QKeySequence::StandardKey> standard = std::nullopt;
    QList<QKeySequence> own = {};
    QList<QKeySequence> All() const { return standard ? Standard(*standard, own) : own; }
};

struct CommandCase {
    const char* action;
    const char* menu;
    const char* text;
    Keys keys;
    TButton* (WindowControls::*button)() const = nullptr;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.action; }

class CommandTest : public FormTest, public testing::WithParamInterface<CommandCase> {};

// In its menu, with its text and keys; its button, if any, triggers it and
// shows its hint, which names the key.
TEST_P(CommandTest, IsOneActionInItsMenuWithItsKeys)
{
    QAction* action = ui->Action(GetParam().action);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), GetParam().text);
    const QList<QKeySequence> keys = GetParam().keys.All();
    EXPECT_EQ(action->shortcuts(), keys);
    QStringList menus;
    for (QMenu* menu : ui->MenuBar()->findChildren<QMenu*>())
        if (menu->actions().contains(action))
            menus.append(menu->title());
    EXPECT_EQ(menus, QStringList{GetParam().menu});
    if (!keys.isEmpty()) {
        EXPECT_TRUE(action->toolTip().endsWith(" (" + keys.first().toString(QKeySequence::NativeText) + ")"))
            << action->toolTip().toStdString();
    }
    if (!GetParam().button)
        return;
    TButton* button = ((*ui).*GetParam().button)();
    EXPECT_EQ(button->toolTip(), action->toolTip());
    QSignalSpy triggered(action, &QAction::triggered);
    action->setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    action->setEnabled(true);
    EXPECT_TRUE(button->isEnabled());
    if (button != ui->Load() && button != ui->Save()) {
        Click(button);
        EXPECT_EQ(triggered.count(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Window, CommandTest,
    testing::Values(
        CommandCase{"actionOpen", "&File", "&Open…", Keys{QKeySequence::Open}, &WindowControls::Load},
        CommandCase{"actionSave", "&File", "&Save", Keys{QKeySequence::Save}, &WindowControls::Save},
        CommandCase{"actionSaveAs", "&File", "Save &As…",
                    Keys{QKeySequence::SaveAs, {Key(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}}},
        CommandCase{"actionQuit", "&File", "&Quit", Keys{QKeySequence::Quit}},
        CommandCase{"actionUndo", "&Edit", "&Undo", Keys{QKeySequence::Undo}},
        CommandCase{"actionRedo", "&Edit", "&Redo", Keys{QKeySequence::Redo, {Key(Qt::CTRL | Qt::Key_Y)}}},
        CommandCase{"actionCopy", "&Edit", "&Copy", Keys{QKeySequence::Copy}, &WindowControls::Copy},
        CommandCase{"actionPaste", "&Edit", "&Paste", Keys{QKeySequence::Paste}, &WindowControls::Paste},
        CommandCase{"actionShiftUp", "&Glyph", "Shift &Up", Keys{{}, {Key(Qt::CTRL | Qt::SHIFT | Qt::Key_Up)}}, &WindowControls::Sup},
        CommandCase{"actionShiftDown", "&Glyph", "Shift &Down", Keys{{}, {Key(Qt::CTRL | Qt::SHIFT | Qt::Key_Down)}},
                    &WindowControls::Sdown},
        CommandCase{"actionShiftLeft", "&Glyph", "Shift &Left", Keys{{}, {Key(Qt::CTRL | Qt::SHIFT | Qt::Key_Left)}},
                    &WindowControls::Sleft},
        CommandCase{"actionShiftRight", "&Glyph", "Shift &Right", Keys{{}, {Key(Qt::CTRL | Qt::SHIFT | Qt::Key_Right)}},
                    &WindowControls::Sright},
        CommandCase{"actionInvert", "&Glyph", "I&nvert", Keys{{}, {Key(Qt::CTRL | Qt::Key_I)}}, &WindowControls::Invert},
        CommandCase{"actionMirror", "&Glyph", "&Mirror", Keys{{}, {Key(Qt::CTRL | Qt::Key_M)}}, &WindowControls::Mirror},
        CommandCase{"actionFlip", "&Glyph", "&Flip", Keys{{}, {Key(Qt::CTRL | Qt::SHIFT | Qt::Key_F)}}, &WindowControls::Flip},
        CommandCase{"actionRotateClockwise", "&Glyph", "Rotate Cloc&kwise", Keys{{}, {Key(Qt::CTRL | Qt::Key_R)}}},
        CommandCase{"actionRotateCounterClockwise", "&Glyph", "Rotate C&ounter-Clockwise",
                    Keys{{}, {Key(Qt::CTRL | Qt::SHIFT | Qt::Key_R)}}},
        CommandCase{"actionClear", "&Glyph", "&Clear", Keys{{}, {Key(Qt::CTRL | Qt::Key_Delete)}}, &WindowControls::Clear0},
        CommandCase{"actionFill", "&Glyph", "F&ill", Keys{{}, {Key(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)}},
                    &WindowControls::Clear1},
        CommandCase{"actionZoomIn", "&View", "Zoom &In", Keys{QKeySequence::ZoomIn}},
        CommandCase{"actionZoomOut", "&View", "Zoom &Out", Keys{QKeySequence::ZoomOut}},
        CommandCase{"actionActualSize", "&View", "&Actual Size", Keys{{}, {Key(Qt::CTRL | Qt::Key_0)}}},
        CommandCase{"actionAbout", "&Help", "&About Tessorin", Keys{}},
        CommandCase{"actionAboutQt", "&Help", "About &Qt", Keys{}}),
    [](const auto& info) { return std::string(info.param.action).substr(6); });

TEST_F(FormTest, TheMenusInOrder)
{
    QStringList titles;
    for (QAction* menu : ui->MenuBar()->actions())
        titles.append(menu->text());
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Glyph", "&View", "&Help"}));
}

// Undo and Redo are enabled only with a step to take, and name it.
TEST_F(FormTest, UndoAndRedoTellWhatTheyWouldDo)
{
    QAction* undo = ui->Action("actionUndo");
    QAction* redo = ui->Action("actionRedo");
    const auto state = [&] {
        return QStringList{undo->isEnabled() ? undo->text() : "-", redo->isEnabled() ? redo->text() : "-"};
    };
    EXPECT_EQ(state(), (QStringList{"-", "-"}));
    ui->PasteTag("k0" + std::string(53, '.'));  // one pixel near the top left
    EXPECT_EQ(state(), (QStringList{"&Undo Paste", "-"}));
    Click(ui->Invert());
    EXPECT_EQ(state(), (QStringList{"&Undo Invert", "-"}));
    QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(state(), (QStringList{"&Undo Mirror", "-"}));
    undo->trigger();
    EXPECT_EQ(state(), (QStringList{"&Undo Invert", "&Redo Mirror"}));
    undo->trigger();
    undo->trigger();
    EXPECT_EQ(state(), (QStringList{"-", "&Redo Paste"}));
    EXPECT_EQ(form->Model(), GlyphModel{});
    // Nothing changed is no step: a mirror of an empty glyph.
    Click(ui->Mirror());
    EXPECT_EQ(state(), (QStringList{"-", "&Redo Paste"}));
    // A stroke is its step once the button is up.
    QTest::mousePress(ui->Zoom(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(ui->Zoom(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(state(), (QStringList{"&Undo Paint", "-"}));
    ui->PasteTag("k" + std::string(54, '.'));
    EXPECT_EQ(state(), (QStringList{"&Undo Paste", "-"}));
}

TEST_F(FormTest, AboutTellsTheVersionTheLicenceAndTheManual)
{
    QString shown;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    ui->Action("actionAbout")->trigger();
    EXPECT_TRUE(shown.contains(TESSORIN_VERSION)) << shown.toStdString();
    EXPECT_TRUE(shown.contains("MIT")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("man tessorin")) << shown.toStdString();
}

struct RoomCase {
    QSize room;  // under the menu bar
    int cell;
};

class RoomTest : public FormTest, public testing::WithParamInterface<RoomCase> {};

// Resized, the grid takes the largest whole cells whose layout fits; the
// rest keeps its size, right of the grid and under it.
TEST_P(RoomTest, ThePicksTheCellSize)
{
    form->resize(GetParam().room + QSize(0, ui->MenuBar()->height()));
    const int cell = GetParam().cell, grown = 18 * (cell - 12);
    EXPECT_EQ(ui->Zoom()->CellSize(), cell);
    EXPECT_EQ(ui->Zoom()->geometry(), QRect(9, 16, 18 * cell, 18 * cell));
    EXPECT_EQ(ui->ZoomGroup()->geometry(), QRect(8, 8, 233 + grown, 241 + grown));
    EXPECT_EQ(ui->Load()->geometry(), QRect(320 + grown, 16, 57, 25));
    EXPECT_EQ(ui->Sdown()->geometry(), QRect(272 + grown, 80, 17, 17));
    EXPECT_EQ(ui->GlyphCode()->geometry(), QRect(8, 256 + grown, 433 + grown, 21));
    // A click lands in the cell under it.
    QTest::mouseClick(ui->Zoom(), Qt::LeftButton, {}, QPoint(17 * cell + cell / 2, 3 * cell));
    EXPECT_TRUE(form->Model().Pixel(17, 3));
    EXPECT_EQ(form->Model().SetCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Window, RoomTest,
                         testing::Values(RoomCase{{445, 281}, 12}, RoomCase{{445 + 72, 281 + 72}, 16},
                                         RoomCase{{661, 497}, 24}, RoomCase{{660, 497}, 23},
                                         RoomCase{{661, 496}, 23}, RoomCase{{661, 2000}, 24},
                                         RoomCase{{3000, 3000}, 48}, RoomCase{{500, 300}, 13}));

// From a size between the steps, the zoom keys go to the next step.
TEST_F(FormTest, ZoomKeysGoFromAnyCellToTheNextStep)
{
    form->resize(QSize(660, 497 + ui->MenuBar()->height()));
    ASSERT_EQ(ui->Zoom()->CellSize(), 23);
    QTest::keySequence(form.get(), QKeySequence::ZoomOut);
    EXPECT_EQ(ui->Zoom()->CellSize(), 20);
    EXPECT_EQ(ui->Controls()->size(), QSize(445 + 18 * 8, 281 + 18 * 8));
    QTest::keySequence(form.get(), QKeySequence::ZoomIn);
    EXPECT_EQ(ui->Zoom()->CellSize(), 24);
}

// What goes out is the model's tag, whatever the box shows: a part of it
// selected, or a text put there that is no tag.
TEST_F(FormTest, SaveAndCopyTakeTheModelNotTheBox)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.gly");
    AnswerDialogs([&](const TFileDialog&) { return std::optional<QString>(path); });
    Click(ui->Invert());
    const QString tag = QString::fromLatin1(MakeCode(form->Model()));
    for (const auto& shown : {std::function<void()>([&] { ui->GlyphCode()->setSelection(3, 10); }),
                              std::function<void()>([&] { ui->GlyphCode()->setText("kU..half a paste"); })}) {
        shown();
        Click(ui->Copy());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), tag);
        shown();
        ui->Action("actionSaveAs")->trigger();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), (tag + "\r\n").toLatin1());
    }
}

} // namespace
