// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The system color table filled from Qt's palette.
#include "FixedSysColors.h"

#include <colorwheel/platform/SysColorsQt.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

namespace {

// Gives each palette role its own color and checks that it lands in the matching system color,
// both in the complete table and in the single lookup. A second test goes through the application
// palette and checks that the loaded table keeps up when that palette changes.
TEST(SysColorsQt, PaletteRolesFillTheirSystemColors) {
    QPalette pal;
    struct Case {
        const char* name;
        QPalette::ColorRole role;
        QRgb rgb;
        TColor sysColor;
    };
    // No two colors are equal, so two roles swapped by mistake would show up as wrong values.
    const Case cases[] = {
        {"button face", QPalette::Button, 0x102030, clBtnFace},
        {"window", QPalette::Base, 0x112233, clWindow},
        {"window text", QPalette::Text, 0x123456, clWindowText},
        {"highlight", QPalette::Highlight, 0x203040, clHighlight},
        {"highlight text", QPalette::HighlightedText, 0x213141, clHighlightText},
        {"button shadow", QPalette::Dark, 0x304050, clBtnShadow},
        {"3D dark shadow", QPalette::Shadow, 0x405060, cl3DDkShadow},
        {"button highlight", QPalette::Light, 0x506070, clBtnHighlight},
        {"3D light", QPalette::Midlight, 0x607080, cl3DLight},
        {"button text", QPalette::ButtonText, 0x708090, clBtnText},
        {"info background", QPalette::ToolTipBase, 0x8090A0, clInfoBk},
        {"info text", QPalette::ToolTipText, 0x90A0B0, clInfoText},
    };
    // Sets the active, inactive and disabled groups alike, so the result does not depend on which
    // group is read.
    for (const auto& k : cases)
        pal.setColor(QPalette::All, k.role, QColor::fromRgb(k.rgb));
    const TSysColorTable table = SysColorsFromPalette(pal);
    for (const auto& k : cases) {
        // Red and blue trade places: 0x102030 has red 0x10 and blue 0x30, and becomes 0x302010.
        const TColor expected =
            static_cast<TColor>(qRed(k.rgb) | qGreen(k.rgb) << 8 | qBlue(k.rgb) << 16);
        // The low byte of a system color constant is its index in the table.
        EXPECT_EQ(table[static_cast<std::size_t>(k.sysColor & 0xFF)], expected) << k.name;
        EXPECT_EQ(PaletteSysColor(pal, k.sysColor), expected) << k.name;
    }
    EXPECT_EQ(table[2], ClassicSysColors()[2]) << "captions keep their classic colors";
    EXPECT_EQ(PaletteSysColor(pal, clActiveCaption), std::nullopt);
    // A plain color is not a system color, so it gives no value, just like a system color without
    // a role.
    EXPECT_EQ(PaletteSysColor(pal, clRed), std::nullopt);
}

TEST(SysColorsQt, LoadingFromTheApplicationFollowsItsPalette) {
    FixedSysColors saved;
    const QPalette original = QApplication::palette();
    LoadSysColorsFromApplication();
    EXPECT_EQ(SysColors(), SysColorsFromPalette(original));
    QPalette changed = original;
    changed.setColor(QPalette::Button, QColor(1, 2, 3));
    QApplication::setPalette(changed);
    // No second load is made: the new palette alone must update the table. Red 1, green 2 and blue
    // 3 give 0x00030201, and index 15 is the button face.
    EXPECT_EQ(GetSysColor(15), 0x00030201);
    // The palette belongs to the whole application, so it is put back for later tests; a failed
    // EXPECT above does not skip this.
    QApplication::setPalette(original);
}

} // namespace
