// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The web names and the CSS named colors that paste reads carry the CSS
// keyword values: each is checked against the keyword table of Qt's QColor.
#include <colorwheel/color/ColorText.h>
#include <colorwheel/color/CssColor.h>

#include <QColor>
#include <QString>
#include <gtest/gtest.h>

namespace {

TEST(ColorNamesCss, WebNamesHaveTheCssValues) {
    const auto names = ColorNameTable();
    int checked = 0;
    for (std::size_t i = 52; i < 185; ++i) {
        const TColorName& entry = names[i];
        if (entry.Name == "clLtGray" || entry.Name == "clDkGray" || entry.Name == "clLegacySkyBlue")
            continue;
        const QString keyword = QString::fromLatin1(entry.Name.substr(2)).toLower();
        const QColor css = QColor::fromString(keyword);
        ASSERT_TRUE(css.isValid()) << entry.Name;
        EXPECT_EQ(entry.Value, css.red() | css.green() << 8 | css.blue() << 16) << entry.Name;
        ++checked;
    }
    EXPECT_EQ(checked, 130);
}

TEST(ColorNamesCss, PastedCssNamesHaveQtsValues) {
    for (const TCssNamedColor& n : CssNamedColors()) {
        // Qt 6.4 predates the one name that CSS Color 4 added.
        if (n.Name == "rebeccapurple") {
            EXPECT_EQ(n.Color, 0x00993366);
            continue;
        }
        const QColor css = QColor::fromString(QString::fromLatin1(n.Name));
        ASSERT_TRUE(css.isValid()) << n.Name;
        EXPECT_EQ(n.Color, css.red() | css.green() << 8 | css.blue() << 16) << n.Name;
    }
}

} // namespace
