// SPDX-License-Identifier: MIT
// Undo and redo of every kind of step through real events, and the question
// before unsaved work is closed.
#include "FormFixture.h"
#include "GlyphArt.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

using namespace tessorin;

namespace {

// Drives the real window with clicks, keys, drags and drops, and checks that undo, redo and the
// question on closing follow. SetUp pastes a start glyph over the empty one, so a test begins with
// one step in the history and with work that counts as unsaved. The table tests pair an action on
// the window with the same change on a plain model, and ExpectShows holds the window to that
// model. File dialogs take their answer from chosen, which must be set before the click that opens
// one; the question on closing takes its own from answer.
const QKeySequence CtrlZ(Qt::CTRL | Qt::Key_Z), CtrlY(Qt::CTRL | Qt::Key_Y),
    CtrlShiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);

// The levels matter to the tests below: red at 1 and green at 2 have room to move, while blue
// stands at 3, its top, so that a key press there must do nothing.
GlyphModel Start()
{
    GlyphModel glyph = Sample();
    glyph.SetColourIndex(ColourIndexOf(1, 2, 3));
    return glyph;
}

// Differs from Start in all three levels, 3, 0, 2 against 1, 2, 3, so a step that brought the
// pixels but not the colour would fail on the sliders too.
GlyphModel Other()
{
    GlyphModel glyph = GlyphFromArt({"#.#.#", ".#.#.", "#.#.#"});
    glyph.SetColourIndex(ColourIndexOf(3, 0, 2));
    return glyph;
}

QString TagOf(const GlyphModel& glyph) { return QString::fromStdString(MakeCode(glyph)); }

// The members are public because the lambdas in the step tables are not members of the fixture and
// still have to reach them.
class HistoryTest : public FormTest {
public:
    void SetUp() override
    {
        FormTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder, an active window or the start glyph.
        ASSERT_TRUE(dir.isValid());
        // Each dialog is answered once, as a person would.
        AnswerDialogs([this](const TFileDialog&) { return std::exchange(chosen, std::nullopt); });
        // Qt gives keyboard focus and runs shortcuts in the active window, so the key tests depend
        // on this wait.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // The start glyph comes as a paste: one step from the empty glyph.
        Paste(TagOf(Start()));
        ASSERT_EQ(Code(), TagOf(Start()));
    }

    void Paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        Click(ui->Paste());
    }

    QString WriteGlyphFile(const GlyphModel& glyph)
    {
        // One fixed name in the test's folder: a second call overwrites the file of the first.
        const QString path = dir.filePath("g.gly");
        // The file is closed, and so flushed, when this object goes out of scope, before the
        // caller hands the path to the window.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((MakeCode(glyph) + "\r\n").c_str());
        return path;
    }

    void Key(const QKeySequence& key, QWidget* at = nullptr)
    {
        // Without a target the key goes to whatever has the focus, which is how UndoKeyTest shows
        // that a shortcut works from there.
        QTest::keySequence(at ? at : QApplication::focusWidget(), key);
    }

    // What the window shows for the glyph, and its sliders.
    void ExpectShows(const GlyphModel& glyph)
    {
        // Tag, model, sliders and swatch are compared one by one, since an undo could restore the
        // glyph and leave one of the others behind.
        EXPECT_EQ(Code(), TagOf(glyph));
        EXPECT_EQ(form->Model(), glyph);
        const int index = glyph.ColourIndex();
        EXPECT_EQ(ui->R_Bar()->value(), LevelOf(index, Channel::Red));
        EXPECT_EQ(ui->G_Bar()->value(), LevelOf(index, Channel::Green));
        EXPECT_EQ(ui->B_Bar()->value(), LevelOf(index, Channel::Blue));
        // The swatch is 17 by 105 pixels, so 8, 52 is its centre, clear of the frame.
        EXPECT_EQ(ui->ColEG()->Picture().pixel(8, 52), ui->ForegroundColor().rgb());
    }

    // Drags a slider's thumb from its place to `levels` in turn.
    void DragThumb(TTrackBar* bar, std::initializer_list<int> levels)
    {
        // QSlider keeps its own initStyleOption protected, so the fields that place the handle are
        // filled in by hand.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        const auto centreAt = [&](int level) {
            option.sliderPosition = option.sliderValue = level;
            return bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar).center();
        };
        // The press must land on the handle where it now stands; beside it, the slider would take
        // the click as a page step or a jump and not as a drag.
        QTest::mousePress(bar, Qt::LeftButton, {}, centreAt(bar->value()));
        QPoint last;
        for (int level : levels)
            QTest::mouseMove(bar, last = centreAt(level));
        // Released where the last move ended, so that the release adds no move of its own.
        QTest::mouseRelease(bar, Qt::LeftButton, {}, last);
    }

    using FormTest::Click;
    using FormTest::Drop;
    using FormTest::Files;
    using FormTest::Text;
    WindowControls& Ui() { return *ui; }
    TMainForm& Form() { return *form; }

    QTemporaryDir dir;
    // The answer to the next file dialog; no value means cancel. The first dialog takes it and
    // leaves it empty, so it has to be set again before another one.
    std::optional<QString> chosen;
    using FormTest::answer;
    using FormTest::questions;
};

