// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Style services: themes follow EnableTheming, toolbar-button elements come
// from QStyle, the parent's background shows through, and the style color
// lookup reads the application palette.
#include "FixedSysColors.h"
#include "ProbeControl.h"

#include <colorwheel/platform/GlobalSettings.h>
#include <colorwheel/platform/StyleServices.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>

namespace {

// Checks theming decisions first as plain answers and colors, then as pixels drawn into images.
// Two switches take part: the global EnableTheming setting and the control's own style elements,
// and both must allow an element for it to be themed. The global setting outlives each test, so
// the fixture turns it back on afterwards.
class StyleServices : public ::testing::Test {
protected:
    FixedSysColors fColors;
    // Comes before fControl so that the control is gone before its parent is destroyed.
    QWidget fHost;
    ProbeControl fControl{&fHost};

    // Runs after a failed assertion as well, so a test that switched theming off cannot affect the
    // next one.
    void TearDown() override { IEGlobalSettings().SetEnableTheming(true); }
};

TEST_F(StyleServices, ThemingFollowsTheGlobalSwitchAndTheStyleElements) {
    EXPECT_TRUE(StyleServicesEnabled(fControl));
    EXPECT_TRUE(IsThemed(fControl, seClient));
    EXPECT_TRUE(IsThemed(fControl, seBorder));
    // Leaves out seBorder, so the border loses its theme while the client area keeps it.
    fControl.SetStyleElements(seFont | seClient);
    EXPECT_TRUE(IsThemed(fControl, seClient));
    EXPECT_FALSE(IsThemed(fControl, seBorder));
    IEGlobalSettings().SetEnableTheming(false);
    EXPECT_FALSE(StyleServicesEnabled(fControl));
    EXPECT_FALSE(IsThemed(fControl, seClient));
}

TEST_F(StyleServices, StyleColorResolvesThroughTheApplicationPaletteWhenThemed) {
    const QPalette pal = QApplication::palette();
    auto colorOf = [](const QColor& c) {
        // TColor holds red in the lowest byte and blue in the third, the reverse of Qt's order.
        return static_cast<TColor>(c.red() | c.green() << 8 | c.blue() << 16);
    };
    EXPECT_EQ(StyleColor(fControl, clBtnFace, seClient), colorOf(pal.color(QPalette::Button)));
    EXPECT_EQ(StyleColor(fControl, clBtnShadow, seBorder), colorOf(pal.color(QPalette::Dark)));
    EXPECT_EQ(StyleColor(fControl, cl3DDkShadow, seBorder), colorOf(pal.color(QPalette::Shadow)));
    EXPECT_EQ(StyleColor(fControl, clRed, seClient), clRed) << "plain colors are not the style's";
    EXPECT_EQ(StyleColor(fControl, clActiveCaption, seClient), clActiveCaption)
        << "no palette role";

    fControl.SetStyleElements(seClient);
    // Without seBorder the color comes back as the unresolved constant, not as a palette value.
    EXPECT_EQ(StyleColor(fControl, clBtnShadow, seBorder), clBtnShadow);
    // All elements are allowed again, so only the global switch can explain the next result.
    fControl.SetStyleElements(AllStyleElements);
    IEGlobalSettings().SetEnableTheming(false);
    EXPECT_EQ(StyleColor(fControl, clBtnFace, seClient), clBtnFace);
}

TEST_F(StyleServices, ToolBarElementsDrawInsideTheirRectangleWithDistinctStates) {
    auto draw = [&](TThemedToolBar element) {
        QImage img(40, 30, QImage::Format_RGB32);
        // Fuchsia marks untouched pixels, so any other color counts as drawn.
        img.fill(rgbOf(clFuchsia));
        TCanvas c(img);
        DrawToolBarElement(c, fControl, element, {5, 5, 35, 25});
        return img;
    };
    const QImage hot = draw(ttbButtonHot);
    const QImage pressed = draw(ttbButtonPressed);
    const QImage checked = draw(ttbButtonChecked);
    for (const QImage* img : {&hot, &pressed, &checked}) {
        int inside = 0, outside = 0;
        for (int y = 0; y < img->height(); ++y)
            for (int x = 0; x < img->width(); ++x) {
                // Right and bottom are exclusive: columns 5 to 34 and rows 5 to 24, an area of 30
                // by 20.
                const bool in = x >= 5 && x < 35 && y >= 5 && y < 25;
                const bool changed = img->pixel(x, y) != rgbOf(clFuchsia);
                (in ? inside : outside) += changed;
            }
        EXPECT_GT(inside, 0);
        EXPECT_EQ(outside, 0);
    }
    // Only hot and pressed are compared; the checked image just has to draw inside its rectangle.
    EXPECT_NE(hot, pressed);
}

TEST_F(StyleServices, ParentBackgroundIsWhatTheParentPaintsUnderTheClientArea) {
    // A parent with a one-pixel red column at x = 12 on green.
    class Striped : public QWidget {
    protected:
        void paintEvent(QPaintEvent*) override {
            QPainter p(this);
            p.fillRect(rect(), Qt::green);
            p.fillRect(QRect(12, 0, 1, height()), Qt::red);
        }
    } parent;
    parent.resize(60, 40);
    ProbeControl c(&parent);
    c.fStyle = WS_BORDER;
    c.SetBounds(10, 10, 20, 10);
    // The background is drawn from within Paint, onto the canvas the control is painting with.
    c.fPaint = [&] { DrawParentBackground(c.Canvas(), c); };
    const QImage img = c.RenderClient();
    // The one-pixel border takes two from each dimension, so 20 by 10 leaves 18 by 8.
    ASSERT_EQ(img.size(), QSize(18, 8));
    // The client area starts at parent x 10 + 1 = 11, which puts the red column at 12 - 11 = 1.
    // Qt's green is full-intensity green, hence clLime.
    EXPECT_EQ(pixelGrid(img, {{clLime, 'g'}, {clRed, 'r'}})[0], "grgggggggggggggggg")
        << "client x 1 is parent x 12";
    // Row 7 is the last one, so the stripe has to run through the full height.
    EXPECT_EQ(pixelGrid(img, {{clLime, 'g'}, {clRed, 'r'}})[7], "grgggggggggggggggg");
}

} // namespace
