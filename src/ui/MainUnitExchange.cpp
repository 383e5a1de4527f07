// SPDX-License-Identifier: MIT
// The window's exchange with the world: clipboard, files and drops.
#include "MainUnit.h"

#include "FitDialog.h"
#include "GlyphFile.h"
#include "PictureChecks.h"
#include "PictureReader.h"
#include "GlyphPicture.h"
#include "GlyphTag.h"
#include "Accessible.h"
#include "MessageBox.h"
#include "TextFile.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace tessorin {

namespace {

// "*.bmp *.gif ...": the pictures Load reads, as a dialog filter lists them.
QString ReadablePictureNames()
{
    QStringList names;
    for (const QByteArray& format : ReadableFormats())
        names.append(QStringLiteral("*.") + QString::fromLatin1(format));
    return names.join(u' ');
}

// A file's name as the system has it, which need not be text: on Unix the
// URL's escapes are its bytes.
QByteArray NativePath(const QUrl& url)
{
#ifdef Q_OS_UNIX
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
#else
    return QFile::encodeName(url.toLocalFile());
#endif
}

// A glyph file first, then a picture file.
QByteArray DroppedFile(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls)
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).suffix().compare(QLatin1String("gly"), Qt::CaseInsensitive) == 0)
            return NativePath(url);
    for (const QUrl& url : urls)
        if (url.isLocalFile() && IsPictureName(url.toLocalFile()))
            return NativePath(url);
    return {};
}

// Decided by the formats on offer alone: reading a drag's data at every
// move costs a transfer from the other program, which may never end.
// Files come with a text form of their names too, so files are asked
// first; without files, text comes before a picture carried in the drop.
bool Takes(const QMimeData* data)
{
    return data->hasFormat(QStringLiteral("text/uri-list")) || data->hasText() ||
           !PictureFormatOf(data->formats()).isEmpty();
}

} // namespace

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (Takes(event->mimeData()))
        event->acceptProposedAction();
}

void TMainForm::dragMoveEvent(QDragMoveEvent* event)
{
    if (Takes(event->mimeData()))
        event->acceptProposedAction();
}

// The drop reads what it takes once.
void TMainForm::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!Takes(data))
        return;
    if (data->hasFormat(QStringLiteral("text/uri-list"))) {
        const QList<QUrl> urls = data->urls();
        if (const QByteArray file = DroppedFile(urls); !file.isEmpty()) {
            event->acceptProposedAction();
            FormDropFile(file);
        } else if (urls.isEmpty()) {
            event->acceptProposedAction();
            FormDropText(QString());  // nothing came of the list
        }
        return;
    }
    event->acceptProposedAction();
    if (data->hasText())
        FormDropText(data->text());
    else
        FormDropPicture(data->data(PictureFormatOf(data->formats())), tr("Dropped"));
}

// The tag as text, and the glyph as a picture at 1:1 in the same offer: a
// text field takes the one, a drawing program the other.
void TMainForm::CopyClick()
{
    GlyphCode->selectAll();
    auto* offer = new QMimeData;
    offer->setText(QString::fromLatin1(MakeCode(glyph_)));
    QString error;
    const std::optional<QByteArray> png =
        WritePicture({{QPoint(0, 0), glyph_}}, QSize(GlyphModel::Size, GlyphModel::Size), 1, false, "png", &error);
    if (png)
        offer->setData(QStringLiteral("image/png"), *png);
    QGuiApplication::clipboard()->setMimeData(offer);
    Announce(this, tr("Copied"));
}

// Text is pasted as the text it is, even beside a picture; only a clipboard
// without text but with a picture brings the picture in.
void TMainForm::PasteClick()
{
    const QMimeData* offer = QGuiApplication::clipboard()->mimeData();
    if (offer && !offer->hasText()) {
        if (const QString format = PictureFormatOf(offer->formats()); !format.isEmpty()) {
            FormDropPicture(offer->data(format), tr("Pasted"));
            return;
        }
    }
    PasteWith([this] { return GlyphCode->PasteFromClipboard(); });
}

void TMainForm::ImportPicture(const QByteArray& bytes, const QString& done)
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
    AsStep(QT_TR_NOOP("Picture"), [this, &picture] { SetGlyphFromCode(MakeCode(*picture.glyph)); });
    file_.clear();  // a picture is no tag file to save back to
    ShowFile();
    DrawZoom();
    AnnounceDone(done);
}

// Offered but not handed over, a picture or text is told as such.
void TMainForm::FormDropPicture(const QByteArray& bytes, const QString& done)
{
    if (bytes.isEmpty())
        TellNotHandedOver();
    else
        ImportPicture(bytes, done);
}

void TMainForm::TellNotHandedOver() { ShowMessage(this, tr("ERROR: The other program did not hand over its data")); }

bool TMainForm::OpenedAsPicture(const QByteArray& path, QString* reason)
{
    if (QFileInfo(QFile::decodeName(path)).suffix().compare(QLatin1String("gly"), Qt::CaseInsensitive) == 0)
        return false;
    qint64 size = 0;
    const std::optional<QByteArray> start = ReadFileStart(path, PictureByteLimit, reason, &size);
    if (!start)
        return false;
    // What the file holds decides: a tag line is a tag, whatever the name.
    FirstLineReader first(TagLength + 1);
    first.Feed(std::string_view(start->constData(), static_cast<std::size_t>(start->size())));
    if ((first.Length() == TagLength && !FaultOf(first.Line())) ||
        !(LooksLikePicture(*start) || IsPictureName(QFile::decodeName(path))))
        return false;
    // The whole picture is what was read; a larger one is not decoded.
    ImportPicture(size > PictureByteLimit ? QByteArray() : *start, tr("Opened %1").arg(FileName(path)));
    return true;
}

