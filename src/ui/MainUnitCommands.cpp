// SPDX-License-Identifier: MIT
// The window's commands: one table of actions, which the menus, the buttons
// and the keys all take.
#include "MainUnit.h"

#include "Version.h"
#include "ZoomGrid.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

namespace tessorin {

namespace {

// The platform's own bindings come first and the fallback goes last, because QAction takes the
// first of a list as its shortcut(), the one KeyText shows. A platform without bindings thus gets
// the fallback as its main key, and without a fallback the list may stay empty. A fallback the
// platform already binds isn't added twice.
QList<QKeySequence> Keys(QKeySequence::StandardKey standard, QKeySequence fallback = {})
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    // Ctrl+Y as well, and Ctrl+Shift+S where a platform has no Save As key.
    if (!fallback.isEmpty() && !keys.contains(fallback))
        keys.append(fallback);
    return keys;
}

// Gives the first key only, in the platform's spelling; empty for an action without keys. The
// action must not be null.
QString KeyText(const QAction* action) { return action->shortcut().toString(QKeySequence::NativeText); }

// For a command worth telling with each of its keys, as Redo is: where the platform binds
// Ctrl+Shift+Z, the added Ctrl+Y makes it "Ctrl+Shift+Z or Ctrl+Y".
QString AllKeysText(const QAction* action)
{
    QStringList names;
    for (const QKeySequence& key : action->shortcuts())
        names.append(key.toString(QKeySequence::NativeText));
    return names.join(TMainForm::tr(" or "));
}

// A menu text as a step's name: "Shift &Up" is "Shift Up".
QString Plain(QString text)
{
    // A doubled ampersand stands for a real one, so it is parked as \x01 while the single ones,
    // which only mark the mnemonic letter, are removed: "Cut && &Paste" becomes "Cut & Paste".
    // Removing first would lose both kinds.
    text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(u'&').replace(u'\x01', u'&');
    return text.remove(u'…');
}

} // namespace

