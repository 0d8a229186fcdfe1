// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The manual page names every entry of the window's context menu and of the
// palette window's menus, and every shortcut of both, as colorwheel(1)
// formats them.
#include "tests/app/SchemeWindowTest.h"
#include <colorwheel/app/PaletteWindow.h>
#include <colorwheel/app/PaletteWindows.h>

#include <QMenu>
#include <QMenuBar>
#include <QProcess>

namespace {

// The page as man shows it, its blanks and line breaks made single spaces.
QString manualText() {
    QProcess groff;
    groff.start(QStringLiteral(CW_GROFF), {"-man", "-Tutf8", "-P-cbou", "-rLL=1000n", "-rHY=0",
                                           QStringLiteral(CW_COLORWHEEL_MANPAGE)});
    EXPECT_TRUE(groff.waitForFinished(30000));
    EXPECT_EQ(groff.exitCode(), 0) << groff.readAllStandardError().toStdString();
    return QString::fromUtf8(groff.readAllStandardOutput()).simplified();
}

// The entries of menu and of its submenus without their mnemonic marks, but
// the recent colors and files, which are the colors and files themselves.
void collectEntries(const QMenu& menu, QStringList& entries) {
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        const QString text = QString(action->text()).remove(QLatin1Char('&'));
        entries << text;
        if (action->menu() && text != "Recent colors" && text != "Open Recent")
            collectEntries(*action->menu(), entries);
    }
}

void expectNamed(const QString& manual, const QStringList& names) {
    for (const QString& name : names)
        EXPECT_TRUE(manual.contains(name)) << "colorwheel(1) does not name " << name.toStdString();
}

QStringList shortcutsOf(const QList<QAction*>& actions) {
    QStringList shortcuts;
    for (const QAction* action : actions)
        for (const QKeySequence& key : action->shortcuts())
            shortcuts << key.toString(QKeySequence::PortableText);
    return shortcuts;
}

TEST_F(SchemeWindowTest, ManualPageNamesEveryMenuEntryAndShortcut) {
    const QString manual = manualText();
    ASSERT_FALSE(manual.isEmpty());
    std::unique_ptr<QMenu> menu(Actions->NewContextMenu());
    QStringList entries;
    collectEntries(*menu, entries);
    ASSERT_GT(entries.size(), 10);
    expectNamed(manual, entries);
    const QStringList shortcuts = shortcutsOf(Form->actions());
    ASSERT_GE(shortcuts.size(), 7);
    expectNamed(manual, shortcuts);

    TPaletteWindow* palette = Actions->Palettes().NewWindow();
    QStringList paletteEntries;
    for (const QAction* menuAction : palette->menuBar()->actions()) {
        paletteEntries << QString(menuAction->text()).remove(QLatin1Char('&'));
        collectEntries(*menuAction->menu(), paletteEntries);
    }
    ASSERT_GT(paletteEntries.size(), 30);
    expectNamed(manual, paletteEntries);
    const QStringList paletteShortcuts = shortcutsOf(palette->findChildren<QAction*>());
    ASSERT_GE(paletteShortcuts.size(), 15);
    expectNamed(manual, paletteShortcuts);
}

} // namespace
