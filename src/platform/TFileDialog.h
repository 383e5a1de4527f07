// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace tessorin {

// The context of Qt's own file dialog texts, which Qt's catalogue translates:
// named apart, so that ours does not take them in.
inline constexpr char QtFileDialog[] = "QFileDialog";

// A file dialog run on demand. Tests give it a runner in place of the real
// dialog, so that nothing ever waits on a modal window.
class TFileDialog : public QObject {
public:
    enum class Kind { Open, Save };
    using Runner = std::function<std::optional<QString>(const TFileDialog&)>;

    TFileDialog(Kind kind, QWidget* owner);

    QString DefaultExt;  // added to a name typed without a suffix
    QString Filter;      // e.g. "Glyph files (*.gly)"
    QString FileName;    // the chosen file after Execute()

    void SetRunner(Runner runner) { runner_ = std::move(runner); }

    // True when the user chose a file, which is then in FileName.
    bool Execute();

private:
    std::optional<QString> RunQtDialog() const;

    Kind kind_;
    QWidget* owner_;
    Runner runner_;
};

} // namespace tessorin
