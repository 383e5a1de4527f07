// SPDX-License-Identifier: MIT
// The window: its controls as laid out, their names, hints and keys.
#include "MainUnit.h"

#include "Accessible.h"
#include "Colors.h"
#include "ZoomGrid.h"

#include <QShortcut>

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>

namespace tessorin {

namespace {

// Creates a control under its layout name, in its place inside its parent.
template <typename Control, typename... Args>
Control* Place(const char* name, QWidget* parent, int left, int top, int width, int height, Args&&... args)
{
    // The parent goes last to the constructor, after the control's own arguments, so every control
    // type placed here needs a constructor of that shape.
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QLatin1String(name));
    // A label takes the width of a longer caption, as in another language.
    if constexpr (std::is_same_v<Control, TLabel>)
        width = std::max(width, control->sizeHint().width());
    // The place is relative to the parent: R_Bar at (40, 24) in FcolGroup at (320, 48) stands at
    // (360, 72) in the window.
    control->setGeometry(left, top, width, height);
    return control;
}

// The platform's redo keys, with Ctrl+Y added unless it is among them already. The shortcut and
// the grid's hint both draw on this list, so the hint names the keys that work.
QList<QKeySequence> RedoSequences()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence ctrlY(Qt::CTRL | Qt::Key_Y);
    if (!keys.contains(ctrlY))
        keys.append(ctrlY);
    return keys;
}

// Save As has no key on some platforms: there Ctrl+Shift+S.
QList<QKeySequence> SaveAsKeys()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::SaveAs);
    // The list is never empty after this; SetHints relies on that when it takes the first key.
    if (keys.isEmpty())
        keys.append(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    return keys;
}

QStringList RedoKeys()
{
    QStringList names;
    for (const QKeySequence& key : RedoSequences())
        names.append(key.toString(QKeySequence::NativeText));
    return names;
}

} // namespace

// The order of the calls matters. Everything after CreateControls uses the control pointers it
// sets, and AddShortcuts adds its keys to the hints that SetHints gave. The places of the controls
// are recorded before FitZoom, while they are still those of the drawing. FormCreate comes last,
// once the handlers are connected and the cells have their size.
TMainForm::TMainForm() : TForm(QStringLiteral("Tessorin"), 338, 180, 445, 281)
{
    CreateControls();
    SetTabOrder();
    SetHints();
    SetAccessibleNames();
    ConnectHandlers();
    AddShortcuts();
    AcceptDroppedFiles(QStringLiteral("gly"));
    // The layout as drawn, for the 12-pixel cells; other sizes move it.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        layout_.emplace_back(control, control->geometry());
    // Only the window's direct children were recorded: what sits in a group box has its place
    // relative to that box and moves along with it. The size as drawn is also the least the window
    // can be given.
    drawn_ = size();
    setMinimumSize(drawn_);
    // The cells are sized before anything is drawn, so it is drawn once.
    FitZoom();
    FormCreate();
}

// Closing takes the focus from the grid while the window is half gone: its
// signals and callbacks must no longer reach this part of it.
TMainForm::~TMainForm()
{
    // Disconnecting drops the signals alone. The two callbacks are plain function objects that
    // hold this window, not connections, and have to be emptied one by one.
    Zoom->disconnect(this);
    Zoom->OnKeyDown = nullptr;
    Zoom->OnCellAction = nullptr;
}

