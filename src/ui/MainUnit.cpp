// SPDX-License-Identifier: MIT
#include "MainUnit.h"

#include "Bounds.h"
#include "Colors.h"
#include "FitDialog.h"
#include "GlyphTag.h"
#include "GlyphFile.h"
#include "GlyphImage.h"
#include "GlyphPicture.h"
#include "MessageBox.h"
#include "TextFile.h"
#include "ZoomGrid.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QShortcut>

#include <algorithm>
#include <iterator>
#include <utility>

namespace tessorin {

namespace {

constexpr QRgb GridLineColor = 0xFF808080;

// Creates a control under its layout name, in its place inside its parent.
template <typename Control, typename... Args>
Control* Place(const char* name, QWidget* parent, int left, int top, int width, int height, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QLatin1String(name));
    SetBounds(*control, left, top, width, height);
    return control;
}

// "*.bmp *.gif ...": the pictures Load reads, as a dialog filter lists them.
QString ReadablePictureNames()
{
    QStringList names{QStringLiteral("*.svg")};
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        if (format != "svg")
            names.append(QStringLiteral("*.") + QString::fromLatin1(format));
    return names.join(u' ');
}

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

TMainForm::TMainForm() : TForm(QStringLiteral("Tessorin"), 338, 180, 445, 281)
{
    CreateControls();
    SetTabOrder();
    SetHints();
    SetAccessibleNames();
    ConnectHandlers();
    AddShortcuts();
    AcceptDroppedFiles(QStringLiteral("gly"));
    FormCreate();
}

// Closing takes the focus from the grid while the window is half gone: its
// signals and callbacks must no longer reach this part of it.
TMainForm::~TMainForm()
{
    Zoom->disconnect(this);
    Zoom->OnKeyDown = nullptr;
    Zoom->OnCellAction = nullptr;
}

void TMainForm::CreateControls()
{
    FcolGroup = Place<TGroupBox>("FcolGroup", this, 320, 48, 121, 129, tr("Foreground Colour"));
    Label1 = Place<TLabel>("Label1", FcolGroup, 8, 24, 20, 13, tr("Red"));
    Label2 = Place<TLabel>("Label2", FcolGroup, 8, 56, 29, 13, tr("Green"));
    Label3 = Place<TLabel>("Label3", FcolGroup, 8, 88, 21, 13, tr("Blue"));
    R_Bar = Place<TTrackBar>("R_Bar", FcolGroup, 40, 24, 49, 25, 0, 3);
    G_Bar = Place<TTrackBar>("G_Bar", FcolGroup, 40, 56, 49, 25, 0, 3);
    B_Bar = Place<TTrackBar>("B_Bar", FcolGroup, 40, 88, 49, 25, 0, 3);
    for (TTrackBar* bar : {R_Bar, G_Bar, B_Bar})
        bar->SetThumbLength(16);
    ColEG = Place<TImage>("ColEG", FcolGroup, 96, 16, 17, 105, 17, 105);

    ZoomGroup = Place<TGroupBox>("ZoomGroup", this, 8, 8, 233, 241, tr("Zoom"));
    Zoom = Place<TImage>("Zoom", ZoomGroup, 9, 16, 216, 216, 216, 216);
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
    GlyphCode->SetReadOnly(true);

    OpenDi = new TOpenDialog(this);
    OpenDi->setObjectName(QStringLiteral("OpenDi"));
    SaveDi = new TSaveDialog(this);
    SaveDi->setObjectName(QStringLiteral("SaveDi"));
    for (TFileDialog* dialog : {static_cast<TFileDialog*>(OpenDi), static_cast<TFileDialog*>(SaveDi)})
        dialog->DefaultExt = QStringLiteral("gly");
    SaveDi->Filter = tr("Glyph files (*.gly);;PNG (*.png);;BMP (*.bmp);;SVG (*.svg);;XBM (*.xbm)");
}

void TMainForm::SetTabOrder()
{
    const QWidget* order[] = {R_Bar, G_Bar, B_Bar, Zoom, Clear0, Clear1, Load, Save, GlyphCode,
                              Copy, Paste, Sup, Sright, Sdown, Sleft, Invert, Mirror, Flip};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
}

void TMainForm::SetHints()
{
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
        {Zoom, tr("Left button paints, right button clears; from the keyboard, arrows move, Space, Return and Delete paint; %1 undoes, %2 redoes")
                   .arg(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText),
                        RedoKeys().join(tr(" or ")))},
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
    const std::pair<QWidget*, QString> names[] = {
        {Sup, tr("Shift up")},         {Sdown, tr("Shift down")},   {Sleft, tr("Shift left")},
        {Sright, tr("Shift right")},   {GlyphCode, tr("Glyph tag")}, {Glyph, tr("Glyph")},
        {ColEG, tr("Foreground colour")}, {Zoom, tr("Zoom")},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(name);
    // The cell under the pointer is told while the mouse is over the grid.
    Zoom->setMouseTracking(true);
    connect(Zoom, &TImage::Hover, this, &TMainForm::ZoomHover);
    // The grid takes the keyboard: a cursor cell, painted with keys.
    Zoom->OnKeyDown = [this](int key, Qt::KeyboardModifiers modifiers) { return ZoomKey(key, modifiers); };
    connect(Zoom, &TImage::KeyUp, this, &TMainForm::ZoomKeyUp);
    Zoom->OnCellAction = [this](QPoint cell, TImage::CellAction action) { ZoomCellAction(cell, action); };
}

void TMainForm::Describe()
{
    const int index = glyph_.ColourIndex();
    const QString colour = tr("Red %1, green %2, blue %3 (%4)")
                               .arg(LevelOf(index, Channel::Red))
                               .arg(LevelOf(index, Channel::Green))
                               .arg(LevelOf(index, Channel::Blue))
                               .arg(ForegroundColor().name(QColor::HexRgb).toUpper());
    const QString pixels = tr("%1 of %2 pixels set").arg(glyph_.SetCount()).arg(GlyphModel::Size * GlyphModel::Size);
    // Set only on a change: each change is an event a screen reader hears.
    const auto tell = [](QWidget* control, const QString& description) {
        if (control->accessibleDescription() != description)
            control->setAccessibleDescription(description);
    };
    tell(ColEG, colour);
    tell(Glyph, pixels);
    tell(Zoom, ZoomDescription());
}

// The preview's count, and the cell under the pointer.
QString TMainForm::ZoomDescription() const
{
    QString text = Glyph->accessibleDescription();
    if (pointerCell_)
        text += tr("; pointer on column %1, row %2").arg(pointerCell_->x()).arg(pointerCell_->y());
    return text;
}

void TMainForm::ZoomHover(bool inside, int x, int y)
{
    std::optional<QPoint> cell;
    if (inside)
        cell = CellAt(x, y);
    if (cell == pointerCell_)
        return;
    pointerCell_ = cell;
    Zoom->setAccessibleDescription(ZoomDescription());
}

std::vector<std::pair<TButton*, QKeySequence>> TMainForm::OperationKeys() const
{
    return {{Sup, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up)},
            {Sdown, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down)},
            {Sleft, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left)},
            {Sright, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right)},
            {Invert, QKeySequence(Qt::CTRL | Qt::Key_I)},
            {Mirror, QKeySequence(Qt::CTRL | Qt::Key_M)},
            {Flip, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)},
            {Clear0, QKeySequence(Qt::CTRL | Qt::Key_Delete)},
            {Clear1, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)}};
}

