// SPDX-License-Identifier: MIT
#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

namespace tessorin {

namespace {

// Beside an installed program, then the build folder's own.
QStringList CatalogueFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    // With the program in /opt/t/bin, the first folder becomes /opt/t/share/tessorin/translations.
    return {QDir::cleanPath(program + QStringLiteral("/../share/tessorin/translations")),
            program + QStringLiteral("/translations"), QStringLiteral(TESSORIN_BUILD_CATALOGUES)};
}

} // namespace

Translations::Translations(const QLocale& locale)
{
    // The program's folder and the installing of translators both need the application object.
    if (!QCoreApplication::instance())
        return;
    for (const QString& language : locale.uiLanguages()) {
        const QLocale wanted(language);
        // English needs no catalogue and ends the search: for de, en, fr without a German
        // catalogue, French is never tried.
        if (wanted.language() == QLocale::English || wanted.language() == QLocale::C)
            return;
        auto own = std::make_unique<QTranslator>();
        for (const QString& folder : CatalogueFolders())
            if (own->load(wanted, QStringLiteral("tessorin"), QStringLiteral("_"), folder))
                break;
        // Still empty when no folder had a catalogue, so the next language gets its turn.
        if (own->isEmpty())
            continue;
        // Qt's catalogue is optional: if it fails to load, ours is installed all the same.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(wanted, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(qt.get()))
            qt_ = std::move(qt);
        // Installed last, ours is asked first.
        if (QCoreApplication::installTranslator(own.get()))
            own_ = std::move(own);
        return;
    }
}

} // namespace tessorin