// A group box is made before the controls inside it, since they take it as their parent. Each
// control keeps its layout name as its object name too.
void TMainForm::CreateControls()
{
    FcolGroup = Place<TGroupBox>("FcolGroup", this, 320, 48, 121, 129, tr("Foreground Colour"));
    Label1 = Place<TLabel>("Label1", FcolGroup, 8, 24, 20, 13, tr("Red"));
    Label2 = Place<TLabel>("Label2", FcolGroup, 8, 56, 29, 13, tr("Green"));
    Label3 = Place<TLabel>("Label3", FcolGroup, 8, 88, 21, 13, tr("Blue"));
    R_Bar = Place<TTrackBar>("R_Bar", FcolGroup, 40, 24, 49, 25, 0, 3);
    G_Bar = Place<TTrackBar>("G_Bar", FcolGroup, 40, 56, 49, 25, 0, 3);
    B_Bar = Place<TTrackBar>("B_Bar", FcolGroup, 40, 88, 49, 25, 0, 3);
    // The thumb's length sets how far it travels: a bar 49 pixels wide leaves 49 - 16 = 33 pixels
    // for the levels 0 to 3, so they lie 11 pixels apart, and the ticks stand at x = 8, 19, 30 and
    // 41.
    for (TTrackBar* bar : {R_Bar, G_Bar, B_Bar})
        bar->SetThumbLength(16);
    // An image is given its size twice: first its place in the layout, then the canvas its
    // constructor makes. They are equal, so a canvas pixel is a pixel of the control.
    ColEG = Place<TImage>("ColEG", FcolGroup, 96, 16, 17, 105, 17, 105);

    ZoomGroup = Place<TGroupBox>("ZoomGroup", this, 8, 8, 233, 241, tr("Zoom"));
    Zoom = Place<TImage>("Zoom", ZoomGroup, 9, 16, 216, 216, 216, 216);
    // Needs the canvas at its size, because the columns and rows come from dividing it by the
    // cell: 216 / 12 gives 18 of each. It also lets the image take the focus, without which no key
    // would reach it.
    Zoom->SetCellGrid(ZoomCell);

    Ggroup = Place<TGroupBox>("Ggroup", this, 248, 8, 44, 41, tr("Glyph"));
    Glyph = Place<TImage>("Glyph", Ggroup, 13, 16, 18, 18, GlyphModel::Size, GlyphModel::Size);

    Load = Place<TButton>("Load", this, 320, 16, 57, 25, tr("Load"));
    Save = Place<TButton>("Save", this, 384, 16, 57, 25, tr("Save"));
    Sup = Place<TButton>("Sup", this, 272, 56, 17, 17, Qt::UpArrow);
    Sleft = Place<TButton>("Sleft", this, 248, 72, 17, 17, Qt::LeftArrow);
    Sright = Place<TButton>("Sright", this, 296, 72, 17, 17, Qt::RightArrow);
    Sdown = Place<TButton>("Sdown", this, 272, 80, 17, 17, Qt::DownArrow);
    Invert = Place<TButton>("Invert", this, 248, 104, 65, 17, tr("Invert"));
    Mirror = Place<TButton>("Mirror", this, 248, 128, 65, 17, tr("Mirror"));
    Flip = Place<TButton>("Flip", this, 248, 152, 65, 17, tr("Flip"));
    Clear0 = Place<TButton>("Clear0", this, 320, 184, 57, 25, tr("Clear"));
    Clear1 = Place<TButton>("Clear1", this, 384, 184, 57, 25, tr("Fill"));
    Copy = Place<TButton>("Copy", this, 320, 224, 57, 25, tr("Copy"));
    Paste = Place<TButton>("Paste", this, 384, 224, 57, 25, tr("Paste"));

    GlyphCode = Place<TEdit>("GlyphCode", this, 8, 256, 433, 21);
    GlyphCode->setReadOnly(true);

    OpenDi = new TFileDialog(TFileDialog::Kind::Open, this);
    OpenDi->setObjectName(QStringLiteral("OpenDi"));
    SaveDi = new TFileDialog(TFileDialog::Kind::Save, this);
    SaveDi->setObjectName(QStringLiteral("SaveDi"));
    for (TFileDialog* dialog : {OpenDi, SaveDi})
        dialog->DefaultExt = QStringLiteral("gly");
    SaveDi->Filter = tr("Glyph files (*.gly);;PNG (*.png);;BMP (*.bmp);;SVG (*.svg);;XBM (*.xbm)");
}

void TMainForm::SetTabOrder()
{
    // Each pass links one control to the next, so the 18 controls take 17 links. The order is not
    // that of their creation: a control added to the window needs a place in this list to be
    // reached where it is expected.
    const QWidget* order[] = {R_Bar, G_Bar, B_Bar, Zoom, Clear0, Clear1, Load, Save, GlyphCode,
                              Copy, Paste, Sup, Sright, Sdown, Sleft, Invert, Mirror, Flip};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
}

