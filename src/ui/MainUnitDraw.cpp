// SPDX-License-Identifier: MIT
// The window's drawing: the colour, the grid at its cell size, and zoom.
#include "MainUnit.h"

#include "Colors.h"
#include "GlyphTag.h"
#include "ZoomGrid.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace tessorin {

// The layout scaled around the grid: the grid and its group grow, what
// stands right of it moves right, and the tag box moves down and widens.
void TMainForm::LayOut(int cellSize)
{
    if (cellSize == Zoom->CellSize())
        return;
    const int grown = GlyphModel::Size * (cellSize - ZoomCell);
    constexpr int right = 248;  // the first column right of the grid
    for (const auto& [control, designed] : layout_) {
        if (control == ZoomGroup)
            control->setGeometry(designed.adjusted(0, 0, grown, grown));
        else if (control == GlyphCode)
            control->setGeometry(designed.adjusted(0, grown, grown, grown));
        else if (designed.left() >= right)
            control->setGeometry(designed.translated(grown, 0));
    }
    Zoom->SetCanvasSize(GlyphModel::Size * cellSize, GlyphModel::Size * cellSize);
    Zoom->SetCellGrid(cellSize);
    DrawZoom();
}

void TMainForm::SetZoom(int cellSize)
{
    LayOut(cellSize);
    SetClientSize(ClientFor(cellSize), ClientFor(ZoomCell));
}

// The largest whole cells whose layout fits the room, 12 pixels at least.
void TMainForm::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    if (!Zoom || layout_.empty())
        return;
    const QSize room = Room();
    int cell = ZoomCells.back();
    while (cell > ZoomCell && !(ClientFor(cell).width() <= room.width() && ClientFor(cell).height() <= room.height()))
        --cell;
    LayOut(cell);
}

// At first, before it is shown, and on each new screen.
void TMainForm::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (screenFollowed_ || !windowHandle())
        return;
    screenFollowed_ = true;
    connect(windowHandle(), &QWindow::screenChanged, this, &TMainForm::FitZoom);
}

QSize TMainForm::ClientFor(int cellSize) const
{
    const int grown = GlyphModel::Size * (cellSize - ZoomCell);
    return QSize(445, 281) + QSize(grown, grown);
}

// On a screen too small for 12-pixel cells, as much of the window as fits.
void TMainForm::FitZoom()
{
    constexpr int opening = 24;
    int cell = opening;
    while (cell > ZoomCell && !FitsOnScreen(ClientFor(cell)))
        cell = *(std::find(ZoomCells.begin(), ZoomCells.end(), cell) - 1);
    SetZoom(cell);
    // Before it is shown, the window is placed once its frame is known.
    if (isVisible())
        KeepOnScreen();
}

// To the next size of the list in that direction; larger only while the
// window, frame and all, still fits on its screen.
void TMainForm::StepZoom(int steps)
{
    const int now = Zoom->CellSize();
    int cellSize = now;
    if (steps > 0) {
        const auto* next = std::upper_bound(ZoomCells.begin(), ZoomCells.end(), now);
        cellSize = next == ZoomCells.end() ? ZoomCells.back() : *next;
    } else {
        const auto* next = std::lower_bound(ZoomCells.begin(), ZoomCells.end(), now);
        cellSize = next == ZoomCells.begin() ? ZoomCells.front() : *(next - 1);
    }
    if (cellSize > now && !FitsOnScreen(ClientFor(cellSize)))
        return;
    SetZoom(cellSize);
    KeepOnScreen();
}

QColor TMainForm::BackgroundColor() const { return Ggroup->FaceColor(); }

QColor TMainForm::ForegroundColor() const { return ToQColor(C64toColor(glyph_.ColourIndex())); }

void TMainForm::BarChange()
{
    AsStep(QT_TR_NOOP("Colour Change"),
           [this] { glyph_.SetColourIndex(ColourIndexOf(R_Bar->value(), G_Bar->value(), B_Bar->value())); });
    DrawColour();
    DrawZoom();
}

// Framed as the slider ticks are drawn, the strip stands out on any theme,
// whatever its colour.
void TMainForm::DrawColour()
{
    ColEG->FillRect(ColEG->Picture().rect(), ForegroundColor().rgb());
    ColEG->FrameRect(ColEG->Picture().rect(), TickColour(palette()).rgb());
}

void TMainForm::changeEvent(QEvent* event)
{
    TForm::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && Zoom) {
        DrawColour();
        DrawZoom();
    }
}

void TMainForm::DrawZoom()
{
    const QRgb foreground = ForegroundColor().rgb();
    const QRgb background = BackgroundColor().rgb();
    const int size = Zoom->CellSize();
    // A set cell that stands out from a clear one by less than 3:1 gets a
    // ring inside its line, black or white, whichever stands out more from
    // both.
    std::optional<QRgb> ring;
    const QColor set(foreground), clear(background);
    if (ContrastRatio(set, clear) < 3) {
        const auto against = [&](QColor c) { return std::min(ContrastRatio(c, set), ContrastRatio(c, clear)); };
        ring = against(Qt::black) >= against(Qt::white) ? 0xFF000000 : 0xFFFFFFFF;
    }
    for (int y = 0; y < GlyphModel::Size; ++y) {
        for (int x = 0; x < GlyphModel::Size; ++x) {
            const bool set = glyph_.Pixel(x, y);
            const QRgb colour = set ? foreground : background;
            Glyph->SetPixel(x, y, colour);
            Zoom->SetCell({x, y}, set);
            // A cell that shows its colour and line already is left, so a
            // one-pixel change repaints one cell.
            const QRect cell = CellRect(x, y, size);
            const QImage& shown = Zoom->Picture();
            const QRgb inner = set && ring ? *ring : colour;
            // Read straight from the canvas's lines: QImage::pixel per cell was
            // a good part of a drag step.
            const auto at = [&shown](QPoint p) { return reinterpret_cast<const QRgb*>(shown.constScanLine(p.y()))[p.x()]; };
            if (at(cell.center()) == colour && at(cell.topLeft()) == GridLineColour && at(cell.topLeft() + QPoint(1, 1)) == inner)
                continue;
            Zoom->FillRect(cell, colour);
            Zoom->FrameRect(cell, GridLineColour);
            if (inner != colour)
                Zoom->FrameRect(cell.adjusted(1, 1, -1, -1), inner);
        }
    }
    GlyphCode->setText(QString::fromLatin1(MakeCode(glyph_)));
    Describe();
    if (isWindowModified() != Unsaved())
        setWindowModified(Unsaved());
}

} // namespace tessorin
