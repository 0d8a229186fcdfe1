// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The manual page names every entry of the window's context menu and every
// shortcut of the window, as colorwheel(1) formats them.
#include "tests/app/SchemeWindowTest.h"

#include <QMenu>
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

// The entries of menu and of its submenus, but the recent colors, which are
// the colors themselves.
void collectEntries(const QMenu& menu, QStringList& entries) {
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        entries << action->text();
        if (action->menu() && action->text() != "Recent colors")
            collectEntries(*action->menu(), entries);
    }
}

TEST_F(SchemeWindowTest, ManualPageNamesEveryMenuEntryAndShortcut) {
    const QString manual = manualText();
    ASSERT_FALSE(manual.isEmpty());
    std::unique_ptr<QMenu> menu(Actions->NewContextMenu());
    QStringList entries;
    collectEntries(*menu, entries);
    ASSERT_GT(entries.size(), 10);
    for (const QString& entry : entries)
        EXPECT_TRUE(manual.contains(entry))
            << "colorwheel(1) does not name " << entry.toStdString();
    QStringList shortcuts;
    for (const QAction* action : Form->actions())
        for (const QKeySequence& key : action->shortcuts())
            shortcuts << key.toString(QKeySequence::PortableText);
    ASSERT_GE(shortcuts.size(), 7);
    for (const QString& key : shortcuts)
        EXPECT_TRUE(manual.contains(key)) << "colorwheel(1) does not name " << key.toStdString();
}

} // namespace