void TMainForm::SetHints()
{
    // The keys are written in the platform's own notation, and for the standard actions looked up
    // there as well. The texts go to arg in one call, which fills all the places in a single pass,
    // so a key's text is never searched for a place marker. For the controls with an operation,
    // AddShortcuts later appends the key.
    const std::pair<QWidget*, QString> hints[] = {
        {R_Bar, tr("Red level of the colour")},
        {G_Bar, tr("Green level of the colour")},
        {B_Bar, tr("Blue level of the colour")},
        {Load, tr("Load a glyph from a .gly file")},
        {Save, tr("Save the glyph to its .gly file (%1); Save As asks for a name (%2)")
                   .arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText),
                        SaveAsKeys().constFirst().toString(QKeySequence::NativeText))},
        {Sup, tr("Shift up; the top row wraps to the bottom")},
        {Sdown, tr("Shift down; the bottom row wraps to the top")},
        {Sleft, tr("Shift left; the left column wraps to the right")},
        {Sright, tr("Shift right; the right column wraps to the left")},
        {Invert, tr("Invert: swap set and clear pixels")},
        {Mirror, tr("Mirror: swap left and right")},
        {Flip, tr("Flip: swap top and bottom")},
        {Clear0, tr("Clear every pixel")},
        {Clear1, tr("Set every pixel")},
        {Copy, tr("Copy the tag, and the glyph as a picture, to the clipboard")},
        {Paste, tr("Paste a tag, or an 18 x 18 picture, from the clipboard")},
        {Zoom, tr("Left button paints, right button clears; from the keyboard, arrows move, Space, Return and Delete paint; %1 undoes, %2 redoes; %3 rotates clockwise, %4 counter-clockwise; %5 and %6 zoom in and out, %7 back")
                   .arg(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText),
                        RedoKeys().join(tr(" or ")),
                        QKeySequence(Qt::CTRL | Qt::Key_R).toString(QKeySequence::NativeText),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R).toString(QKeySequence::NativeText),
                        QKeySequence(QKeySequence::ZoomIn).toString(QKeySequence::NativeText),
                        QKeySequence(QKeySequence::ZoomOut).toString(QKeySequence::NativeText),
                        QKeySequence(Qt::CTRL | Qt::Key_0).toString(QKeySequence::NativeText))},
    };
    for (const auto& [control, hint] : hints)
        control->setToolTip(hint);
}