// Needs the controls to exist already: the table copies the button pointers as it is built, so a
// button still null would silently get no action, and the code box, the sliders and the grid are
// used further down.
void TMainForm::CreateCommands()
{
    using Operation = void (GlyphModel::*)();
    // The rows below fill this by position, leaving off what they don't need at the end; a field
    // added anywhere but last shifts the meaning of every row.
    struct Command {
        const char* name;  // the action's object name; none for a separator
        // For a row with an edit this is also the name of its undo step, so a changed menu text
        // shows in Undo and Redo too.
        const char* text;
        const char* hint;
        // Null where the command has no icon, as for Invert and Fill.
        const char* icon;  // from the desktop's icon theme, where it has one
        // The first is the one the tool tip shows; may be empty, as for the Help commands.
        QList<QKeySequence> keys;
        // Used only when `edit` is null; the glyph operations leave it empty.
        std::function<void()> run;
        TButton* button = nullptr;
        Operation edit = nullptr;  // a whole-glyph operation, and what a screen
        const char* done = "";     // reader hears it did
    };
    // One fixed key, the same on every platform, for commands that take no standard key here.
    const auto key = [](QKeyCombination combination) { return QList<QKeySequence>{QKeySequence(combination)}; };
    // Value-initialised, so its name is null, which is what the loop tests for.
    const Command separator{};
    // QT_TR_NOOP only marks the texts for translation; the table keeps the source texts and the
    // loop below translates them with tr(). Menus and their items appear in the order written
    // here.
    const std::pair<const char*, std::vector<Command>> menus[] = {
        {QT_TR_NOOP("&File"),
         {{"actionOpen", QT_TR_NOOP("&Open…"), QT_TR_NOOP("Load a glyph from a .gly file, or a picture"),
           "document-open", Keys(QKeySequence::Open), [this] { LoadClick(); }, Load},
          {"actionSave", QT_TR_NOOP("&Save"), QT_TR_NOOP("Save the glyph to its file"), "document-save",
           Keys(QKeySequence::Save), [this] { SaveClick(); }, Save},
          {"actionSaveAs", QT_TR_NOOP("Save &As…"), QT_TR_NOOP("Save the glyph under another name"),
           "document-save-as", Keys(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { SaveAsClick(); }},
          separator,
          {"actionQuit", QT_TR_NOOP("&Quit"), QT_TR_NOOP("Close the window"), "application-exit",
           Keys(QKeySequence::Quit), [this] { close(); }}}},
        {QT_TR_NOOP("&Edit"),
         {{"actionUndo", QT_TR_NOOP("&Undo"), QT_TR_NOOP("Undo the last change"), "edit-undo",
           Keys(QKeySequence::Undo), [this] { UndoClick(); }},
          {"actionRedo", QT_TR_NOOP("&Redo"), QT_TR_NOOP("Redo the change undone last"), "edit-redo",
           Keys(QKeySequence::Redo, Qt::CTRL | Qt::Key_Y), [this] { RedoClick(); }},
          separator,
          {"actionCopy", QT_TR_NOOP("&Copy"), QT_TR_NOOP("Copy the tag, and the glyph as a picture, to the clipboard"),
           "edit-copy", Keys(QKeySequence::Copy), [this] { CopyClick(); }, Copy},
          {"actionPaste", QT_TR_NOOP("&Paste"), QT_TR_NOOP("Paste a tag, or an 18 x 18 picture, from the clipboard"),
           "edit-paste", Keys(QKeySequence::Paste), [this] { PasteClick(); }, Paste}}},
        {QT_TR_NOOP("&Glyph"),
         {{"actionShiftUp", QT_TR_NOOP("Shift &Up"), QT_TR_NOOP("Shift up; the top row wraps to the bottom"), "go-up",
           key(Qt::CTRL | Qt::SHIFT | Qt::Key_Up), {}, Sup, &GlyphModel::ShiftUp, QT_TR_NOOP("Shifted up")},
          {"actionShiftDown", QT_TR_NOOP("Shift &Down"), QT_TR_NOOP("Shift down; the bottom row wraps to the top"),
           "go-down", key(Qt::CTRL | Qt::SHIFT | Qt::Key_Down), {}, Sdown, &GlyphModel::ShiftDown,
           QT_TR_NOOP("Shifted down")},
          {"actionShiftLeft", QT_TR_NOOP("Shift &Left"), QT_TR_NOOP("Shift left; the left column wraps to the right"),
           "go-previous", key(Qt::CTRL | Qt::SHIFT | Qt::Key_Left), {}, Sleft, &GlyphModel::ShiftLeft,
           QT_TR_NOOP("Shifted left")},
          {"actionShiftRight", QT_TR_NOOP("Shift &Right"),
           QT_TR_NOOP("Shift right; the right column wraps to the left"), "go-next",
           key(Qt::CTRL | Qt::SHIFT | Qt::Key_Right), {}, Sright, &GlyphModel::ShiftRight,
           QT_TR_NOOP("Shifted right")},
          separator,
          {"actionInvert", QT_TR_NOOP("I&nvert"), QT_TR_NOOP("Invert: swap set and clear pixels"), nullptr,
           key(Qt::CTRL | Qt::Key_I), {}, Invert, &GlyphModel::Invert, QT_TR_NOOP("Inverted")},
          {"actionMirror", QT_TR_NOOP("&Mirror"), QT_TR_NOOP("Mirror: swap left and right"), "object-flip-horizontal",
           key(Qt::CTRL | Qt::Key_M), {}, Mirror, &GlyphModel::Mirror, QT_TR_NOOP("Mirrored")},
          {"actionFlip", QT_TR_NOOP("&Flip"), QT_TR_NOOP("Flip: swap top and bottom"), "object-flip-vertical",
           key(Qt::CTRL | Qt::SHIFT | Qt::Key_F), {}, Flip, &GlyphModel::Flip, QT_TR_NOOP("Flipped")},
          {"actionRotateClockwise", QT_TR_NOOP("Rotate Cloc&kwise"), QT_TR_NOOP("Rotate a quarter turn clockwise"),
           "object-rotate-right", key(Qt::CTRL | Qt::Key_R), {}, nullptr, &GlyphModel::RotateClockwise,
           QT_TR_NOOP("Rotated clockwise")},
          {"actionRotateCounterClockwise", QT_TR_NOOP("Rotate C&ounter-Clockwise"),
           QT_TR_NOOP("Rotate a quarter turn counter-clockwise"), "object-rotate-left",
           key(Qt::CTRL | Qt::SHIFT | Qt::Key_R), {}, nullptr, &GlyphModel::RotateCounterClockwise,
           QT_TR_NOOP("Rotated counter-clockwise")},
          separator,
          {"actionClear", QT_TR_NOOP("&Clear"), QT_TR_NOOP("Clear every pixel"), "edit-clear",
           key(Qt::CTRL | Qt::Key_Delete), {}, Clear0, &GlyphModel::Clear, QT_TR_NOOP("Cleared")},
          {"actionFill", QT_TR_NOOP("F&ill"), QT_TR_NOOP("Set every pixel"), nullptr,
           key(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), {}, Clear1, &GlyphModel::Fill, QT_TR_NOOP("Filled")}}},
        {QT_TR_NOOP("&View"),
         {{"actionZoomIn", QT_TR_NOOP("Zoom &In"), QT_TR_NOOP("Larger cells, and a larger window"), "zoom-in",
           Keys(QKeySequence::ZoomIn), [this] { StepZoom(1); }},
          {"actionZoomOut", QT_TR_NOOP("Zoom &Out"), QT_TR_NOOP("Smaller cells, and a smaller window"), "zoom-out",
           Keys(QKeySequence::ZoomOut), [this] { StepZoom(-1); }},
          {"actionActualSize", QT_TR_NOOP("&Actual Size"), QT_TR_NOOP("Cells of 12 pixels, the layout as drawn"),
           "zoom-original", key(Qt::CTRL | Qt::Key_0), [this] { SetZoom(ZoomCell); }}}},
        {QT_TR_NOOP("&Help"),
         {{"actionAbout", QT_TR_NOOP("&About Tessorin"), QT_TR_NOOP("The version and the licence"), "help-about", {},
           [this] { AboutClick(); }},
          {"actionAboutQt", QT_TR_NOOP("About &Qt"), QT_TR_NOOP("The version of Qt"), nullptr, {},
           [] { QApplication::aboutQt(); }}}},
    };
    // Gathers the keys of the whole table, to be handed to the code box once all menus are built.
    QList<QKeySequence> commandKeys;
    for (const auto& [title, commands] : menus) {
        QMenu* menu = menuBar()->addMenu(tr(title));
        std::vector<std::pair<QAction*, const char*>> icons;
        for (const Command& command : commands) {
            if (!command.name) {
                menu->addSeparator();
                continue;
            }
            // Owned by the window, which is also what lets findChild find it by its object name
            // further down.
            auto* action = new QAction(tr(command.text), this);
            action->setObjectName(QLatin1String(command.name));
            action->setShortcuts(command.keys);
            if (command.icon)
                icons.emplace_back(action, command.icon);
            const QString hint = tr(command.hint);
            // Comes after setShortcuts, since KeyText reads the key back from the action. Where
            // Undo is Ctrl+Z this gives "Undo the last change (Ctrl+Z)"; a command without keys
            // shows the bare hint, not empty brackets.
            action->setToolTip(command.keys.isEmpty() ? hint : tr("%1 (%2)").arg(hint, KeyText(action)));
            if (command.edit) {
                // The captures are copies because the table is gone by the time the action is
                // triggered; the texts they point to are literals and last. The untranslated text
                // goes to Edit as the step's name, and is translated when shown. Edit runs first,
                // so that the pixel count announced is the new one.
                connect(action, &QAction::triggered, this, [this, edit = command.edit, text = command.text, done = command.done] {
                    Edit(edit, text);
                    AnnounceDone(tr(done));
                });
            } else {
                connect(action, &QAction::triggered, this, command.run);
            }
            menu->addAction(action);
            // Commands without a button, such as Save As and the rotations, are reached by menu
            // and key alone.
            if (command.button)
                command.button->SetAction(action);
            commandKeys.append(command.keys);
        }
        // The icon theme is read when a menu first shows: at start-up it
        // would keep the window from the screen.
        connect(menu, &QMenu::aboutToShow, menu, [icons]() mutable {
            // Works on the lambda's own copy of the list, which is emptied after the first
            // showing, so later showings load nothing; this is why the lambda is mutable.
            for (const auto& [action, name] : icons)
                action->setIcon(QIcon::fromTheme(QLatin1String(name)));
            icons.clear();
        });
    }
    // These names must match the table's: findChild gives null for an unknown one, and both
    // pointers are used unchecked below and in ShowHistory.
    UndoAction = findChild<QAction*>(QStringLiteral("actionUndo"));
    RedoAction = findChild<QAction*>(QStringLiteral("actionRedo"));
    // F10 opens the first menu, as on every desktop.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(Qt::Key_F10);
    connect(menuKey, &QAction::triggered, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });
    // This action stands in no menu, so its key works only because the window itself holds it.
    addAction(menuKey);
    // The code box would take some of these keys for itself.
    GlyphCode->YieldKeys(commandKeys);

    // Looks up by object name, which is never translated; a name not in the table gives null,
    // which KeyText can't take.
    const auto action = [this](const char* name) { return findChild<QAction*>(QLatin1String(name)); };
    // Built after the menus because the grid's hint quotes the keys its actions really got on this
    // platform. The seven key texts go in with one arg() call, so a translation may reorder the
    // places and a key text is never itself searched for them.
    const std::pair<QWidget*, QString> hints[] = {
        {R_Bar, tr("Red level of the colour, 0 to 3")},
        {G_Bar, tr("Green level of the colour, 0 to 3")},
        {B_Bar, tr("Blue level of the colour, 0 to 3")},
        {Zoom, tr("Left button paints, right button clears; from the keyboard, arrows move, Space, Return and Delete paint; %1 undoes, %2 redoes; %3 rotates clockwise, %4 counter-clockwise; %5 and %6 zoom in and out, %7 back")
                   .arg(KeyText(UndoAction), AllKeysText(RedoAction), KeyText(action("actionRotateClockwise")),
                        KeyText(action("actionRotateCounterClockwise")), KeyText(action("actionZoomIn")),
                        KeyText(action("actionZoomOut")), KeyText(action("actionActualSize")))},
    };
    for (const auto& [control, hint] : hints)
        control->setToolTip(hint);
}