// The name becomes part of the test's name, so it must be unique in the table and hold just
// letters and digits.
struct StepCase {
    const char* name;
    std::function<void(HistoryTest&)> act;
    std::function<void(GlyphModel&)> expect;  // the same change, on the model
};

// GoogleTest finds this by the argument's namespace, so it must stay beside StepCase; without it a
// failure would print the case as raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class StepTest : public HistoryTest, public testing::WithParamInterface<StepCase> {};

// Fits a button whose model operation takes no argument. The getter is kept as a member pointer
// and called when the test runs, because no window exists yet when the table is built.
StepCase Button(const char* name, TButton* (WindowControls::*button)() const, void (GlyphModel::*operation)())
{
    return {name, [button](HistoryTest& t) { HistoryTest::Click((t.Ui().*button)()); },
            [operation](GlyphModel& g) { (g.*operation)(); }};
}

void Replace(GlyphModel& glyph) { glyph = Other(); }

} // namespace

TEST_P(StepTest, IsUndoneAndRedoneWhole)
{
    const GlyphModel start = Start();
    GlyphModel after = start;
    GetParam().expect(after);
    // Guards the table itself: if the change left the start glyph as it was, the undo and redo
    // checks below would prove nothing.
    ASSERT_NE(after, start);

    GetParam().act(*this);
    ExpectShows(after);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    // One undo must bring back the whole start glyph. A stroke or drag recorded as several steps
    // would stop at an intermediate glyph here.
    Key(CtrlZ, form.get());
    ExpectShows(start);
    Key(CtrlY, form.get());
    ExpectShows(after);
    Key(CtrlZ, form.get());
    Key(CtrlShiftZ, form.get());
    ExpectShows(after);
    // Two undos go past the start to the empty glyph it was pasted over.
    Key(CtrlZ, form.get());
    // The first of these takes back the case's step, the second SetUp's paste. It also shows that
    // the rounds of undo and redo above added no steps of their own.
    Key(CtrlZ, form.get());
    ExpectShows(GlyphModel{});
}

