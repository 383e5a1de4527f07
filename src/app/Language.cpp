// SPDX-License-Identifier: MIT
#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tessorin {

QStringList CatalogueFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    QStringList folders{program + QStringLiteral("/../share/tessorin/translations"),
                        program + QStringLiteral("/translations")};
#ifdef TESSORIN_BUILD_CATALOGUES
    folders.append(QStringLiteral(TESSORIN_BUILD_CATALOGUES));
#endif
    return folders;
}

int InstallTranslations()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return 0;
    // The first of the user's languages that we speak: English is the
    // program's own, and a language without our catalogue gets none of Qt's
    // either, so that a window never mixes two.
    for (const QString& language : QLocale().uiLanguages()) {
        const QLocale wanted(language);
        if (wanted.language() == QLocale::English || wanted.language() == QLocale::C)
            return 0;
        auto* own = new QTranslator(app);
        for (const QString& folder : CatalogueFolders())
            if (own->load(wanted, QStringLiteral("tessorin"), QStringLiteral("_"), QDir::cleanPath(folder)))
                break;
        if (own->isEmpty()) {
            delete own;
            continue;
        }
        int installed = 1;
        auto* qt = new QTranslator(app);
        if (qt->load(wanted, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
            ++installed;
        } else {
            delete qt;
        }
        // Installed last, ours is asked first.
        QCoreApplication::installTranslator(own);
        return installed;
    }
    return 0;
}

} // namespace tessorin