void TMainForm::AddShortcuts()
{
    const std::pair<QKeySequence::StandardKey, void (TMainForm::*)()> keys[] = {
        {QKeySequence::Copy, &TMainForm::CopyClick},
        {QKeySequence::Paste, &TMainForm::PasteClick},
        {QKeySequence::Open, &TMainForm::LoadClick},
        {QKeySequence::Save, &TMainForm::SaveClick},
    };
    for (const auto& [key, handler] : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, this, handler);
    auto* saveAs = new QShortcut(this);
    saveAs->setKeys(SaveAsKeys());
    connect(saveAs, &QShortcut::activated, this, &TMainForm::SaveAsClick);
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, &TMainForm::UndoClick);
    // Ctrl+Y as well everywhere: on X11 Qt's redo is Ctrl+Shift+Z alone.
    auto* redo = new QShortcut(this);
    redo->setKeys(RedoSequences());
    connect(redo, &QShortcut::activated, this, &TMainForm::RedoClick);
    connect(new QShortcut(QKeySequence::Quit, this), &QShortcut::activated, this, &QWidget::close);
    // Every operation has a key; the code box lets them pass.
    QList<QKeySequence> operationKeys;
    for (const auto& [button, key] : OperationKeys()) {
        connect(new QShortcut(key, this), &QShortcut::activated, button, &TButton::click);
        button->setToolTip(tr("%1 (%2)").arg(button->toolTip(), key.toString(QKeySequence::NativeText)));
        operationKeys.append(key);
    }
    GlyphCode->YieldKeys(operationKeys);
}

