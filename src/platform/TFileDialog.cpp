// SPDX-License-Identifier: MIT
#include "TFileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QRegularExpression>
#include <QWidget>

namespace tessorin {

TFileDialog::TFileDialog(Kind kind, QWidget* owner) : QObject(owner), kind_(kind), owner_(owner) {}

bool TFileDialog::Execute()
{
    const std::optional<QString> chosen = runner_ ? runner_(*this) : RunQtDialog();
    if (!chosen || chosen->isEmpty())
        return false;
    FileName = *chosen;
    return true;
}

std::optional<QString> TFileDialog::RunQtDialog() const
{
    // Qt's own dialog titles itself, the desktop's (GTK's) shows what it is
    // given; Qt's translations of its own titles serve both.
    QFileDialog dialog(owner_, kind_ == Kind::Open ? QCoreApplication::translate(QtFileDialog, "Open")
                                                   : QCoreApplication::translate(QtFileDialog, "Save As"));
    dialog.setAcceptMode(kind_ == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // The open dialog takes existing files only. The save dialog leaves the
    // question of replacing a file to its owner, which knows the glyph's own.
    dialog.setFileMode(kind_ == Kind::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (kind_ == Kind::Save)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(DefaultExt);
    dialog.setNameFilter(Filter);
    // A name typed without a suffix takes that of the filter chosen.
    if (kind_ == Kind::Save)
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            const QRegularExpressionMatch suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
            if (suffix.hasMatch())
                dialog.setDefaultSuffix(suffix.captured(1));
        });
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);
    // Under a screen reader, Return may take the name before the completer's
    // list has closed. While a list is up, Qt lets the focus that the window
    // manager gives back to the owner pass, and the owner is left without it.
    QObject::connect(&dialog, &QDialog::finished, &dialog, [] {
        if (QWidget* list = QApplication::activePopupWidget())
            list->close();
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace tessorin