void TMainForm::SetAccessibleNames()
{
    // The sliders take their names from the captions a sighted user reads.
    Label1->setBuddy(R_Bar);
    Label2->setBuddy(G_Bar);
    Label3->setBuddy(B_Bar);
    // Controls that show no text of their own: arrow buttons, images and the code box. The other
    // buttons carry a caption.
    const std::pair<QWidget*, QString> names[] = {
        {Sup, tr("Shift up")},         {Sdown, tr("Shift down")},   {Sleft, tr("Shift left")},
        {Sright, tr("Shift right")},   {GlyphCode, tr("Glyph tag")}, {Glyph, tr("Glyph")},
        {ColEG, tr("Foreground colour")}, {Zoom, tr("Zoom")},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(name);
    // The cell under the pointer is told while the mouse is over the grid.
    Zoom->setMouseTracking(true);
    // With tracking on, the image also sends MouseMove while no button is held, so ZoomMouseMove
    // is called with an empty set of buttons too.
    connect(Zoom, &TImage::Hover, this, &TMainForm::ZoomHover);
    // The grid takes the keyboard: a cursor cell, painted with keys.
    Zoom->OnKeyDown = [this](int key, Qt::KeyboardModifiers modifiers) { return ZoomKey(key, modifiers); };
    // Besides real keys this delivers 0 when the grid loses the focus, as the release of a held
    // key would then go elsewhere.
    connect(Zoom, &TImage::KeyUp, this, &TMainForm::ZoomKeyUp);
    // There is room for one callback only: assigning another replaces this one. The destructor
    // empties both.
    Zoom->OnCellAction = [this](QPoint cell, TImage::CellAction action) { ZoomCellAction(cell, action); };
}

// Brings the descriptions a screen reader reads in line with the glyph and its colour.
void TMainForm::Describe()
{
    const int index = glyph_.ColourIndex();
    const QString colour = tr("red %1, green %2, blue %3, %4")
                               .arg(LevelOf(index, Channel::Red))
                               .arg(LevelOf(index, Channel::Green))
                               .arg(LevelOf(index, Channel::Blue))
                               .arg(ForegroundColor().name(QColor::HexRgb).toUpper());
    const QString pixels = PixelCount();
    // Set only on a change: each change is an event a screen reader hears.
    const auto tell = [](QWidget* control, const QString& description) {
        if (control->accessibleDescription() != description)
            control->setAccessibleDescription(description);
    };
    tell(ColEG, colour);
    // Must come before the grid: ZoomDescription builds its text on the description the preview
    // holds at that moment, and would otherwise repeat the old count.
    tell(Glyph, pixels);
    tell(Zoom, ZoomDescription());
}

QString TMainForm::PixelCount() const
{
    // With 18 x 18 cells and 9 of them set, this reads "9 of 324 pixels set".
    return tr("%1 of %2 pixels set").arg(glyph_.SetCount()).arg(GlyphModel::Size * GlyphModel::Size);
}

// Counts at the time of the call, so it belongs after the edit. The text in `done` has to be
// translated already.
void TMainForm::AnnounceDone(const QString& done) { Announce(this, tr("%1. %2").arg(done, PixelCount())); }

// The preview's count, and the cell under the pointer.
QString TMainForm::ZoomDescription() const
{
    QString text = Glyph->accessibleDescription();
    if (pointerCell_)
        text += tr("; pointer on column %1, row %2").arg(pointerCell_->x()).arg(pointerCell_->y());
    // Without a cell under the pointer the text is the count alone.
    return text;
}

void TMainForm::ZoomHover(bool inside, int x, int y)
{
    // Stays empty when the pointer is outside, which also clears the cell remembered from before.
    std::optional<QPoint> cell;
    if (inside)
        cell = CellAt(x, y, Zoom->CellSize());
    else
        strokeCell_.reset();  // a drag that left no longer has a last cell
    // Moves within one cell end here, so the description changes once per cell and not once per
    // pixel. The stroke's last cell was dropped above, before this return, so that leaving always
    // takes effect.
    if (cell == pointerCell_)
        return;
    // Stored first, because ZoomDescription reads the member and not the local value.
    pointerCell_ = cell;
    Zoom->setAccessibleDescription(ZoomDescription());
}

// One row for each operation: its button or none, its key, the edit on the model, and the words
// announced afterwards. AddShortcuts wires whatever is listed, so a new operation needs only a
// row. The rows copy the button pointers, so this is of use only after CreateControls. The words
// are merely marked for translation here; tr is applied when they are announced.
std::vector<TMainForm::Operation> TMainForm::Operations() const
{
    return {{Sup, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up), &GlyphModel::ShiftUp, QT_TR_NOOP("Shifted up")},
            {Sdown, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down), &GlyphModel::ShiftDown, QT_TR_NOOP("Shifted down")},
            {Sleft, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left), &GlyphModel::ShiftLeft, QT_TR_NOOP("Shifted left")},
            {Sright, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right), &GlyphModel::ShiftRight,
             QT_TR_NOOP("Shifted right")},
            {Invert, QKeySequence(Qt::CTRL | Qt::Key_I), &GlyphModel::Invert, QT_TR_NOOP("Inverted")},
            {Mirror, QKeySequence(Qt::CTRL | Qt::Key_M), &GlyphModel::Mirror, QT_TR_NOOP("Mirrored")},
            {Flip, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), &GlyphModel::Flip, QT_TR_NOOP("Flipped")},
            {Clear0, QKeySequence(Qt::CTRL | Qt::Key_Delete), &GlyphModel::Clear, QT_TR_NOOP("Cleared")},
            {Clear1, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), &GlyphModel::Fill, QT_TR_NOOP("Filled")},
            // No room for buttons: the layout has none for these two.
            {nullptr, QKeySequence(Qt::CTRL | Qt::Key_R), &GlyphModel::RotateClockwise,
             QT_TR_NOOP("Rotated clockwise")},
            {nullptr, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), &GlyphModel::RotateCounterClockwise,
             QT_TR_NOOP("Rotated counter-clockwise")}};
}

