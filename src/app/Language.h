// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace tessorin {

// Where a program finds its catalogues: beside an installed program, then
// the build folder's own.
QStringList CatalogueFolders();

// Installs Qt's own catalogue and ours for the default locale (the user's,
// unless set), into the running application. A locale with no catalogue
// keeps every text in English. Returns the catalogues installed.
int InstallTranslations();

} // namespace tessorin
