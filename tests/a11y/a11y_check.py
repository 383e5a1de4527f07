# SPDX-License-Identifier: MIT
# Walks the editor's accessible tree over AT-SPI, prints it, and checks what
# a screen reader relies on. Run by a11y.sh.
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_checks import application, check, finish, wait  # noqa: E402


def walk(node, depth=0, out=None):
    out = [] if out is None else out
    out.append((depth, node))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)
    return out


def press_in_editor(name):
    """Presses the editor's button NAME: run as a process of its own, since
    the press waits on the dialog it opens."""
    app = wait(application)
    for _, node in walk(app):
        if node.getRoleName() == "push button" and node.name == name:
            node.queryAction().doAction(0)
            return


if len(sys.argv) == 3 and sys.argv[1] == "--press":
    press_in_editor(sys.argv[2])
    sys.exit(0)

app = wait(application)
if app is None:
    print("FAIL the editor did not appear on the AT-SPI bus")
    sys.exit(1)
frame = wait(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                           if app.getChildAtIndex(i).name.startswith("Untitled")), None))
check("the window is a frame named by its glyph's file and the program", ("frame", "Untitled \u2014 Tessorin"),
      (frame.getRoleName(), frame.name) if frame else None)

nodes = walk(frame)
print("--- the accessible tree")
for depth, node in nodes:
    description = f" — {node.description}" if node.description else ""
    print(f"{'  ' * depth}{node.getRoleName()}: {node.name!r}{description}")
print("---")

# The menus share names with the buttons: the controls are found apart.
menu_roles = ("menu bar", "menu", "menu item", "separator")
by_name = {node.name: node for _, node in nodes if node.getRoleName() not in menu_roles}
bar = next((node for _, node in nodes if node.getRoleName() == "menu bar"), None)
check("the menu bar holds the menus", [("menu item", m) for m in ("File", "Edit", "Glyph", "View", "Help")],
      [(bar.getChildAtIndex(i).getRoleName(), bar.getChildAtIndex(i).name) for i in range(bar.childCount)]
      if bar else None)
expected = [("Red", "slider"), ("Green", "slider"), ("Blue", "slider"),
            ("Clear", "push button"), ("Fill", "push button"), ("Load", "push button"), ("Save", "push button"),
            ("Glyph tag", "text"), ("Copy", "push button"), ("Paste", "push button"),
            ("Shift up", "push button"), ("Shift right", "push button"), ("Shift down", "push button"),
            ("Shift left", "push button"), ("Invert", "push button"), ("Mirror", "push button"),
            ("Flip", "push button"), ("Glyph", "image"), ("Foreground colour", "image"), ("Zoom", "table")]
for name, role in expected:
    node = by_name.get(name)
    check(f"{name} is a {role}", role, node.getRoleName() if node else "missing")
check("every control is named", [], [n.getRoleName() for _, n in nodes
                                     if n.getRoleName() in ("push button", "slider", "text", "image", "table")
                                     and not n.name])
check("the swatch names the colour", "red 0, green 0, blue 0, #000000", by_name["Foreground colour"].description)


def tag():
    text = by_name["Glyph tag"].queryText()
    return text.getText(0, text.characterCount)


# A slider set through AT-SPI moves the colour, and the tag's first character.
by_name["Red"].queryValue().currentValue = 3
check("a slider set through AT-SPI changes the tag", "k", (wait(lambda: tag()[:1] == "k" and "k") or tag()[:1]))
check("the swatch follows", "red 3, green 0, blue 0, #FF0000",
      wait(lambda: by_name["Foreground colour"].description.startswith("red 3") and
           by_name["Foreground colour"].description) or by_name["Foreground colour"].description)

# The grid is a table a screen reader can walk and work, cell by cell.
grid = by_name["Zoom"]
table = grid.queryTable()
check("the grid is a table of 18 x 18 cells", (18, 18, 324), (table.nRows, table.nColumns, grid.childCount))
cell = table.getAccessibleAt(3, 2)
check("a cell is a check box named by its row and column", ("check box", "row 4, column 3"), (cell.getRoleName(), cell.name))

heard = []
pyatspi.Registry.registerEventListener(lambda e: heard.append((e.type, e.source.name, e.detail1)),
                                       "object:state-changed:focused")
