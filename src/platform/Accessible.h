// SPDX-License-Identifier: MIT
#pragma once

namespace tessorin {

// What a screen reader is told the window and the image controls are: the
// window a frame with its title, each image a picture, or a table when it is
// a grid of cells. Idempotent.
void InstallAccessibleRoles();

} // namespace tessorin