void TMainForm::ConnectHandlers()
{
    for (TTrackBar* bar : {R_Bar, G_Bar, B_Bar}) {
        connect(bar, &TTrackBar::valueChanged, this, &TMainForm::BarChange);
        // A thumb drag is one step, closed when the button comes up.
        connect(bar, &TTrackBar::sliderPressed, this, [this] { history_.Begin(glyph_); });
    }
    connect(this, &TForm::ButtonsReleased, this, [this] { history_.Commit(glyph_); });
    connect(Clear0, &TButton::clicked, this, &TMainForm::Clear0Click);
    connect(Clear1, &TButton::clicked, this, &TMainForm::Clear1Click);
    connect(Invert, &TButton::clicked, this, &TMainForm::InvertClick);
    connect(Mirror, &TButton::clicked, this, &TMainForm::MirrorClick);
    connect(Flip, &TButton::clicked, this, &TMainForm::FlipClick);
    connect(Sup, &TButton::clicked, this, &TMainForm::SupClick);
    connect(Sdown, &TButton::clicked, this, &TMainForm::SdownClick);
    connect(Sleft, &TButton::clicked, this, &TMainForm::SleftClick);
    connect(Sright, &TButton::clicked, this, &TMainForm::SrightClick);
    connect(Zoom, &TImage::MouseDown, this, &TMainForm::ZoomMouseDown);
    connect(Zoom, &TImage::MouseMove, this, &TMainForm::ZoomMouseMove);
    connect(Load, &TButton::clicked, this, &TMainForm::LoadClick);
    connect(Save, &TButton::clicked, this, &TMainForm::SaveClick);
    connect(Copy, &TButton::clicked, this, &TMainForm::CopyClick);
    connect(Paste, &TButton::clicked, this, &TMainForm::PasteClick);
    GlyphCode->OnContextPopup = [this](QPoint position, bool& handled) { GlyphCodeContextPopup(position, handled); };
    connect(this, &TForm::FileDropped, this, &TMainForm::FormDropFile);
    connect(this, &TForm::TextDropped, this, &TMainForm::FormDropText);
    connect(this, &TForm::PictureDropped, this, &TMainForm::FormDropPicture);
}

void TMainForm::FormCreate()
{
    // Painting goes to the canvases, which Qt shows double-buffered already.
    glyph_ = GlyphModel{};
    BarChange();
    history_ = GlyphHistory(glyph_);
    MarkSaved();
}

QColor TMainForm::BackgroundColor() const { return Ggroup->FaceColor(); }

QColor TMainForm::ForegroundColor() const { return ToQColor(C64toColor(glyph_.ColourIndex())); }

void TMainForm::BarChange()
{
    AsStep([this] { glyph_.SetColourIndex(ColourIndexOf(R_Bar->Position(), G_Bar->Position(), B_Bar->Position())); });
    ColEG->FillRect(ColEG->Picture().rect(), ForegroundColor().rgb());
    DrawZoom();
}

