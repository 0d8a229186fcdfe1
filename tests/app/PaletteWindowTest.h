// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The real scheme window with a palette window of its own, both shown on the
// offscreen platform, the settings in a temporary folder and the files in a
// folder of the test.
#include "tests/TestFolder.h"
#include "tests/app/SchemeWindowTest.h"
#include <colorwheel/app/PaletteWindow.h>
#include <colorwheel/app/PaletteWindows.h>
#include <colorwheel/color/ColorTypes.h>

#include <QtTest>

#include <string>
#include <vector>

class PaletteWindowTest : public SchemeWindowTest {
protected:
    void SetUp() override {
        SchemeWindowTest::SetUp();
        Palettes = &Actions->Palettes();
        Window = Palettes->NewWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    }

    TIEColorPalette& Palette() const { return *Window->Palette(); }
    std::vector<TColor> Colors() const {
        std::vector<TColor> colors;
        for (const TPaletteEntry& e : Window->Entries())
            colors.push_back(e.Color);
        return colors;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const TPaletteEntry& e : Window->Entries())
            names.push_back(e.Name);
        return names;
    }
    /// Fills the window with Entries as one undo step.
    void Fill(const TPaletteEntries& Entries) {
        Window->InsertColors(0, Entries, QStringLiteral("fill"));
    }

    TestFolder Folder{"palette-window"};
    TPaletteWindows* Palettes{nullptr};
    TPaletteWindow* Window{nullptr};
};
