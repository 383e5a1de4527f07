// SPDX-License-Identifier: MIT
#pragma once

#include "GlyphModel.h"
#include "TButton.h"
#include "TEdit.h"
#include "TFileDialog.h"
#include "TForm.h"
#include "TGroupBox.h"
#include "TImage.h"
#include "TLabel.h"
#include "TTrackBar.h"

#include <optional>
#include <string_view>

namespace tessorin {

// The editor's one window. The glyph lives in `glyph_`; every control shows
// it and none keeps a copy of its own.
class TMainForm : public TForm {
    Q_OBJECT
public:
    TMainForm();

    const GlyphModel& Model() const { return glyph_; }

    // Loads a glyph file as Load does; when it cannot be read, returns why.
    std::optional<QString> OpenFile(const QString& path);

    // Controls, named as in the window's layout; all owned through Qt parents.
    TGroupBox* FcolGroup;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TTrackBar* R_Bar;
    TTrackBar* G_Bar;
    TTrackBar* B_Bar;
    TImage* ColEG;
    TGroupBox* ZoomGroup;
    TImage* Zoom;
    TGroupBox* Ggroup;
    TImage* Glyph;
    TButton* Load;
    TButton* Save;
    TButton* Sup;
    TButton* Sleft;
    TButton* Sright;
    TButton* Sdown;
    TButton* Invert;
    TButton* Mirror;
    TButton* Flip;
    TButton* Clear0;
    TButton* Clear1;
    TButton* Copy;
    TButton* Paste;
    TEdit* GlyphCode;
    TOpenDialog* OpenDi;
    TSaveDialog* SaveDi;

    // Handlers.
    void FormCreate();
    void BarChange();
    void Clear0Click();
    void Clear1Click();
    void InvertClick();
    void MirrorClick();
    void FlipClick();
    void SupClick();
    void SdownClick();
    void SleftClick();
    void SrightClick();
    void ZoomMouseDown(Qt::MouseButton button, Qt::MouseButtons held, int x, int y);
    void ZoomMouseMove(Qt::MouseButtons held, int x, int y);
    void LoadClick();
    void SaveClick();
    void CopyClick();
    void PasteClick();
    void GlyphCodeContextPopup(QPoint position, bool& handled);
    void FormDropFile(const QString& path);
    void FormDropText(const QString& text);

    // Working methods.
    void DrawZoom();
    void SetBit(int x, int y, bool set);

    // The colour of clear pixels: the face colour of the preview's frame.
    QColor BackgroundColor() const;
    QColor ForegroundColor() const;

    // Decodes a tag into the glyph, moving the sliders one level at a time;
    // a bad tag shows its message and changes nothing. No redraw at the end.
    bool SetGlyphFromCode(std::string_view text);

private:
    void CreateControls();
    void ConnectHandlers();
    void SetTabOrder();
    void SetHints();
    void SetAccessibleNames();
    // Keeps what a screen reader hears of the colour and the glyph current.
    void Describe();
    QString ZoomDescription() const;
    void ZoomHover(bool inside, int x, int y);
    void AddShortcuts();

    void PasteText(const QString& text);
    TTrackBar* BarOf(Channel channel) const;
    // Runs one edit of the glyph, then the redraw cycle.
    void Edit(void (GlyphModel::*operation)());

    GlyphModel glyph_;
    std::optional<QPoint> pointerCell_;  // the zoom cell under the pointer
};

} // namespace tessorin