void TMainForm::DrawZoom()
{
    const QRgb foreground = ForegroundColor().rgb();
    const QRgb background = BackgroundColor().rgb();
    for (int y = 0; y < GlyphModel::Size; ++y) {
        for (int x = 0; x < GlyphModel::Size; ++x) {
            const bool set = glyph_.Pixel(x, y);
            const QRgb colour = set ? foreground : background;
            Glyph->SetPixel(x, y, colour);
            Zoom->SetCell({x, y}, set);
            // A cell that shows its colour and line already is left, so a
            // one-pixel change repaints one cell.
            const QRect cell = CellRect(x, y);
            const QImage& shown = Zoom->Picture();
            if (shown.pixel(cell.center()) == colour && shown.pixel(cell.topLeft()) == GridLineColor)
                continue;
            Zoom->FillRect(cell, colour);
            Zoom->FrameRect(cell, GridLineColor);
        }
    }
    GlyphCode->setText(QString::fromLatin1(MakeCode(glyph_)));
    Describe();
    if (isWindowModified() != Unsaved())
        setWindowModified(Unsaved());
}

void TMainForm::SetBit(int x, int y, bool set)
{
    glyph_.SetBit(x, y, set);
    DrawZoom();
}

void TMainForm::AsStep(const std::function<void()>& action)
{
    const bool opened = history_.Begin(glyph_);
    action();
    if (opened)
        history_.Commit(glyph_);
}

void TMainForm::Edit(void (GlyphModel::*operation)())
{
    AsStep([this, operation] { (glyph_.*operation)(); });
    DrawZoom();
}

void TMainForm::UndoClick()
{
    if (const auto glyph = history_.Undo(glyph_))
        Restore(*glyph);
}

void TMainForm::RedoClick()
{
    if (const auto glyph = history_.Redo(glyph_))
        Restore(*glyph);
}

void TMainForm::Restore(const GlyphModel& glyph)
{
    glyph_ = glyph;
    // The sliders follow quietly: their change would be a new step.
    for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue}) {
        const QSignalBlocker quiet(BarOf(channel));
        BarOf(channel)->SetPosition(LevelOf(glyph.ColourIndex(), channel));
    }
    BarChange();
}

void TMainForm::Clear0Click() { Edit(&GlyphModel::Clear); }
void TMainForm::Clear1Click() { Edit(&GlyphModel::Fill); }
void TMainForm::InvertClick() { Edit(&GlyphModel::Invert); }
void TMainForm::MirrorClick() { Edit(&GlyphModel::Mirror); }
void TMainForm::FlipClick() { Edit(&GlyphModel::Flip); }
void TMainForm::SupClick() { Edit(&GlyphModel::ShiftUp); }
void TMainForm::SdownClick() { Edit(&GlyphModel::ShiftDown); }
void TMainForm::SleftClick() { Edit(&GlyphModel::ShiftLeft); }
void TMainForm::SrightClick() { Edit(&GlyphModel::ShiftRight); }

// Any press paints: the left button sets, the others clear. A stroke, from
// the press until every button is up, is one step.
void TMainForm::ZoomMouseDown(Qt::MouseButton, Qt::MouseButtons held, int x, int y)
{
    history_.Commit(glyph_);  // a stroke whose release went elsewhere
    history_.Begin(glyph_);
    const QPoint cell = CellAt(x, y);
    Zoom->SetCursorCell(cell);
    SetBit(cell.x(), cell.y(), held.testFlag(Qt::LeftButton));
}

void TMainForm::ZoomMouseMove(Qt::MouseButtons held, int x, int y)
{
    if (!(held & (Qt::LeftButton | Qt::RightButton)))
        return;
    history_.Begin(glyph_);  // a right drag that came in from beside the grid
    const QPoint cell = CellAt(x, y);
    SetBit(cell.x(), cell.y(), held.testFlag(Qt::LeftButton));
}

