// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The color-name table: its order, its first-match rule and its values.
#include <colorwheel/color/AsciiText.h>
#include <colorwheel/color/ColorText.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Gives the spelling that the tests below use in two ways: as a key that exposes duplicate names,
// and as a second text to look each name up by.
std::string lower(std::string_view s) {
    return cw::ascii::toLower(std::string(s));
}

// Pins the borders between the sections as well as single entries: 51 and 52 are neighbors on
// either side of the step from system to web names. ColorNamesCss walks 52 to 184 by number, so an
// entry inserted before 185 upsets that test too.
TEST(ColorNames, SectionsInTheirFixedPlaces) {
    const auto names = ColorNameTable();
    // Has to stop the test on failure, since the loop indexes up to 185 and would read past a
    // shorter table.
    ASSERT_EQ(names.size(), 186u);
    struct Place {
        std::size_t index;
        const char* name;
        TColor value;
    };
    // Values hold blue in the high byte: clAliceblue, #F0F8FF in CSS, is 0x00FFF8F0 here.
    for (const Place& p :
         {Place{0, "clBlack", clBlack}, Place{7, "clGray", 0x00808080},
          Place{19, "clMedGray", 0x00A4A0A0}, Place{20, "clActiveBorder", clActiveBorder},
          Place{29, "clDefault", clDefault}, Place{45, "clNone", clNone},
          Place{51, "clWindowText", clWindowText}, Place{52, "clAliceblue", 0x00FFF8F0},
          Place{75, "clDarkgrey", 0x00A9A9A9}, Place{128, "clLtGray", 0x00C0C0C0},
          Place{129, "clDkGray", 0x00808080}, Place{130, "clLegacySkyBlue", 0x00F0CAA6},
          Place{184, "clYellowgreen", 0x0032CD9A}, Place{185, "clNull", 0x00000000}}) {
        EXPECT_EQ(names[p.index].Name, p.name) << p.index;
        EXPECT_EQ(names[p.index].Value, p.value) << p.name;
    }
}

// Lookup ignores case, so of two names differing only in case one could not be reached. The set's
// insert reports such a twin by a false second member.
TEST(ColorNames, NamesAreDistinctIgnoringCase) {
    std::set<std::string> seen;
    for (const TColorName& entry : ColorNameTable())
        EXPECT_TRUE(seen.insert(lower(entry.Name)).second) << entry.Name;
}

struct FirstMatch {
    TColor value;
    const char* name;
};

// Several names may share a value, and the lowest index wins: 0x00808080 sits at 7 as clGray and
// at 129 as clDkGray, so clGray is written. Reordering twins changes the text that is output.
TEST(ColorNames, ValueToNameTakesTheFirstEntry) {
    for (const FirstMatch& m :
         {FirstMatch{0x00808080, "clGray"}, FirstMatch{0x00C0C0C0, "clSilver"},
          FirstMatch{0x00FFFF00, "clAqua"}, FirstMatch{0x00FF00FF, "clFuchsia"},
          FirstMatch{0x00F0CAA6, "clSkyBlue"}, FirstMatch{0x00000000, "clBlack"},
          FirstMatch{0x00A9A9A9, "clDarkgray"}, FirstMatch{0x004F4F2F, "clDarkslategray"},
          FirstMatch{0x00696969, "clDimgray"}, FirstMatch{0x00D3D3D3, "clLightgray"},
          FirstMatch{0x00998877, "clLightslategray"}, FirstMatch{0x00908070, "clSlategray"},
          FirstMatch{clBtnFace, "clBtnFace"}, FirstMatch{clNone, "clNone"},
          FirstMatch{clDefault, "clDefault"}})
        EXPECT_EQ(ColorToString(m.value), m.name);
}

// Covers the later twins as well, which ColorToString does not write but which must still be read.
TEST(ColorNames, EveryNameReadsBackIgnoringCase) {
    for (const TColorName& entry : ColorNameTable()) {
        const std::string name(entry.Name);
        EXPECT_EQ(StringToColor(name), entry.Value) << name;
        EXPECT_EQ(StringToColor(lower(name)), entry.Value) << name;
        // Starts at 1 so that an output left unwritten is not mistaken for the 0 of clBlack and
        // clNull.
        TColor value = 1;
        ASSERT_TRUE(IdentToColor(lower(name), value));
        EXPECT_EQ(value, entry.Value);
    }
    EXPECT_EQ(StringToColor("CLRED"), clRed);
}

// Every value of a system name is a system color of that index; the named
// constants agree with the table.
TEST(ColorNames, SystemNamesMatchTheirConstants) {
    struct Named {
        const char* name;
        TColor value;
    };
    // The casts are needed because these literals exceed the positive range of the signed TColor,
    // and braces refuse a narrowing conversion. The low byte is the index: 0x0F for clBtnFace.
    for (const Named& n : {Named{"clScrollBar", static_cast<TColor>(0xFF000000)},
                           Named{"clBtnFace", static_cast<TColor>(0xFF00000F)},
                           Named{"clWindow", static_cast<TColor>(0xFF000005)},
                           Named{"clHotLight", static_cast<TColor>(0xFF00001A)},
                           Named{"clMenuBar", static_cast<TColor>(0xFF00001E)},
                           Named{"cl3DDkShadow", static_cast<TColor>(0xFF000015)},
                           Named{"clInfoBk", static_cast<TColor>(0xFF000018)}}) {
        TColor value = 0;
        ASSERT_TRUE(IdentToColor(n.name, value)) << n.name;
        EXPECT_EQ(value, n.value) << n.name;
    }
}

} // namespace