from gi.repository import GLib


def pump(seconds=1.0):
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while time.time() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


# Tab from the blue slider reaches the grid; an arrow moves its cursor.
subprocess.run(os.environ["A11Y_KEYS"] + " Tab Tab Tab Right Down", shell=True, check=False)
pump()
focused = table.getAccessibleAt(1, 1)
check("the cursor's cell has the focus", True,
      wait(lambda: focused.getState().contains(pyatspi.STATE_FOCUSED)) or False)
check("moving the cursor moves the focus, with the cell's name", True,
      any(name == "row 2, column 2" and on for _, name, on in heard))

action = cell.queryAction()
names = [action.getName(i) for i in range(action.nActions)]
check("a cell offers toggle, set and clear", ["Toggle", "Set", "Clear"], names)
before = tag()
action.doAction(names.index("Set"))
check("a cell's action sets it, and the tag changes", True, wait(lambda: tag() != before) or False)
check("a set cell is checked", True, wait(lambda: cell.getState().contains(pyatspi.STATE_CHECKED)) or False)
check("the changed glyph's window is named with its mark", "Untitled* \u2014 Tessorin",
      wait(lambda: frame.name.startswith("Untitled*") and frame.name) or frame.name)
action.doAction(names.index("Clear"))
check("and clear clears it", True, wait(lambda: not cell.getState().contains(pyatspi.STATE_CHECKED)) or False)

# A screen reader asks of cells that are not there when focus and selection
# are out of step: every answer is a harmless one, and the editor lives on.
import random
answers = []
for row, column in [(18, 18), (0, -1), (18, -1), (-1, 0), (-2, 20)] + \
        [(random.randint(-2, 20), random.randint(-2, 20)) for _ in range(200)]:
    answers.append((table.getRowExtentAt(row, column), table.getColumnExtentAt(row, column),
                    table.isSelected(row, column), table.getAccessibleAt(row, column)))
check("out-of-range cells are answered", [], [a for a in answers if a[:3] != (1, 1, False)][:3])
check("and the editor lives after them", "row 4, column 3", table.getAccessibleAt(3, 2).name)

# Painted and saved through AT-SPI alone: a cell set, Save pressed, the
# dialog given a name and its own Save pressed.
action.doAction(names.index("Set"))
painted = wait(lambda: cell.getState().contains(pyatspi.STATE_CHECKED) and tag())
save_to = os.environ["A11Y_SAVE_TO"]
presser = subprocess.Popen([sys.executable, __file__, "--press", "Save"])


def save_dialog():
    for i in range(app.childCount):
        node = app.getChildAtIndex(i)
        if node is not None and node.name == "Save As":
            return node
    return None


dialog = wait(save_dialog)
check("Save opens its dialog", "Save As", dialog.name if dialog else None)
if dialog is not None:
    nodes_in = [n for _, n in walk(dialog)]
    edit = next((n for n in nodes_in if n.getRoleName() == "text" and "File name" in (n.name or "")), None)
    check("the dialog's name box is there", True, edit is not None)
    if edit is not None:
        edit.queryEditableText().setTextContents(save_to)
        button = next((n for n in nodes_in if n.getRoleName() == "push button" and n.name == "Save"), None)
        button.queryAction().doAction(0)
        saved = wait(lambda: os.path.exists(save_to + ".gly") and open(save_to + ".gly", "rb").read())
        check("the glyph is saved, tag and all", (painted + "\r\n").encode(), saved)
presser.wait(timeout=10)

# A rejected paste raises an alert that holds the message.
subprocess.run(os.environ["A11Y_PASTE"], shell=True, check=False)


def alert():
    for i in range(app.childCount):
        node = app.getChildAtIndex(i)
        if node is None:
            continue
        for _, n in walk(node):
            if n.getRoleName() == "alert":
                return n
    return None


box = wait(alert)
check("a rejected paste raises an alert", "alert", box.getRoleName() if box else None)
if box is not None:
    texts = [n.name for _, n in walk(box)] + [box.description]
    check("the alert holds the message", True, any("ERROR: Glyph tag not equal to 55 bytes (9)" in t for t in texts))
    subprocess.run(os.environ["A11Y_CLOSE"], shell=True, check=False)

finish("a11y")
