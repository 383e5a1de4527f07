// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace tessorin {

// A caption: Qt's label as it is.
using TLabel = QLabel;

} // namespace tessorin