// The tag as text, and the glyph as a picture at 1:1 in the same offer: a
// text field takes the one, a drawing program the other.
// Arrows move the cursor, stopping at the edges; with Shift they set the
// cell they come to and with Ctrl clear it, as a drag does, and such a run
// is one step until the key is let go. Space toggles, Return sets, Delete
// clears; Home and End go along the row, with Ctrl to the corners.
bool TMainForm::ZoomKey(int key, Qt::KeyboardModifiers modifiers)
{
    const QPoint at = Zoom->CursorCell();
    const bool shift = modifiers.testFlag(Qt::ShiftModifier), ctrl = modifiers.testFlag(Qt::ControlModifier);
    const int last = GlyphModel::Size - 1;
    QPoint to = at;
    switch (key) {
    case Qt::Key_Left: to.rx() = std::max(at.x() - 1, 0); break;
    case Qt::Key_Right: to.rx() = std::min(at.x() + 1, last); break;
    case Qt::Key_Up: to.ry() = std::max(at.y() - 1, 0); break;
    case Qt::Key_Down: to.ry() = std::min(at.y() + 1, last); break;
    case Qt::Key_Home: to = ctrl ? QPoint(0, 0) : QPoint(0, at.y()); break;
    case Qt::Key_End: to = ctrl ? QPoint(last, last) : QPoint(last, at.y()); break;
    case Qt::Key_Space:
        AsStep([&] { glyph_.SetBit(at.x(), at.y(), !glyph_.Pixel(at.x(), at.y())); });
        DrawZoom();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete:
    case Qt::Key_Backspace: {
        const bool set = key == Qt::Key_Return || key == Qt::Key_Enter;
        AsStep([&] { glyph_.SetBit(at.x(), at.y(), set); });
        DrawZoom();
        return true;
    }
    default: return false;
    }
    Zoom->SetCursorCell(to);
    const bool arrow = key != Qt::Key_Home && key != Qt::Key_End;
    if (arrow && shift != ctrl) {
        history_.Begin(glyph_);
        SetBit(to.x(), to.y(), shift);
    }
    return true;
}

// A screen reader's action on a cell: one step, and the cursor goes there.
void TMainForm::ZoomCellAction(QPoint cell, TImage::CellAction action)
{
    AsStep([&] {
        const bool set = action == TImage::CellAction::Toggle ? !glyph_.Pixel(cell.x(), cell.y())
                                                              : action == TImage::CellAction::Set;
        glyph_.SetBit(cell.x(), cell.y(), set);
    });
    Zoom->SetCursorCell(cell);
    DrawZoom();
}

// A run ends when its modifier comes up, or the grid loses the focus.
void TMainForm::ZoomKeyUp(int key)
{
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == 0)
        history_.Commit(glyph_);
}

void TMainForm::CopyClick()
{
    GlyphCode->SetSelStart(0);
    GlyphCode->SetSelLength(static_cast<int>(GlyphCode->text().size()));
    auto* picture = new QMimeData;
    QString error;
    const std::optional<QByteArray> png =
        WritePicture({{QPoint(0, 0), glyph_}}, QSize(GlyphModel::Size, GlyphModel::Size), 1, false, "png", &error);
    if (png)
        picture->setData(QStringLiteral("image/png"), *png);
    GlyphCode->CopyToClipboard(picture);
    MarkSaved();
}

// Text is pasted as the text it is, even beside a picture; only a clipboard
// without text but with a picture brings the picture in.
void TMainForm::PasteClick()
{
    const QMimeData* offer = QGuiApplication::clipboard()->mimeData();
    if (offer && !offer->hasText()) {
        if (const QString format = PictureFormatOf(offer->formats()); !format.isEmpty()) {
            FormDropPicture(offer->data(format));
            return;
        }
    }
    PasteWith([this] { return GlyphCode->PasteFromClipboard(); });
}

void TMainForm::ImportPicture(const QByteArray& bytes)
{
    ImageGlyph picture = GlyphFromPicture(bytes);
    // A picture of another size is fitted, as the user sees and chooses.
    if (picture.wrongSize) {
        if (const auto fitted = FittedPicture::From(bytes, &picture.error)) {
            FitDialog dialog(*fitted, this);
            if (dialog.exec() != QDialog::Accepted)
                return;
            picture.glyph = dialog.Glyph();
        }
    }
    if (!picture.glyph) {
        ShowMessage(this, tr("ERROR: %1").arg(picture.error));
        return;
    }
    // Through the tag, so the sliders move as for a pasted one.
    AsStep([this, &picture] { SetGlyphFromCode(MakeCode(*picture.glyph)); });
    file_.clear();  // a picture is no tag file to save back to
    ShowFile();
    DrawZoom();
}

