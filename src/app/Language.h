// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

namespace tessorin {

// The running application in the first of the locale's languages that we
// speak: our catalogue and Qt's own, for as long as this lasts. English is
// the program's own, and a language without our catalogue gets none of Qt's
// either, so that a window never mixes two.
class Translations {
public:
    explicit Translations(const QLocale& locale = QLocale());
    bool Installed() const { return own_ != nullptr; }

private:
    std::unique_ptr<QTranslator> qt_;
    std::unique_ptr<QTranslator> own_;
};

} // namespace tessorin