// The box takes the text as its own paste does, and the tag is read from it.
// Of a line too long to show the box keeps only its start, so its length
// comes from the paste.
void TMainForm::PasteWith(const std::function<std::size_t()>& paste)
{
    GlyphCode->setReadOnly(false);
    GlyphCode->clear();
    const std::size_t length = paste();
    bool decoded = false;
    AsStep(QT_TR_NOOP("Paste"), [&] { decoded = DecodeText(length, [this] { return GlyphCode->Bytes(); }); });
    if (decoded) {
        file_.clear();  // pasted, the glyph no longer is its file's
        ShowFile();
    }
    DrawZoom();
    if (decoded)
        AnnounceDone(tr("Pasted"));
    GlyphCode->setReadOnly(true);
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
    // A Load asked for and failed is told: silence would read as success.
    if (OpenDi->Execute())
        if (const auto reason = OpenFile(OpenDi->FileName))
            TellNotOpened(QFile::encodeName(OpenDi->FileName), *reason);
}

std::optional<QString> TMainForm::OpenFile(const QString& path) { return OpenFile(QFile::encodeName(path)); }

std::optional<QString> TMainForm::OpenFile(const QByteArray& path)
{
    // A file that cannot be opened or read changes nothing; why is returned.
    std::size_t length = 0;
    QString reason;
    if (OpenedAsPicture(path, &reason))
        return std::nullopt;
    const std::optional<std::string> line = ReadFirstLine(path, &reason, &length);
    if (!line)
        return reason;
    bool decoded = false;
    AsStep(QT_TR_NOOP("Open"), [&] { decoded = DecodeText(length, [&line] { return *line; }); });
    if (decoded) {
        file_ = path;
        MarkSaved();
    }
    DrawZoom();
    if (decoded)
        AnnounceDone(tr("Opened %1").arg(FileName(path)));
    return std::nullopt;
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
        TellNotSaved(target, *reason);
        return false;
    }
    file_ = target;
    MarkSaved();
    Announce(this, tr("Saved %1").arg(FileName(target)));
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
            QCoreApplication::translate(QtFileDialog, "%1 already exists.\nDo you want to replace it?");
        if (AskToReplace(this, question.arg(chosen.fileName())))
            return QFile::encodeName(SaveDi->FileName);
    }
    return {};
}

// A glyph file, or by the name's suffix a picture that reopens as the glyph.
std::optional<std::string> TMainForm::FileBytes(const QByteArray& path)
{
    const std::string suffix = QFileInfo(QFile::decodeName(path)).suffix().toLower().toStdString();
    const bool writable = std::find(PictureFormats().begin(), PictureFormats().end(), suffix) != PictureFormats().end();
    // A picture's name that would hold a tag reopens as no picture: refused.
    if (suffix != "gly" && !writable && IsPictureName(QFile::decodeName(path))) {
        QStringList formats;
        for (const std::string& format : PictureFormats())
            formats.append(QString::fromStdString(format).toUpper());
        TellNotSaved(path, tr("Tessorin writes no %1; it writes pictures as %2, and glyphs as .gly")
                               .arg(QString::fromStdString(suffix).toUpper(), formats.join(QLatin1String(", "))));
        return std::nullopt;
    }
    if (!writable)
        return GlyphFileContents(MakeCode(glyph_));
    QString error;
    const std::optional<QByteArray> picture =
        WritePicture({{QPoint(0, 0), glyph_}}, QSize(GlyphModel::Size, GlyphModel::Size), 1, false, suffix, &error);
    if (!picture) {
        TellNotSaved(path, error);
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
    // The file's icon on macOS; elsewhere the program's name in the title
    // itself, so that X's plain WM_NAME and a screen reader carry it too.
    setWindowFilePath(QFile::decodeName(file_));
    const QString name = (file_.isEmpty() ? tr("Untitled") : FileName(file_)) + QStringLiteral("[*]");
#ifdef Q_OS_MACOS
    setWindowTitle(file_.isEmpty() ? name : QString());
#else
    setWindowTitle(name + QStringLiteral(" \u2014 Tessorin"));
#endif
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

// The length is checked first, as the decoder does, so a text of another
// length is told by its length alone: a huge paste is not copied into bytes,
// and a line longer than what was kept of it gets its true length.
bool TMainForm::DecodeText(std::size_t length, const std::function<std::string()>& bytes)
{
    if (length == TagLength)
        return SetGlyphFromCode(bytes());
    ShowMessage(this, FaultText({TagFault::Kind::Length, length}));
    return false;
}

bool TMainForm::SetGlyphFromCode(std::string_view text)
{
    // Each level change moves its slider, whose change runs BarChange.
    const auto fault = tessorin::SetGlyphFromCode(
        glyph_, text, [this](Channel channel, int level) { BarOf(channel)->setValue(level); });
    if (fault) {
        ShowMessage(this, FaultText(*fault));
        return false;
    }
    return true;
}
} // namespace tessorin
