# SPDX-License-Identifier: MIT
# Reads the editor over AT-SPI in one language and checks each text against
# the catalogues, read here from the translators' files: our names and
# descriptions, a rejected paste's message, and Qt's own buttons in the
# question before closing. Run by language.sh.
# Usage: language_check.py LANGUAGE OUR_CATALOGUE.ts QT_CATALOGUE.ts
import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_checks import application, check, finish, wait  # noqa: E402

language, ours_file, qt_file = sys.argv[1:4]
window = os.environ["LANGUAGE_WINDOW"]
shots = os.environ["LANGUAGE_SHOTS"]


def catalogue(path):
    texts = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            texts[(name, message.findtext("source"))] = message.findtext("translation")
    return texts


ours = catalogue(ours_file)
qt = catalogue(qt_file)


def tr(source, context="tessorin::TMainForm"):
    return ours[(context, source)]


def pattern(template):
    """A translated text with its %1, %2 ... as any text."""
    return re.compile("^" + ".+".join(re.escape(part) for part in re.split(r"%\d", template)) + "$")


def shot(name):
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=False)
    time.sleep(0.3)
    subprocess.run(["convert", "xwd:" + os.environ["FRAMEBUFFER"], os.path.join(shots, f"{name}-{language}.png")],
                   check=False)


def walk(node, out=None):
    out = [] if out is None else out
    out.append(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, out)
    return out


def child_named(app, name):
    return next((app.getChildAtIndex(i) for i in range(app.childCount)
                 if app.getChildAtIndex(i) is not None and app.getChildAtIndex(i).name == name), None)


def alert(app):
    for i in range(app.childCount):
        node = app.getChildAtIndex(i)
        for n in walk(node) if node is not None else []:
            if n.getRoleName() == "alert":
                return n
    return None


def click(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=False)


app = wait(application)
if app is None:
    print("FAIL the editor did not appear on the AT-SPI bus")
    sys.exit(1)
frame = wait(lambda: child_named(app, tr("Untitled") + " \u2014 Tessorin"))
check("the window is named in the language, and by the program", tr("Untitled") + " \u2014 Tessorin", frame.name if frame else None)
if frame is None:
    sys.exit(1)
nodes = walk(frame)
# The menus share names with the buttons: the controls are found apart.
by_name = {node.name: node for node in nodes if node.getRoleName() not in ("menu bar", "menu", "menu item", "separator")}

# Every control by its translated name, with its role as in English.
for source, role in [("Red", "slider"), ("Green", "slider"), ("Blue", "slider"), ("Load", "push button"),
                     ("Save", "push button"), ("Invert", "push button"), ("Mirror", "push button"),
                     ("Flip", "push button"), ("Clear", "push button"), ("Fill", "push button"),
                     ("Copy", "push button"), ("Paste", "push button"), ("Shift up", "push button"),
                     ("Shift down", "push button"), ("Shift left", "push button"), ("Shift right", "push button"),
                     ("Glyph tag", "text"), ("Glyph", "image"), ("Foreground colour", "image"), ("Zoom", "table")]:
    node = by_name.get(tr(source))
    check(f"{source} is named {tr(source)!r}", role, node.getRoleName() if node else "missing")

# Descriptions: a tooltip with its key, the colour, the count of pixels.
for source, template in [("Load", "Load a glyph from a .gly file, or a picture"), ("Red", "Red level of the colour, 0 to 3"),
                         ("Invert", "Invert: swap set and clear pixels"),
                         ("Foreground colour", "red %1, green %2, blue %3, %4"), ("Zoom", "%1 of %2 pixels set")]:
    node = by_name.get(tr(source))
    description = node.description if node else ""
    check(f"the description of {source} is translated", True,
          bool(pattern(tr(template)).match(description) or description.startswith(tr(template) + " (")
               or pattern(tr("%1. %2").replace("%1", tr(template), 1)).match(description)))
cell = by_name[tr("Zoom")].queryTable().getAccessibleAt(0, 1)
check("a cell is named in the language", tr("row %1, column %2", "tessorin::TImage").replace("%1", "1").replace("%2", "2"),
      cell.name)

# Nothing the window names or describes is left in English.
english = {source for (_, source), text in ours.items() if text != source and not re.search(r"%\d", source)}
check("no name or description is English", [],
      [t for node in nodes for t in (node.name, node.description) if t in english])
shot("window")

# A rejected paste tells why, in the language.
subprocess.run("printf '%s' " + "." * 56 + " | xclip -selection clipboard", shell=True, check=False)
wait(lambda: subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True).stdout == b"." * 56)
click(by_name[tr("Paste")])
box = wait(lambda: alert(app))
message = tr("ERROR: Glyph tag not equal to 55 bytes (%1)").replace("%1", "56")
check("a rejected paste is told in the language", True,
      box is not None and any(n.name == message for n in walk(box)))
shot("rejected-paste")
subprocess.run(["xdotool", "key", "Return"], check=False)
wait(lambda: alert(app) is None)

# Unsaved work: the question, with Qt's own buttons in the language.
subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "ctrl+i"], check=False)
time.sleep(0.3)
subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "alt+F4"], check=False)
box = wait(lambda: alert(app))
texts = [n.name for n in walk(box)] if box else []
check("the question before closing is asked in the language", True, tr("Save changes to the glyph before closing?") in texts)
buttons = sorted(n.name for n in walk(box) if n.getRoleName() == "push button") if box else []
check("its buttons are Qt's own, in the language",
      sorted(qt[("QPlatformTheme", source)] for source in ("Save", "Discard", "Cancel")), buttons)
if language == "de":
    check("which in German are", ["Abbrechen", "Speichern", "Verwerfen"], buttons)
shot("closing")
subprocess.run(["xdotool", "key", "Escape"], check=False)
check("Cancel keeps the window", ["frame"],
      wait(lambda: alert(app) is None and [app.getChildAtIndex(i).getRoleName() for i in range(app.childCount)]))

finish(f"language {language}")
