// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TPaletteWindow: the menu bar, the toolbar and their shortcuts, with icons
// from the desktop's icon theme (the style's own where the theme has none).
#include <colorwheel/app/PaletteWindow.h>

#include <colorwheel/app/PaletteWindows.h>
#include <colorwheel/controls/iexColorPalette.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <array>

namespace {

// The style is asked for its icon on each call, so a QApplication must exist by then. The fallback
// shows only when the icon theme has no icon called name.
QIcon themeIcon(const char* name, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(QLatin1String(name), QApplication::style()->standardIcon(fallback));
}

// Without an icon in the theme, a toolbar button shows its name.

QIcon themeIcon(const char* name) {
    return QIcon::fromTheme(QLatin1String(name));
}

// One entry of the Sort by menu. Text stays a plain literal so that the table can be constexpr; it
// passes through tr() when the menu is built.
struct TSortKey {
    TIESortMethod Method;
    const char* Text;
};
// Every key of the palette's sort, in the control's order.
constexpr std::array<TSortKey, 14> SortKeys{{
    {iesmRed, "Red"},
    {iesmGreen, "Green"},
    {iesmBlue, "Blue"},
    {iesmHSLHue, "HSL Hue"},
    {iesmHSLSaturation, "HSL Saturation"},
    {iesmHSLLuminance, "HSL Lightness"},
    {iesmHSVHue, "HSV Hue"},
    {iesmHSVSaturation, "HSV Saturation"},
    {iesmHSVValue, "HSV Value"},
    {iesmCyan, "Cyan"},
    {iesmMagenta, "Magenta"},
    {iesmYellow, "Yellow"},
    {iesmBlacK, "Black"},
    {iesmDelphi, "Color Value"},
}};

} // namespace

