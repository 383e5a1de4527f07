// SPDX-License-Identifier: MIT
#pragma once

#include "Colors.h"
#include "MainUnit.h"

#include <QAction>
#include <QClipboard>
#include <QMenuBar>
#include <QGuiApplication>

#include <string>

namespace tessorin {

// For tests and benchmarks: the window's controls, found by their layout
// names as a user's tools would find them.
class WindowControls {
public:
    explicit WindowControls(TMainForm& form) : form_(form) {}
    // The area under the menu bar that the controls stand in.
    QWidget* Controls() const { return Find<QWidget>("Controls"); }
    QMenuBar* MenuBar() const { return form_.findChild<QMenuBar*>(); }
    // A command by its action's name, as "actionUndo".
    QAction* Action(const char* name) const { return Find<QAction>(name); }
    TGroupBox* FcolGroup() const { return Find<TGroupBox>("FcolGroup"); }
    TLabel* Label1() const { return Find<TLabel>("Label1"); }
    TLabel* Label2() const { return Find<TLabel>("Label2"); }
    TLabel* Label3() const { return Find<TLabel>("Label3"); }
    TTrackBar* R_Bar() const { return Find<TTrackBar>("R_Bar"); }
    TTrackBar* G_Bar() const { return Find<TTrackBar>("G_Bar"); }
    TTrackBar* B_Bar() const { return Find<TTrackBar>("B_Bar"); }
    TImage* ColEG() const { return Find<TImage>("ColEG"); }
    TGroupBox* ZoomGroup() const { return Find<TGroupBox>("ZoomGroup"); }
    TImage* Zoom() const { return Find<TImage>("Zoom"); }
    TGroupBox* Ggroup() const { return Find<TGroupBox>("Ggroup"); }
    TImage* Glyph() const { return Find<TImage>("Glyph"); }
    TButton* Load() const { return Find<TButton>("Load"); }
    TButton* Save() const { return Find<TButton>("Save"); }
    TButton* Sup() const { return Find<TButton>("Sup"); }
    TButton* Sleft() const { return Find<TButton>("Sleft"); }
    TButton* Sright() const { return Find<TButton>("Sright"); }
    TButton* Sdown() const { return Find<TButton>("Sdown"); }
    TButton* Invert() const { return Find<TButton>("Invert"); }
    TButton* Mirror() const { return Find<TButton>("Mirror"); }
    TButton* Flip() const { return Find<TButton>("Flip"); }
    TButton* Clear0() const { return Find<TButton>("Clear0"); }
    TButton* Clear1() const { return Find<TButton>("Clear1"); }
    TButton* Copy() const { return Find<TButton>("Copy"); }
    TButton* Paste() const { return Find<TButton>("Paste"); }
    TEdit* GlyphCode() const { return Find<TEdit>("GlyphCode"); }
    TFileDialog* OpenDi() const { return Find<TFileDialog>("OpenDi"); }
    TFileDialog* SaveDi() const { return Find<TFileDialog>("SaveDi"); }

    // A tag put in through the clipboard and Paste, as a user would.
    void PasteTag(const std::string& tag) const
    {
        // Replaces the text of the application-wide clipboard, which is not put back afterwards.
        // It has to be set before the click, as Paste works from what the clipboard holds.
        QGuiApplication::clipboard()->setText(QString::fromStdString(tag));
        Paste()->click();
    }
    // Clear pixels show the face of the preview's frame.
    QColor BackgroundColor() const { return Ggroup()->FaceColor(); }
    // Worked out from the model's colour index and not read from the screen, so a test can compare
    // it with what was painted.
    QColor ForegroundColor() const { return ToQColor(C64toColor(form_.Model().ColourIndex())); }

private:
    // Control must be the type the form gave the object of that name, since static_cast does no
    // check at run time.
    template <typename Control>
    Control* Find(const char* name) const
    {
        // findChild searches all levels below the form, so controls inside group boxes are found
        // too, and gives null when no object has the name.
        return static_cast<Control*>(form_.findChild<QObject*>(QLatin1String(name)));
    }

    TMainForm& form_;
};

} // namespace tessorin
