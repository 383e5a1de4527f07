// SPDX-License-Identifier: MIT
#pragma once

#include "MainUnit.h"

namespace tessorin {

// For tests and benchmarks only: the controls and working methods that the
// window keeps to itself, by their layout names.
class TMainFormAccess {
public:
    explicit TMainFormAccess(TMainForm& form) : form_(form) {}
    // Each accessor hands out the form's own pointer, not a copy; the control stays owned by its
    // Qt parent, so callers must not delete it.
    TGroupBox* FcolGroup() const { return form_.FcolGroup; }
    TLabel* Label1() const { return form_.Label1; }
    TLabel* Label2() const { return form_.Label2; }
    TLabel* Label3() const { return form_.Label3; }
    TTrackBar* R_Bar() const { return form_.R_Bar; }
    TTrackBar* G_Bar() const { return form_.G_Bar; }
    TTrackBar* B_Bar() const { return form_.B_Bar; }
    TImage* ColEG() const { return form_.ColEG; }
    TGroupBox* ZoomGroup() const { return form_.ZoomGroup; }
    TImage* Zoom() const { return form_.Zoom; }
    TGroupBox* Ggroup() const { return form_.Ggroup; }
    TImage* Glyph() const { return form_.Glyph; }
    TButton* Load() const { return form_.Load; }
    TButton* Save() const { return form_.Save; }
    TButton* Sup() const { return form_.Sup; }
    TButton* Sleft() const { return form_.Sleft; }
    TButton* Sright() const { return form_.Sright; }
    TButton* Sdown() const { return form_.Sdown; }
    TButton* Invert() const { return form_.Invert; }
    TButton* Mirror() const { return form_.Mirror; }
    TButton* Flip() const { return form_.Flip; }
    TButton* Clear0() const { return form_.Clear0; }
    TButton* Clear1() const { return form_.Clear1; }
    TButton* Copy() const { return form_.Copy; }
    TButton* Paste() const { return form_.Paste; }
    TEdit* GlyphCode() const { return form_.GlyphCode; }
    // LoadClick fills Filter only while it is empty, so one set through here beforehand stays.
    TOpenDialog* OpenDi() const { return form_.OpenDi; }
    // ChooseSaveName rewrites FileName before the dialog runs: with no current file, "/tmp/a.gly"
    // becomes "/tmp/".
    TSaveDialog* SaveDi() const { return form_.SaveDi; }

    // A refused tag shows its message and gives false. Redraws come only from sliders that move,
    // so follow with DrawZoom, or a tag of the same colour stays unpainted.
    bool SetGlyphFromCode(std::string_view text) { return form_.SetGlyphFromCode(text); }
    // Also rewrites the tag box and the modified mark from the glyph.
    void DrawZoom() { form_.DrawZoom(); }
    void SetBit(int x, int y, bool set) { form_.SetBit(x, y, set); }
    QColor BackgroundColor() const { return form_.BackgroundColor(); }
    // Computed from the glyph's colour index, not from the slider positions.
    QColor ForegroundColor() const { return form_.ForegroundColor(); }

private:
    // Borrowed, so the form must outlive this object.
    TMainForm& form_;
};

} // namespace tessorin