// Needs UndoAction and RedoAction, so CreateCommands must have run. After an Invert, the step's
// name "I&nvert" is translated and made plain, and the menu reads "Undo Invert".
void TMainForm::ShowHistory()
{
    UndoAction->setEnabled(history_.CanUndo());
    RedoAction->setEnabled(history_.CanRedo());
    // The name is read only when there is a step to take; no step, or a step with an empty name,
    // gives an empty text and so the bare command below.
    const auto step = [](bool can, const char* name) { return can && *name ? Plain(tr(name)) : QString(); };
    const QString undo = step(history_.CanUndo(), history_.UndoName()), redo = step(history_.CanRedo(), history_.RedoName());
    // The text is set anew either way, so a name from an earlier step doesn't linger. As Plain
    // took the name's own mnemonic mark out, the one before Undo stays the item's mnemonic.
    UndoAction->setText(undo.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(undo));
    RedoAction->setText(redo.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(redo));
}

void TMainForm::AboutClick()
{
    // The box shows this as rich text, so a translation must keep the tags paired and write a
    // literal < or & as an entity.
    QMessageBox::about(this, tr("About Tessorin"),
                       tr("<p><b>Tessorin %1</b></p><p>Paint 18 × 18 glyphs and trade them as glyph tags.</p>"
                          "<p>Free software under the MIT licence.</p><p>The manual: <tt>man tessorin</tt></p>")
                           .arg(QLatin1String(TESSORIN_VERSION)));
}

} // namespace tessorin