// Builds the menus first and the toolbar last, because the toolbar shows the same QAction objects
// as the menus: disabling one greys it in both places. UpdateActions and FillRecentMenu use the
// pointers set here without a check, so this has to run before either of them.
void TPaletteWindow::CreateActions() {
    // Makes one menu entry. The menu owns the action, and this as the receiver ends the connection
    // when the window goes. The first key of keys is the one the menu shows, the others work
    // beside it, and an empty list means no shortcut.
    const auto add = [this](QMenu* menu, const QString& text, const QIcon& icon,
                            const QList<QKeySequence>& keys, auto slot) {
        QAction* action = menu->addAction(icon, text, this, slot);
        action->setShortcuts(keys);
        // Also when the toolbar or the status line has the focus.
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };

    QMenu* file = menuBar()->addMenu(tr("&File"));
    add(file, tr("&New Palette"), themeIcon("document-new", QStyle::SP_FileIcon),
        {QKeySequence::New}, [this] { fWindows.NewWindow(); })
        ->setObjectName(QStringLiteral("NewAction"));
    add(file, tr("&Open..."), themeIcon("document-open", QStyle::SP_DialogOpenButton),
        {QKeySequence::Open}, [this] { AskToOpen(); })
        ->setObjectName(QStringLiteral("OpenAction"));
    fRecentMenu = file->addMenu(themeIcon("document-open-recent"), tr("Open &Recent"));
    fRecentMenu->setObjectName(QStringLiteral("RecentMenu"));
    // The list of recent files belongs to fWindows and not to this window, so the menu is refilled
    // whenever that list changes. The signal reports only later changes, which is why the menu is
    // also filled once by hand, after fRecentMenu has been set.
    connect(&fWindows, &TPaletteWindows::recentFilesChanged, this, &TPaletteWindow::FillRecentMenu);
    FillRecentMenu();
    file->addSeparator();
    add(file, tr("&Save"), themeIcon("document-save", QStyle::SP_DialogSaveButton),
        {QKeySequence::Save}, [this] { Save(); })
        ->setObjectName(QStringLiteral("SaveAction"));
    add(file, tr("Save &As..."), themeIcon("document-save-as"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, [this] { SaveAs(); })
        ->setObjectName(QStringLiteral("SaveAsAction"));
    file->addSeparator();
    // close() sends the window a close event, so closeEvent still decides whether the window goes.
    // Quit is handed to fWindows instead, as it concerns more than this window.
    add(file, tr("&Close"), themeIcon("window-close", QStyle::SP_DialogCloseButton),
        {QKeySequence(Qt::CTRL | Qt::Key_W)}, [this] { close(); });
    add(file, tr("&Quit"), themeIcon("application-exit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)},
        [this] { fWindows.Quit(); });

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    // The undo stack itself enables and disables these two actions and adds the text of the next
    // step to their names, so a step called "Sort" reads "Undo Sort". That is why UpdateActions
    // leaves them alone and why the text given to each command should read well after "Undo".
    QAction* undo = fUndo.createUndoAction(this, tr("&Undo"));
    undo->setIcon(themeIcon("edit-undo", QStyle::SP_ArrowBack));
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    undo->setObjectName(QStringLiteral("UndoAction"));
    QAction* redo = fUndo.createRedoAction(this, tr("&Redo"));
    redo->setIcon(themeIcon("edit-redo", QStyle::SP_ArrowForward));
    // Both keys redo; the menu shows the first one, Ctrl+Shift+Z.
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redo->setObjectName(QStringLiteral("RedoAction"));
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    // The actions kept in fields here are those UpdateActions switches with the selection or the
    // number of colors. Paste needs no field, because it works without a selection and then adds
    // at the end.
    fCopy =
        add(edit, tr("&Copy"), themeIcon("edit-copy"), {QKeySequence::Copy}, [this] { Copy(); });
    add(edit, tr("&Paste"), themeIcon("edit-paste"), {QKeySequence::Paste}, [this] { Paste(); });
    fDelete =
        add(edit, tr("&Delete"), themeIcon("edit-delete", QStyle::SP_TrashIcon),
            {QKeySequence::Delete, QKeySequence(Qt::Key_Backspace)}, [this] { DeleteSelected(); });
    fRename = add(edit, tr("Re&name..."), themeIcon("edit-rename"), {QKeySequence(Qt::Key_F2)},
                  [this] { AskToRename(); });
    edit->addSeparator();
    fUseAsBase =
        add(edit, tr("&Use as Base Color"), themeIcon("go-jump"), {}, [this] { UseAsBaseColor(); });
    fNearest = add(edit, tr("Select &Nearest..."),
                   themeIcon("edit-find", QStyle::SP_FileDialogContentsView), {QKeySequence::Find},
                   [this] { AskForNearest(); });

    QMenu* colors = menuBar()->addMenu(tr("&Colors"));
    QAction* addScheme =
        add(colors, tr("Add &Scheme"), themeIcon("list-add"),
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)}, [this] { AddScheme(); });
    addScheme->setObjectName(QStringLiteral("AddSchemeAction"));
    QAction* addBase = add(colors, tr("Add &Base Color"), themeIcon("color-select"),
                           {QKeySequence(Qt::CTRL | Qt::Key_B)}, [this] { AddBaseColor(); });
    addBase->setObjectName(QStringLiteral("AddBaseColorAction"));
    QAction* fromImage = add(colors, tr("From &Image..."), themeIcon("insert-image"),
                             {QKeySequence(Qt::CTRL | Qt::Key_I)}, [this] { AskForImage(); });
    colors->addSeparator();
    // A hue run needs nothing from the palette, so it has no condition. The lightness run starts
    // from the selected color and is switched off without one. A gradient works even on an empty
    // palette, since GradientEnds then supplies black and white.
    add(colors, tr("&Hue Run..."), QIcon(), {}, [this] { AskForHueRun(); });
    fLuminanceRun = add(colors, tr("&Lightness Run of Selected..."), QIcon(), {},
                        [this] { AskForLuminanceRun(); });
    fGradient = add(colors, tr("&Gradient..."), QIcon(), {}, [this] { AskForGradient(); });

    QMenu* arrange = menuBar()->addMenu(tr("&Arrange"));
    fSortMenu = arrange->addMenu(themeIcon("view-sort-ascending"), tr("&Sort by"));
    fSortMenu->setObjectName(QStringLiteral("SortMenu"));
    // Descending is a switch and not a sort: ticking it leaves the palette as it is, and its state
    // is read when a key is picked.
    QAction* descending = fSortMenu->addAction(tr("&Descending"));
    descending->setCheckable(true);
    descending->setObjectName(QStringLiteral("SortDescendingAction"));
    fSortMenu->addSeparator();
    // Each entry captures its own copy of key, as the loop's reference is gone by the time the
    // entry is picked.
    for (const TSortKey& key : SortKeys)
        fSortMenu->addAction(tr(key.Text), this, [this, key, descending] {
            Sort(key.Method, descending->isChecked() ? iesoDescending : iesoAscending);
        });

    QToolBar* tools = addToolBar(tr("Palette"));
    tools->setObjectName(QStringLiteral("PaletteToolBar"));
    tools->setMovable(false);
    // These two actions are found again by the object names set above, so the names must match:
    // findChild returns null for a name it does not find, and that null would go to addAction.
    for (QAction* a : {findChild<QAction*>(QStringLiteral("OpenAction")),
                       findChild<QAction*>(QStringLiteral("SaveAction"))})
        tools->addAction(a);
    tools->addSeparator();
    tools->addAction(undo);
    tools->addAction(redo);
    tools->addSeparator();
    tools->addAction(addScheme);
    tools->addAction(addBase);
    tools->addAction(fromImage);
    tools->addAction(fSortMenu->menuAction());
    // The sort button has a menu but no action of its own, so a plain click has to open the menu
    // at once. The default mode would open it only after the button is held down.
    if (auto* sort = qobject_cast<QToolButton*>(tools->widgetForAction(fSortMenu->menuAction())))
        sort->setPopupMode(QToolButton::InstantPopup);
    tools->addAction(fDelete);
    // Toolbar buttons with the name under the icon where the theme has an
    // icon, the name alone where it has none.
    tools->setToolButtonStyle(Qt::ToolButtonFollowStyle);
}

// Brings the actions in line with the selection and the number of colors. With one color and
// nothing selected, Select Nearest is on, while Sort by, Copy and Delete are off.
void TPaletteWindow::UpdateActions() {
    const int index = fPalette->SelectedIndex();
    // The index is checked at both ends, so neither a missing selection nor an index past the last
    // color counts as selected.
    const bool selected = index >= 0 && index < fPalette->ColorCount();
    for (QAction* a : {fCopy, fDelete, fRename, fUseAsBase, fLuminanceRun})
        a->setEnabled(selected);
    fNearest->setEnabled(fPalette->ColorCount() > 0);
    // Disabling the menu's own action greys both the submenu and the toolbar button. Sorting needs
    // two colors, the same limit that Sort checks.
    fSortMenu->menuAction()->setEnabled(fPalette->ColorCount() > 1);
}

// Rebuilds the whole menu from the current list; clear() also deletes the old entries, which the
// menu owns. An empty list greys the submenu.
void TPaletteWindow::FillRecentMenu() {
    fRecentMenu->clear();
    const QStringList files = fWindows.RecentFiles();
    // Only the label uses the platform's separators. The captured path stays as the list gave it,
    // and this tells fWindows which window asked.
    for (const QString& file : files)
        fRecentMenu->addAction(QDir::toNativeSeparators(file), this,
                               [this, file] { fWindows.Open(file, this); });
    fRecentMenu->setEnabled(!files.isEmpty());
}
