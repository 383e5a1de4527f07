# SPDX-License-Identifier: MIT
# What the AT-SPI checks share: a tally of checks, waiting on the bus, and
# finding the editor on it.
import sys
import time

import pyatspi

failures = 0
passed = 0


def check(name, expected, actual):
    global failures, passed
    if expected == actual:
        passed += 1
        print(f"ok   {name}")
    else:
        failures += 1
        print(f"FAIL {name}\n     expected: {expected!r}\n     actual:   {actual!r}")


def wait(get, seconds=10):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = get()
        if value:
            return value
        time.sleep(0.1)
    return None


def application():
    """The editor's application on the bus, once it has a window."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "tessorin" and app.childCount > 0:
            return app
    return None


def finish(what):
    """Tells the tally and ends, failed if any check failed."""
    print(f"{what}: {passed} passed, {failures} failed")
    sys.exit(1 if failures else 0)
