// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;

namespace tessorin {

class TImage;

// What a screen reader gets of an image made a grid of cells: a table whose
// cells are named by column and row, checked when set, with actions to
// toggle, set and clear them.
QAccessibleInterface* AccessibleGridOf(TImage* grid);

} // namespace tessorin
