// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

namespace tessorin {

// What a screen reader is told the image controls and notices are: each
// image a picture, or a table when it is a grid of cells. Idempotent.
void InstallAccessibleRoles();

// Has a screen reader say `text` at once, as a notification shown in
// `window`; nothing when none listens.
void Announce(QWidget* window, const QString& text);

} // namespace tessorin