INSTANTIATE_TEST_SUITE_P(
    History, StepTest,
    testing::Values(
        Button("Clear", &WindowControls::Clear0, &GlyphModel::Clear),
        Button("Fill", &WindowControls::Clear1, &GlyphModel::Fill),
        Button("Invert", &WindowControls::Invert, &GlyphModel::Invert),
        Button("Mirror", &WindowControls::Mirror, &GlyphModel::Mirror),
        Button("Flip", &WindowControls::Flip, &GlyphModel::Flip),
        Button("ShiftUp", &WindowControls::Sup, &GlyphModel::ShiftUp),
        Button("ShiftDown", &WindowControls::Sdown, &GlyphModel::ShiftDown),
        Button("ShiftLeft", &WindowControls::Sleft, &GlyphModel::ShiftLeft),
        Button("ShiftRight", &WindowControls::Sright, &GlyphModel::ShiftRight),
        StepCase{"RotateClockwiseKey",
                 [](HistoryTest& t) { QTest::keyClick(t.Ui().Zoom(), Qt::Key_R, Qt::ControlModifier); },
                 [](GlyphModel& g) { g.RotateClockwise(); }},
        StepCase{"RotateCounterClockwiseKey",
                 [](HistoryTest& t) {
                     QTest::keyClick(t.Ui().Zoom(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
                 },
                 [](GlyphModel& g) { g.RotateCounterClockwise(); }},
        StepCase{"LeftStroke",
                 [](HistoryTest& t) {
                     // Cells are 12 pixels wide, so x 6, 18, 30 up to 210 hits cells 0 to 17 in
                     // turn, and y 210 lies in row 17, as 210 / 12 is 17.5.
                     QTest::mousePress(t.Ui().Zoom(), Qt::LeftButton, {}, {6, 210});
                     for (int x = 18; x < 216; x += 12)
                         QTest::mouseMove(t.Ui().Zoom(), {x, 210});
                     QTest::mouseRelease(t.Ui().Zoom(), Qt::LeftButton, {}, {210, 210});
                 },
                 [](GlyphModel& g) {
                     for (int x = 0; x < 18; ++x)
                         g.SetBit(x, 17, true);
                 }},
        StepCase{"RightStroke",
                 [](HistoryTest& t) {
                     // The same walk down the left edge: x 6 stays in column 0 while y passes rows
                     // 0 to 17. The right button clears where the left one sets.
                     QTest::mousePress(t.Ui().Zoom(), Qt::RightButton, {}, {6, 6});
                     for (int y = 18; y < 216; y += 12)
                         QTest::mouseMove(t.Ui().Zoom(), {6, y});
                     QTest::mouseRelease(t.Ui().Zoom(), Qt::RightButton, {}, {6, 210});
                 },
                 [](GlyphModel& g) {
                     for (int y = 0; y < 18; ++y)
                         g.SetBit(0, y, false);
                 }},
        StepCase{"SliderKey",
                 [](HistoryTest& t) { QTest::keyClick(t.Ui().G_Bar(), Qt::Key_Right); },
                 [](GlyphModel& g) { g.SetColourIndex(ColourIndexOf(1, 3, 3)); }},
        StepCase{"SliderDrag", [](HistoryTest& t) { t.DragThumb(t.Ui().R_Bar(), {2, 3, 0, 3}); },
                 [](GlyphModel& g) { g.SetColourIndex(ColourIndexOf(3, 2, 3)); }},
        StepCase{"Paste", [](HistoryTest& t) { t.Paste(TagOf(Other())); }, Replace},
        StepCase{"Load",
                 [](HistoryTest& t) {
                     // Set before the click, since the dialog is answered while the click is still
                     // being handled.
                     t.chosen = t.WriteGlyphFile(Other());
                     HistoryTest::Click(t.Ui().Load());
                 },
                 Replace},
        StepCase{"DropFile", [](HistoryTest& t) { EXPECT_TRUE(t.Drop(HistoryTest::Files({t.WriteGlyphFile(Other())}))); },
                 Replace},
        StepCase{"DropText", [](HistoryTest& t) { EXPECT_TRUE(t.Drop(HistoryTest::Text(TagOf(Other())))); }, Replace},
        StepCase{"CommandLineOpen", [](HistoryTest& t) { EXPECT_FALSE(t.Form().OpenFile(t.WriteGlyphFile(Other()))); },
                 Replace}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// What changes nothing is no step: undo goes straight to the step before.
TEST_F(HistoryTest, WhatChangesNothingIsNoStep)
{
    // The one real step of this test. If anything below were recorded as well, the single undo at
    // the end would show the cleared glyph and not the start.
    Click(ui->Clear0());
    Click(ui->Clear0());                 // already clear
    Paste("hello");                      // refused
    GlyphModel cleared = Start();
    cleared.Clear();
    // Clear leaves the colour alone, so this tag equals the one already shown.
    Paste(TagOf(cleared));               // the same glyph again
    QTest::keyClick(ui->B_Bar(), Qt::Key_Right);  // already at 3
    chosen.reset();
    Click(ui->Load());                   // cancelled
    Key(CtrlZ, form.get());
    ExpectShows(Start());
}

TEST_F(HistoryTest, ANewStepDropsWhatWasUndone)
{
    // Invert is undone and then Mirror takes its place. Had the inverted glyph stayed available
    // for redo, Ctrl+Y would bring it back over the mirrored one.
    Click(ui->Invert());
    Key(CtrlZ, form.get());
    Click(ui->Mirror());
    Key(CtrlY, form.get());  // nothing to redo
    GlyphModel mirrored = Start();
    mirrored.Mirror();
    ExpectShows(mirrored);
}

class UndoKeyTest : public HistoryTest, public testing::WithParamInterface<const char*> {};

TEST_P(UndoKeyTest, WorkWhereverTheFocusIs)
{
    Click(ui->Clear1());
    // The parameters are object names. GlyphCode is among them because Qt's text fields have an
    // undo of their own that could swallow the key.
    auto* focus = form->findChild<QWidget*>(GetParam());
    ASSERT_NE(focus, nullptr);
    focus->setFocus();
    QApplication::processEvents();
    // Key sends to the focus widget, so without this check the test could pass from some other
    // control.
    ASSERT_EQ(QApplication::focusWidget(), focus);
    GlyphModel full = Start();
    full.Fill();

    Key(CtrlZ);
    ExpectShows(Start());
    Key(CtrlShiftZ);
    ExpectShows(full);
    Key(CtrlZ);
    Key(CtrlY);
    ExpectShows(full);
}

INSTANTIATE_TEST_SUITE_P(History, UndoKeyTest, testing::Values("GlyphCode", "G_Bar", "Invert", "Zoom"));

TEST_F(HistoryTest, TheGridSaysTheKeys)
{
    const QString hint = ui->Zoom()->toolTip();
    // The undo key is looked for in the platform's own spelling, as the user would read it.
    EXPECT_TRUE(hint.contains(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText))) << hint.toStdString();
    EXPECT_TRUE(hint.contains("Ctrl+Y")) << hint.toStdString();
}

// Closing asks only while the glyph differs from what last went out or
// came in; each answer does what it says.
TEST_F(HistoryTest, ClosingUnsavedWorkAsks)
{
    const QString question = "Save changes to the glyph before closing?";
    EXPECT_TRUE(form->Unsaved());  // a paste is not kept anywhere
    answer = SaveChoice::Cancel;
    EXPECT_FALSE(form->close());
    EXPECT_EQ(questions, QStringList{question});
    EXPECT_TRUE(form->isVisible());

    answer = SaveChoice::Save;
    chosen.reset();  // the dialog is cancelled
    EXPECT_FALSE(form->close());
    chosen = dir.filePath("no-such-folder/g.gly");  // the save fails
    EXPECT_FALSE(form->close());
    // One message for two failed attempts: the cancelled dialog says nothing, the failed save is
    // told.
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(form->isVisible());

    const QString keptPath = dir.filePath("kept.gly");
    chosen = keptPath;
    // Cleared so that the count below covers this last close alone.
    questions.clear();
    EXPECT_TRUE(form->close());
    EXPECT_EQ(questions.size(), 1);
    QFile kept(keptPath);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray((MakeCode(Start()) + "\r\n").c_str()));
}

// A Load that failed, however it came, is told, and leaves the work
// unsaved: closing still asks. Tried with a file that holds no tag, a
// folder, a FIFO and no file.
TEST_F(HistoryTest, AFailedLoadIsToldAndIsNoSave)
{
    const std::pair<const char*, std::function<void(HistoryTest&, const QString&)>> ways[] = {
        {"dialog", [](HistoryTest& t, const QString& path) {
             t.chosen = path;
             HistoryTest::Click(t.Ui().Load());
         }},
        {"drop", [](HistoryTest& t, const QString& path) { t.Drop(HistoryTest::Files({path})); }},
        // As the program's entry tells it.
        {"command line", [](HistoryTest& t, const QString& path) {
             // OpenFile returns a reason when it fails and no value when it succeeds, so there is
             // something to tell in the first case alone.
             if (const auto reason = t.Form().OpenFile(path))
                 t.Form().TellNotOpened(QFile::encodeName(path), *reason);
         }},
    };
    const QString noTag = dir.filePath("no-tag.gly"), folder = dir.filePath("folder.gly"),
                  fifo = dir.filePath("fifo.gly"), missing = dir.filePath("missing.gly");
    QFile file(noTag);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a tag\r\n");
    file.close();
    ASSERT_TRUE(QDir().mkdir(folder));
    // An ordinary open of a FIFO for reading waits until somebody writes, and nobody does here, so
    // a load that simply opened the path would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Cancel keeps the window open, so all twelve rounds, three ways by four paths, run on the
    // same form.
    answer = SaveChoice::Cancel;
    for (const auto& [way, load] : ways) {
        for (const QString& path : {noTag, folder, fifo, missing}) {
            const std::string what = std::string(way) + ": " + path.toStdString();
            messages.clear();
            questions.clear();
            load(*this, path);
            // Fatal, because the next check reads the first message.
            ASSERT_EQ(messages.size(), 1) << what;
            EXPECT_TRUE(messages[0].startsWith(path == noTag ? "ERROR: Glyph tag not equal"
                                                             : "ERROR: Could not open " + path + ": "))
                << what << " told " << messages[0].toStdString();
            EXPECT_EQ(form->Model(), Start()) << what;
            EXPECT_TRUE(form->Unsaved()) << what;
            EXPECT_FALSE(form->close()) << what;
            EXPECT_EQ(questions.size(), 1) << what;
        }
    }
}

TEST_F(HistoryTest, DiscardCloses)
{
    answer = SaveChoice::Discard;
    EXPECT_TRUE(form->close());
    EXPECT_EQ(questions.size(), 1);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(HistoryTest, WhatWentOutOrCameInIsSaved)
{
    // Tries to close and reports whether that went through without a question. A window that did
    // close is shown and activated again, so the test can go on with the same form and history.
    const auto saved = [this] {
        questions.clear();
        const bool closed = form->close();
        if (closed) {
            form->show();
            form->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        }
        return closed && questions.isEmpty();
    };
    // A copy is no save: the clipboard keeps nothing for the file, and on
    // X11 nothing once the window is gone.
    Click(ui->Copy());
    EXPECT_FALSE(saved()) << "copied";
    chosen = dir.filePath("out.gly");
    Click(ui->Save());
    EXPECT_TRUE(saved()) << "saved";
    Click(ui->Invert());
    QTest::keySequence(form.get(), QKeySequence::Copy);
    EXPECT_FALSE(saved()) << "changed, then copied";
    // Being saved follows the glyph and is not lost for good by a change: undoing the invert
    // reaches the saved glyph, and closing no longer asks.
    Key(CtrlZ, form.get());
    EXPECT_TRUE(saved()) << "undone back to what was saved";

    Paste(TagOf(Other()));
    EXPECT_FALSE(saved()) << "pasted";
    // The file holds the very glyph that was just pasted, so the load alters no pixel and must
    // still mark it as saved.
    chosen = WriteGlyphFile(Other());
    Click(ui->Load());
    EXPECT_TRUE(saved()) << "loaded";
    Paste("hello");
    EXPECT_TRUE(saved()) << "a refused paste changes nothing";
}
