// SPDX-License-Identifier: MIT
#pragma once

namespace tessorin {

// Qt ends with a core dump when it cannot open a window (no display server,
// a bad DISPLAY, an unknown platform), and with lines of its own and of
// Xlib's when the display goes away later. Either way the user gets one
// plain line on standard error, and status 1. One guard at a time.
class DisplayGuard {
public:
    // Made before the application: until Started(), Qt's messages are held
    // back, so that a failed start says only why.
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // The application stands: what was held goes out as Qt would have sent it.
    void Started();
};

} // namespace tessorin
