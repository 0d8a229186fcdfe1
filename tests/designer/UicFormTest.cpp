// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// A form made in Qt Designer, compiled by uic against the installed form of
// the headers: the setters uic calls, the includes it writes and the order
// in which it applies the properties.
#include "ui_ColorWheelForm.h"

#include <gtest/gtest.h>

TEST(UicForm, BuildsTheControlsWithTheirDesignedProperties) {
    QWidget form;
    Ui::ColorWheelForm ui;
    ui.setupUi(&form);

    TIEColorPalette* palette = ui.colorPalette;
    EXPECT_EQ(palette->CellSize(), 60);
    EXPECT_TRUE(palette->Ctl3D());
    EXPECT_EQ(palette->CellStyle(), iecsFlatGrid);
    EXPECT_EQ(palette->SortMethod(), iesmHSVHue);
    EXPECT_EQ(palette->HintFormat(), "%HTML%");
    EXPECT_EQ(palette->Colors().Lines(),
              (std::vector<std::string>{"clRed", "clDarkorange", "clLime", "clBlue"}));
    // The colors come first, then the selection in them.
    EXPECT_EQ(palette->SelectedIndex(), 2);

    TIEColorButton* button = ui.colorButton;
    EXPECT_EQ(button->SelectedColor(), TColor{0x000080FF});
    EXPECT_TRUE(button->EnableTransparency());
    EXPECT_EQ(button->FrameColor(), TColor{0x00800000});
}
