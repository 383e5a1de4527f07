// SPDX-License-Identifier: MIT
#pragma once

#include "GlyphHistory.h"
#include "GlyphModel.h"
#include "GlyphTag.h"
#include "TButton.h"
#include "TEdit.h"
#include "TFileDialog.h"
#include "TForm.h"
#include "TGroupBox.h"
#include "TImage.h"
#include "TLabel.h"
#include "TTrackBar.h"

class QAction;

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tessorin {

// The editor's one window: it holds the glyph, shows it in every control,
// and is what a program creates and shows. Its controls carry their layout
// names as object names.
class TMainForm : public TForm {
    Q_OBJECT
public:
    TMainForm();
    ~TMainForm() override;

    const GlyphModel& Model() const { return glyph_; }

    // Loads a glyph file as Load does; when it cannot be read, returns why.
    std::optional<QString> OpenFile(const QString& path);
    // The same by the name's bytes, which need not be text.
    std::optional<QString> OpenFile(const QByteArray& nativePath);
    // Tells in a box that a file from the command line or the desktop could
    // not be opened: no Load was clicked there to expect an answer.
    void TellNotOpened(const QByteArray& nativePath, const QString& reason);

    // The glyph differs from the one that last went to a file or came from
    // one (at first, the start glyph).
    bool Unsaved() const { return glyph_ != saved_; }

protected:
    // Asks before unsaved work is closed.
    void closeEvent(QCloseEvent* event) override;
    // A new theme repaints what is drawn from it.
    void changeEvent(QEvent* event) override;
    // Drops: a glyph file or a picture file, else text, else a picture
    // carried in the drop itself.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The grid takes the largest cells that fit the room the window gives.
    void resizeEvent(QResizeEvent* event) override;

private:
    // Controls, named as in the window's layout; all owned through Qt parents.
    TGroupBox* FcolGroup = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TTrackBar* R_Bar = nullptr;
    TTrackBar* G_Bar = nullptr;
    TTrackBar* B_Bar = nullptr;
    TImage* ColEG = nullptr;
    TGroupBox* ZoomGroup = nullptr;
    TImage* Zoom = nullptr;
    TGroupBox* Ggroup = nullptr;
    TImage* Glyph = nullptr;
    TButton* Load = nullptr;
    TButton* Save = nullptr;
    TButton* Sup = nullptr;
    TButton* Sleft = nullptr;
    TButton* Sright = nullptr;
    TButton* Sdown = nullptr;
    TButton* Invert = nullptr;
    TButton* Mirror = nullptr;
    TButton* Flip = nullptr;
    TButton* Clear0 = nullptr;
    TButton* Clear1 = nullptr;
    TButton* Copy = nullptr;
    TButton* Paste = nullptr;
    TEdit* GlyphCode = nullptr;
    TFileDialog* OpenDi = nullptr;
    TFileDialog* SaveDi = nullptr;
    // The commands whose text and state follow the history.
    QAction* UndoAction = nullptr;
    QAction* RedoAction = nullptr;

    // Handlers.
    void FormCreate();
    void BarChange();
    void ZoomMouseDown(Qt::MouseButton button, Qt::MouseButtons held, int x, int y);
    void ZoomMouseMove(Qt::MouseButtons held, int x, int y);
    void LoadClick();
    void SaveClick();
    void SaveAsClick();
    void UndoClick();
    void RedoClick();
    void AboutClick();
    void CopyClick();
    void PasteClick();
    void GlyphCodeContextPopup(QPoint position, bool& handled);
    // A local file, by its name in the system's own bytes: the first .gly,
    // else the first whose suffix names a picture format.
    void FormDropFile(const QByteArray& path);
    // Either is empty when the program it came from did not hand it over.
    void FormDropText(const QString& text);
    void FormDropPicture(const QByteArray& bytes, const QString& done);
    // Offered by another program that then did not hand it over.
    void TellNotHandedOver();
    // A picture from the clipboard, a drop or a file, read as glyphtag
    // from-image reads it; one that is no glyph is told, and changes nothing.
    // On success, `done` is told with the pixel count.
    void ImportPicture(const QByteArray& bytes, const QString& done);
    // A file that is no glyph file by its name but a picture by its
    // content or its name is opened as one; true when it was.
    bool OpenedAsPicture(const QByteArray& path, QString* reason);

    // Working methods.
    void DrawZoom();
    // The window sized for the grid's cells at `cellSize` pixels, or at the
    // next size in that direction.
    void SetZoom(int cellSize);
    void StepZoom(int steps);
    // The controls placed for cells of this size.
    void LayOut(int cellSize);
    // At first the window's cells are 24 pixels, or the largest that fit.
    void FitZoom();
    // The window's client area with cells of this size.
    QSize ClientFor(int cellSize) const;
    void DrawColour();
    void SetBit(int x, int y, bool set);

    // The colour of clear pixels: the face colour of the preview's frame.
    QColor BackgroundColor() const;
    QColor ForegroundColor() const;

    // Decodes a tag into the glyph, moving the sliders one level at a time;
    // a bad tag shows its message and changes nothing. No redraw at the end.
    bool SetGlyphFromCode(std::string_view text);
    // Decodes a text of `length` characters, made into bytes only if needed;
    // false when it was refused.
    bool DecodeText(std::size_t length, const std::function<std::string()>& bytes);
    static QString FaultText(const TagFault& fault);
    // A file's name without its folder, as it is told.
    static QString FileName(const QByteArray& path);
    void TellNotSaved(const QByteArray& path, const QString& reason);

    void CreateControls();
    void ConnectHandlers();
    void SetTabOrder();
    void SetAccessibleNames();
    // Keeps what a screen reader hears of the colour and the glyph current.
    void Describe();
    QString PixelCount() const;
    // Tells a screen reader what was done, and the count of set pixels.
    void AnnounceDone(const QString& done);
    QString ZoomDescription() const;
    void ZoomHover(bool inside, int x, int y);
    // A key on the zoom grid; true when it was one of the grid's.
    bool ZoomKey(int key, Qt::KeyboardModifiers modifiers);
    void ZoomKeyUp(int key);
    void ZoomCellAction(QPoint cell, TImage::CellAction action);
    // Every command as one action, made once: its text, keys, icon and
    // hint, in the menus and on its button.
    void CreateCommands();
    // Undo and Redo enabled only with a step to take, and naming it; run
    // wherever a step closes, not at every redraw.
    void ShowHistory();

    // Lets `paste` put text into the emptied code box, then reads the tag;
    // `paste` gives the length of what it put there.
    void PasteWith(const std::function<std::size_t()>& paste);
    // Writes the glyph to its file, or to one the dialog names when it has
    // none or `askName`; false when cancelled or failed.
    bool SaveGlyph(bool askName);
    // The name to save under from the dialog, asking before a file other
    // than the glyph's own is replaced; empty when cancelled.
    QByteArray ChooseSaveName();
    // What a file of this name holds for the glyph: the tag, or a picture;
    // nothing when that cannot be made, which is told.
    std::optional<std::string> FileBytes(const QByteArray& path);
    // The glyph now matches its file; the title follows.
    void MarkSaved();
    // The title: the glyph's file, or Untitled, marked while unsaved.
    void ShowFile();
    // Runs `action` as one undo step of this name, or as part of the step
    // already open.
    // Names are texts to translate (QT_TR_NOOP), which last as long as the
    // program; Undo and Redo show them.
    void AsStep(const char* name, const std::function<void()>& action);
    void BeginStep(const char* name);
    // Closes the open step, if any, and Undo and Redo follow.
    void CommitStep();
    // Puts an earlier glyph back: pixels, colour and sliders, then redraws.
    void Restore(const GlyphModel& glyph);
    TTrackBar* BarOf(Channel channel) const;
    // Runs one edit of the glyph as a step of this name, then the redraw cycle.
    void Edit(void (GlyphModel::*operation)(), const char* name);

    GlyphModel glyph_;
    GlyphHistory history_{glyph_};
    GlyphModel saved_;  // the glyph that last went to its file or came from one
    QByteArray file_;   // the glyph's tag file, by its native name; empty when none
    std::optional<QPoint> pointerCell_;  // the zoom cell under the pointer
    std::optional<QPoint> strokeCell_;   // the last cell a drag came to
    std::vector<std::pair<QWidget*, QRect>> layout_;  // each control's place as drawn
    bool screenFollowed_ = false;
};

} // namespace tessorin
