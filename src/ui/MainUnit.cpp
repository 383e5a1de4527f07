// SPDX-License-Identifier: MIT
// The window: its controls as laid out, their names, hints and keys.
#include "MainUnit.h"

#include "Accessible.h"
#include "Colors.h"
#include "MessageBox.h"
#include "ZoomGrid.h"

#include <QFile>
#include <QFileInfo>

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
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QLatin1String(name));
    // A label takes the width of a longer caption, as in another language.
    if constexpr (std::is_same_v<Control, TLabel>) {
        control->setTextFormat(Qt::PlainText);
        width = std::max(width, control->sizeHint().width());
    }
    control->setGeometry(left, top, width, height);
    return control;
}

} // namespace

TMainForm::TMainForm() : TForm(QStringLiteral("Tessorin"), 338, 180, 445, 281)
{
    CreateControls();
    SetTabOrder();
    CreateCommands();
    SetAccessibleNames();
    ConnectHandlers();
    setAcceptDrops(true);
    // The layout as drawn, for the 12-pixel cells; other sizes move it.
    for (QWidget* control : Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        layout_.emplace_back(control, control->geometry());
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

void TMainForm::CreateControls()
{
    FcolGroup = Place<TGroupBox>("FcolGroup", Client(), 320, 48, 121, 129, tr("Foreground Colour"));
    Label1 = Place<TLabel>("Label1", FcolGroup, 8, 24, 20, 13, tr("Red"));
    Label2 = Place<TLabel>("Label2", FcolGroup, 8, 56, 29, 13, tr("Green"));
    Label3 = Place<TLabel>("Label3", FcolGroup, 8, 88, 21, 13, tr("Blue"));
    R_Bar = Place<TTrackBar>("R_Bar", FcolGroup, 40, 24, 49, 25, 0, 3);
    G_Bar = Place<TTrackBar>("G_Bar", FcolGroup, 40, 56, 49, 25, 0, 3);
    B_Bar = Place<TTrackBar>("B_Bar", FcolGroup, 40, 88, 49, 25, 0, 3);
    for (TTrackBar* bar : {R_Bar, G_Bar, B_Bar})
        bar->SetThumbLength(16);
    ColEG = Place<TImage>("ColEG", FcolGroup, 96, 16, 17, 105, 17, 105);

    ZoomGroup = Place<TGroupBox>("ZoomGroup", Client(), 8, 8, 233, 241, tr("Zoom"));
    Zoom = Place<TImage>("Zoom", ZoomGroup, 9, 16, 216, 216, 216, 216);
    Zoom->SetCellGrid(ZoomCell);

    Ggroup = Place<TGroupBox>("Ggroup", Client(), 248, 8, 44, 41, tr("Glyph"));
    Glyph = Place<TImage>("Glyph", Ggroup, 13, 16, 18, 18, GlyphModel::Size, GlyphModel::Size);

    Load = Place<TButton>("Load", Client(), 320, 16, 57, 25, tr("Load"));
    Save = Place<TButton>("Save", Client(), 384, 16, 57, 25, tr("Save"));
    Sup = Place<TButton>("Sup", Client(), 272, 56, 17, 17, Qt::UpArrow);
    Sleft = Place<TButton>("Sleft", Client(), 248, 72, 17, 17, Qt::LeftArrow);
    Sright = Place<TButton>("Sright", Client(), 296, 72, 17, 17, Qt::RightArrow);
    Sdown = Place<TButton>("Sdown", Client(), 272, 80, 17, 17, Qt::DownArrow);
    Invert = Place<TButton>("Invert", Client(), 248, 104, 65, 17, tr("Invert"));
    Mirror = Place<TButton>("Mirror", Client(), 248, 128, 65, 17, tr("Mirror"));
    Flip = Place<TButton>("Flip", Client(), 248, 152, 65, 17, tr("Flip"));
    Clear0 = Place<TButton>("Clear0", Client(), 320, 184, 57, 25, tr("Clear"));
    Clear1 = Place<TButton>("Clear1", Client(), 384, 184, 57, 25, tr("Fill"));
    Copy = Place<TButton>("Copy", Client(), 320, 224, 57, 25, tr("Copy"));
    Paste = Place<TButton>("Paste", Client(), 384, 224, 57, 25, tr("Paste"));

    GlyphCode = Place<TEdit>("GlyphCode", Client(), 8, 256, 433, 21);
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

// The decoder's messages, in the user's language; in English, to the byte.
QString TMainForm::FaultText(const TagFault& fault)
{
    if (fault.kind == TagFault::Kind::Character)
        return tr("ERROR: Illegal character at position %1").arg(fault.at);
    if (fault.at > LongestCountedLength)
        return tr("ERROR: Glyph tag not equal to 55 bytes (more than %1)").arg(LongestCountedLength);
    return tr("ERROR: Glyph tag not equal to 55 bytes (%1)").arg(fault.at);
}

void TMainForm::TellNotOpened(const QByteArray& path, const QString& reason)
{
    ShowMessage(this, tr("ERROR: Could not open %1: %2").arg(QFile::decodeName(path), reason));
}

void TMainForm::TellNotSaved(const QByteArray& path, const QString& reason)
{
    ShowMessage(this, tr("ERROR: Could not save %1: %2").arg(QFile::decodeName(path), reason));
}

QString TMainForm::FileName(const QByteArray& path) { return QFileInfo(QFile::decodeName(path)).fileName(); }

QString TMainForm::PixelCount() const
{
    // With 18 x 18 cells and 9 of them set, this reads "9 of 324 pixels set".
    return tr("%1 of %2 pixels set").arg(glyph_.SetCount()).arg(GlyphModel::Size * GlyphModel::Size);
}

// Counts at the time of the call, so it belongs after the edit. The text in `done` has to be
// translated already.
void TMainForm::AnnounceDone(const QString& done) { Announce(this, tr("%1. %2").arg(done, PixelCount())); }

// The preview's count, the cell under the pointer, and the grid's keys,
// which a screen reader has no other way to.
QString TMainForm::ZoomDescription() const
{
    QString text = Glyph->accessibleDescription();
    if (pointerCell_)
        text += tr("; pointer on row %1, column %2").arg(pointerCell_->y() + 1).arg(pointerCell_->x() + 1);
    return Zoom->toolTip().isEmpty() ? text : tr("%1. %2").arg(text, Zoom->toolTip());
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

void TMainForm::ConnectHandlers()
{
    for (const auto& [bar, label] : {std::pair{R_Bar, Label1}, std::pair{G_Bar, Label2}, std::pair{B_Bar, Label3}}) {
        connect(bar, &TTrackBar::valueChanged, this, &TMainForm::BarChange);
        // A screen reader says the level itself, after the slider's
        // description with its channel and range; the colour it makes is
        // told as the user picked it.
        connect(bar, &TTrackBar::valueChanged, this, [this, bar = bar] {
            if (!bar->hasFocus())
                return;
            const int index = glyph_.ColourIndex();
            const QString colour = tr("Colour %1: red %2, green %3, blue %4")
                                       .arg(index)
                                       .arg(LevelOf(index, Channel::Red))
                                       .arg(LevelOf(index, Channel::Green))
                                       .arg(LevelOf(index, Channel::Blue));
            Announce(this, colour);
        });
        // A thumb drag is one step, closed when the button comes up.
        connect(bar, &TTrackBar::sliderPressed, this, [this] { BeginStep(QT_TR_NOOP("Colour Change")); });
    }
    connect(this, &TForm::ButtonsReleased, this, &TMainForm::CommitStep);
    connect(Zoom, &TImage::MouseDown, this, &TMainForm::ZoomMouseDown);
    connect(Zoom, &TImage::MouseMove, this, &TMainForm::ZoomMouseMove);
    GlyphCode->OnContextPopup = [this](QPoint position, bool& handled) { GlyphCodeContextPopup(position, handled); };
}

void TMainForm::FormCreate()
{
    // Painting goes to the canvases, which Qt shows double-buffered already.
    glyph_ = GlyphModel{};
    BarChange();
    history_ = GlyphHistory(glyph_);
    ShowHistory();
    MarkSaved();
}

} // namespace tessorin