// Offered but not handed over, a picture or text is told as such.
void TMainForm::FormDropPicture(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        TellNotHandedOver();
    else
        ImportPicture(bytes);
}

void TMainForm::TellNotHandedOver() { ShowMessage(this, tr("ERROR: The other program did not hand over its data")); }

bool TMainForm::OpenedAsPicture(const QByteArray& path, QString* reason)
{
    if (QFileInfo(QFile::decodeName(path)).suffix().compare(QLatin1String("gly"), Qt::CaseInsensitive) == 0)
        return false;
    qint64 size = 0;
    const std::optional<QByteArray> start = ReadFileStart(path, PictureByteLimit, reason, &size);
    if (!start || !(LooksLikePicture(*start) || IsPictureName(QFile::decodeName(path))))
        return false;
    // The whole picture is what was read; a larger one is not decoded.
    ImportPicture(size > PictureByteLimit ? QByteArray() : *start);
    return true;
}

// The box takes the text as its own paste does, and the tag is read from it.
// Of a line too long to show the box keeps only its start, so its length
// comes from the paste.
void TMainForm::PasteWith(const std::function<std::size_t()>& paste)
{
    GlyphCode->SetReadOnly(false);
    GlyphCode->clear();
    const std::size_t length = paste();
    bool decoded = false;
    AsStep([&] { decoded = DecodeText(length, [this] { return GlyphCode->Bytes(); }); });
    if (decoded) {
        file_.clear();  // pasted, the glyph no longer is its file's
        ShowFile();
    }
    DrawZoom();
    GlyphCode->SetReadOnly(true);
}

void TMainForm::FormDropText(const QString& text)
{
    if (text.isEmpty()) {
        TellNotHandedOver();
        return;
    }
    PasteWith([this, &text] { return GlyphCode->PasteText(text); });
}

// Dropped, a file that cannot be read is told as one from the command line.
void TMainForm::FormDropFile(const QByteArray& path)
{
    if (const auto reason = OpenFile(path))
        TellNotOpened(path, *reason);
}

void TMainForm::GlyphCodeContextPopup(QPoint, bool& handled) { handled = true; }

void TMainForm::LoadClick()
{
    // Asked of the picture plugins when first needed: loading them at
    // start-up would keep the window from the screen.
    if (OpenDi->Filter.isEmpty())
        OpenDi->Filter = tr("Glyph files (*.gly);;Pictures (%1);;All files (*)").arg(ReadablePictureNames());
    if (OpenDi->Execute())
        OpenFile(OpenDi->FileName);
}

std::optional<QString> TMainForm::OpenFile(const QString& path) { return OpenFile(QFile::encodeName(path)); }

std::optional<QString> TMainForm::OpenFile(const QByteArray& path)
{
    // A file that cannot be opened or read changes nothing and says nothing.
    std::size_t length = 0;
    QString reason;
    if (OpenedAsPicture(path, &reason))
        return std::nullopt;
    const std::optional<std::string> line = ReadFirstLine(path, &reason, &length);
    if (!line)
        return reason;
    bool decoded = false;
    AsStep([&] { decoded = DecodeText(length, [&line] { return *line; }); });
    if (decoded) {
        file_ = path;
        MarkSaved();
    }
    DrawZoom();
    return std::nullopt;
}

void TMainForm::TellNotOpened(const QByteArray& path, const QString& reason)
{
    ShowMessage(this, tr("ERROR: Could not open %1: %2").arg(QFile::decodeName(path), reason));
}

void TMainForm::SaveClick() { SaveGlyph(false); }

void TMainForm::SaveAsClick() { SaveGlyph(true); }

bool TMainForm::SaveGlyph(bool askName)
{
    const QByteArray target = askName || file_.isEmpty() ? ChooseSaveName() : file_;
    if (target.isEmpty())
        return false;
    // A failed save is told: silence would say the glyph is safe.
    const std::optional<std::string> bytes = FileBytes(target);
    if (!bytes)
        return false;
    if (const auto reason = WriteWholeFile(target, *bytes)) {
        ShowMessage(this, QString::fromStdString(
                              SaveFailedMessage(QFile::decodeName(target).toStdString(), reason->toStdString())));
        return false;
    }
    file_ = target;
    MarkSaved();
    return true;
}