void TMainForm::AddShortcuts()
{
    // Standard actions whose handlers take no arguments. Each shortcut has the window as its
    // parent, so it works wherever the focus is in the window and goes when the window does.
    const std::pair<QKeySequence::StandardKey, void (TMainForm::*)()> keys[] = {
        {QKeySequence::Copy, &TMainForm::CopyClick},
        {QKeySequence::Paste, &TMainForm::PasteClick},
        {QKeySequence::Open, &TMainForm::LoadClick},
        {QKeySequence::Save, &TMainForm::SaveClick},
    };
    for (const auto& [key, handler] : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, this, handler);
    auto* saveAs = new QShortcut(this);
    // One shortcut takes the whole list, so every key in it leads to the same handler.
    saveAs->setKeys(SaveAsKeys());
    connect(saveAs, &QShortcut::activated, this, &TMainForm::SaveAsClick);
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, &TMainForm::UndoClick);
    // Ctrl+Y as well everywhere: on X11 Qt's redo is Ctrl+Shift+Z alone.
    auto* redo = new QShortcut(this);
    redo->setKeys(RedoSequences());
    connect(redo, &QShortcut::activated, this, &TMainForm::RedoClick);
    connect(new QShortcut(QKeySequence::Quit, this), &QShortcut::activated, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::ZoomIn, this), &QShortcut::activated, this, [this] { StepZoom(1); });
    connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, this, [this] { StepZoom(-1); });
    // Back to the cell size the layout was drawn for, whatever steps were taken before.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, this,
            [this] { SetZoom(ZoomCell); });
    // Every operation has a key; the code box lets them pass.
    QList<QKeySequence> operationKeys;
    for (const auto& [button, key, edit, done] : Operations()) {
        // The edit and the words are copied into the lambda, since the list of operations is gone
        // once the loop ends. Editing comes first, so the count announced is the new one.
        const auto run = [this, edit = edit, done = done] {
            Edit(edit);
            AnnounceDone(tr(done));
        };
        auto* shortcut = new QShortcut(key, this);
        if (button) {
            connect(button, &TButton::clicked, this, run);
            // The key clicks the button rather than running the edit itself. Both ways thus go
            // through the button's one connection, and the edit runs once.
            connect(shortcut, &QShortcut::activated, button, &TButton::click);
            // Extends the hint from SetHints, so "Set every pixel" becomes that text with the key
            // in brackets after it. Run before SetHints, the key would be overwritten.
            button->setToolTip(tr("%1 (%2)").arg(button->toolTip(), key.toString(QKeySequence::NativeText)));
        } else {
            // Without a button there is nothing to click, nor a hint to extend.
            connect(shortcut, &QShortcut::activated, this, run);
        }
        operationKeys.append(key);
    }
    // Given once, with the keys of all 11 operations, those without a button included.
    GlyphCode->YieldKeys(operationKeys);
}

void TMainForm::ConnectHandlers()
{
    // Each bar is paired with the label whose caption names its channel in the announcement.
    for (const auto& [bar, label] : {std::pair{R_Bar, Label1}, std::pair{G_Bar, Label2}, std::pair{B_Bar, Label3}}) {
        // Connected before the announcement below. Qt calls slots in the order they were
        // connected, so the level is told after BarChange has run.
        connect(bar, &TTrackBar::valueChanged, this, &TMainForm::BarChange);
        // A screen reader says the bare number: the level is told with its
        // channel and its range.
        connect(bar, &TTrackBar::valueChanged, this, [this, bar = bar, label = label](int level) {
            // The signal also comes when code moves a bar. Only the bar with the focus speaks, so
            // such changes to the others stay silent.
            if (bar->hasFocus())
                Announce(this, tr("%1 %2 of %3").arg(label->text()).arg(level).arg(bar->maximum()));
        });
        // A thumb drag is one step, closed when the button comes up.
        connect(bar, &TTrackBar::sliderPressed, this, [this] { history_.Begin(glyph_); });
    }
    // Taken from the form and not from the bar, as the signal covers the whole window. It
    // therefore also comes after clicks that began no step, such as one on Load.
    connect(this, &TForm::ButtonsReleased, this, [this] { history_.Commit(glyph_); });
    connect(Zoom, &TImage::MouseDown, this, &TMainForm::ZoomMouseDown);
    connect(Zoom, &TImage::MouseMove, this, &TMainForm::ZoomMouseMove);
    connect(Load, &TButton::clicked, this, &TMainForm::LoadClick);
    connect(Save, &TButton::clicked, this, &TMainForm::SaveClick);
    connect(Copy, &TButton::clicked, this, &TMainForm::CopyClick);
    connect(Paste, &TButton::clicked, this, &TMainForm::PasteClick);
    // The handler reports back through `handled`, which it gets by reference; a copy there would
    // lose the answer.
    GlyphCode->OnContextPopup = [this](QPoint position, bool& handled) { GlyphCodeContextPopup(position, handled); };
    // The form sorts what is dropped into a file, text or a picture, and each kind has its own
    // handler.
    connect(this, &TForm::FileDropped, this, &TMainForm::FormDropFile);
    connect(this, &TForm::TextDropped, this, &TMainForm::FormDropText);
    connect(this, &TForm::PictureDropped, this, &TMainForm::FormDropPicture);
}

void TMainForm::FormCreate()
{
    // Painting goes to the canvases, which Qt shows double-buffered already.
    glyph_ = GlyphModel{};
    // Called by hand: the bars already stand at 0, their lowest value, so no change signal would
    // come to set things up.
    BarChange();
    // The history starts from the glyph as BarChange left it, so setting up the window is not a
    // step that could be undone. The same state is then marked as saved.
    history_ = GlyphHistory(glyph_);
    MarkSaved();
}

} // namespace tessorin
