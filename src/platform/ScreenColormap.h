// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace tessorin {

// On X11 Qt gives its windows a colormap of its own. Where two windows of
// ours share it and one lies wholly over the other, tools that read the
// screen by colormap (xwd, which screenshots and screen checks use) get the
// upper one black, though the screen itself shows it. The screen's default
// colormap is the same thing for the default visual, so a window of that
// visual takes it. Does nothing elsewhere.
void UseScreenColormap(QWidget& window);

} // namespace tessorin