// The dialog starts at the glyph's file, or in the last folder with no name.
// A No to replacing a file goes back to the dialog, as Qt's own does.
QByteArray TMainForm::ChooseSaveName()
{
    if (!file_.isEmpty())
        SaveDi->FileName = QFile::decodeName(file_);
    else if (!SaveDi->FileName.isEmpty())
        SaveDi->FileName = QFileInfo(SaveDi->FileName).absolutePath() + QLatin1Char('/');
    const QString own = file_.isEmpty() ? QString() : QFileInfo(QFile::decodeName(file_)).canonicalFilePath();
    while (SaveDi->Execute()) {
        const QFileInfo chosen(SaveDi->FileName);
        if (!chosen.exists() || (!own.isEmpty() && chosen.canonicalFilePath() == own))
            return QFile::encodeName(SaveDi->FileName);
        const QString question =
            QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
        if (AskToReplace(this, question.arg(chosen.fileName())))
            return QFile::encodeName(SaveDi->FileName);
    }
    return {};
}

// A glyph file, or by the name's suffix a picture that reopens as the glyph.
std::optional<std::string> TMainForm::FileBytes(const QByteArray& path)
{
    const std::string suffix = QFileInfo(QFile::decodeName(path)).suffix().toLower().toStdString();
    if (suffix == "gly" || std::find(PictureFormats().begin(), PictureFormats().end(), suffix) == PictureFormats().end())
        return GlyphFileContents(GlyphCode->Bytes());
    QString error;
    const std::optional<QByteArray> picture =
        WritePicture({{QPoint(0, 0), glyph_}}, QSize(GlyphModel::Size, GlyphModel::Size), 1, false, suffix, &error);
    if (!picture) {
        ShowMessage(this, QString::fromStdString(
                              SaveFailedMessage(QFile::decodeName(path).toStdString(), error.toStdString())));
        return std::nullopt;
    }
    return picture->toStdString();
}

void TMainForm::MarkSaved()
{
    saved_ = glyph_;
    ShowFile();
}

void TMainForm::ShowFile()
{
    // Qt adds the program's name, and on macOS the file's icon.
    setWindowFilePath(QFile::decodeName(file_));
    setWindowTitle(file_.isEmpty() ? tr("Untitled") + QStringLiteral("[*]") : QString());
    setWindowModified(Unsaved());
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    bool close = !Unsaved();
    if (!close) {
        switch (AskToSave(this, tr("Save changes to the glyph before closing?"))) {
        case SaveChoice::Save: close = SaveGlyph(false); break;
        case SaveChoice::Discard: close = true; break;
        case SaveChoice::Cancel: break;
        }
    }
    event->setAccepted(close);
}

TTrackBar* TMainForm::BarOf(Channel channel) const
{
    switch (channel) {
    case Channel::Red: return R_Bar;
    case Channel::Green: return G_Bar;
    case Channel::Blue: return B_Bar;
    }
    return R_Bar;
}

// The length is checked first, as the decoder does, so a text of another
// length is told by its length alone: a huge paste is not copied into bytes,
// and a line longer than what was kept of it gets its true length.
bool TMainForm::DecodeText(std::size_t length, const std::function<std::string()>& bytes)
{
    if (length == TagLength)
        return SetGlyphFromCode(bytes());
    ShowMessage(this, QString::fromStdString(LengthMessage(length)));
    return false;
}

bool TMainForm::SetGlyphFromCode(std::string_view text)
{
    // Each level change moves its slider, whose change runs BarChange.
    const auto message = tessorin::SetGlyphFromCode(
        glyph_, text, [this](Channel channel, int level) { BarOf(channel)->SetPosition(level); });
    if (message) {
        ShowMessage(this, QString::fromStdString(*message));
        return false;
    }
    return true;
}

} // namespace tessorin
