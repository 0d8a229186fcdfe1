// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TIEColorButton as a user meets it: clicks, keys, Shift toggles, the system
// color dialog answered through its test seam, and the swatch's pixels.
#include <colorwheel/controls/iexColorButton.h>

#include "ProbeButton.h"
#include "SignalLog.h"
#include "tests/platform/FixedSysColors.h"
#include <colorwheel/color/SysColors.h>
#include <colorwheel/platform/ColorDialog.h>
#include <colorwheel/platform/GlobalSettings.h>

#include <QColorDialog>
#include <QLineEdit>
#include <QMetaProperty>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// These values differ from each other and from the plain colors used below, so a pixel tells which
// system color painted it.
constexpr TColor BtnFace = 0x00101112;
constexpr TColor BtnShadow = 0x00202122;
constexpr TColor DkShadow = 0x00303132;
constexpr TColor Gray = 0x00808080;

TSysColorTable testColors() {
    TSysColorTable t = ClassicSysColors();
    // The low byte of a system color constant is its index in the table; for clBtnFace that is 15.
    t[clBtnFace & 0xFF] = BtnFace;
    t[clBtnShadow & 0xFF] = BtnShadow;
    t[cl3DDkShadow & 0xFF] = DkShadow;
    return t;
}

// True for the outermost ring of pixels, where a frame one pixel wide is drawn.
bool onBorder(const QImage& image, int x, int y) {
    return x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
}

// Answers the system color dialog without a modal loop and records it.
struct DialogAnswer {
    bool Confirm{true};
    // Invalid until a test sets it, which leaves the dialog on the color it opened with.
    QColor Pick;
    int Calls{0};
    QPoint TopLeft;
    // The custom colors the dialog held at the latest call; each call replaces them.
    std::vector<QColor> CustomSeen;
};

// Each test gets a fresh button on a visible form, with system colors, theming and stored custom
// colors set to known values. Events go to the log in the order they are raised, and the dialog is
// answered by a function that records what it saw, so prompting returns without a modal loop.
class ColorButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetSysColors(testColors());
        IEGlobalSettings().SetEnableTheming(false);
        IEGlobalSettings().SetColorDialogCustomColors({});
        form.setGeometry(100, 80, 300, 200);
        button = new ProbeButton(&form);
        button->move(10, 10);
        button->OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, button);
            log.push_back("change");
        };
        button->OnSelectColor = [this](TObject* sender) {
            EXPECT_EQ(sender, button);
            log.push_back("select");
        };
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        TColorDialog::TestAnswer = [this](QColorDialog& d) {
            ++answer.Calls;
            answer.TopLeft = d.frameGeometry().topLeft();
            answer.CustomSeen.clear();
            for (int i = 0; i < QColorDialog::customCount(); ++i)
                answer.CustomSeen.push_back(QColorDialog::customColor(i));
            // With no valid Pick the dialog keeps its color, so confirming returns the color the
            // button already had.
            if (answer.Pick.isValid()) d.setCurrentColor(answer.Pick);
            return answer.Confirm;
        };
    }
    // The answer function holds a pointer to this fixture, so it must be gone before the fixture
    // is. The theming switch and the color table are process-wide and would otherwise reach later
    // tests.
    void TearDown() override {
        TColorDialog::TestAnswer = nullptr;
        IEGlobalSettings().SetEnableTheming(true);
        SetSysColors(ClassicSysColors());
    }

    // Paint passes that Action leads to once the pending events are processed.
    template <class F> int PaintsAfter(F Action) {
        // Repaints already pending are processed before the counter is reset. The second round
        // lets the repaints that Action queued take place, since a widget update is painted later,
        // from the event loop.
        QCoreApplication::processEvents();
        button->Paints = 0;
        Action();
        QCoreApplication::processEvents();
        return button->Paints;
    }

    void ShiftClick() {
        QTest::mouseClick(button, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    }

    QWidget form;
    ProbeButton* button{nullptr};
    std::vector<std::string> log;
    DialogAnswer answer;
};

using Log = std::vector<std::string>;

TEST_F(ColorButtonTest, NewButtonIsAWhite50x25TabStop) {
    TIEColorButton b;
    EXPECT_EQ(b.Width(), 50);
    EXPECT_EQ(b.Height(), 25);
    EXPECT_EQ(b.SelectedColor(), clWhite);
    EXPECT_EQ(b.PriorColor(), clWhite);
    EXPECT_FALSE(b.EnableTransparency());
    EXPECT_EQ(b.FrameColor(), cl3DDkShadow);
    EXPECT_EQ(b.DisabledColor(), clBtnFace);
    EXPECT_EQ(b.CustomColors().Count(), 0);
    EXPECT_TRUE(b.TabStop());
}

TEST_F(ColorButtonTest, SetterActsOnlyOnADifferentColor) {
    // White is the starting color, so this call changes nothing and must neither paint nor raise
    // an event.
    EXPECT_EQ(PaintsAfter([&] { button->SetSelectedColor(clWhite); }), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_GE(PaintsAfter([&] { button->SetSelectedColor(clRed); }), 1);
    EXPECT_EQ(log, Log{"change"});
    EXPECT_EQ(button->PriorColor(), clRed);
    button->SetSelectedColor(clNone);
    EXPECT_EQ(button->SelectedColor(), clNone);
    // No color never becomes the prior color, which is what lets a later toggle find its way back
    // to red.
    EXPECT_EQ(button->PriorColor(), clRed);
}

TEST_F(ColorButtonTest, ShiftClickTogglesNoColorWithBothEvents) {
    button->SetEnableTransparency(true);
    button->SetSelectedColor(clRed);
    log.clear();
    // The first Shift click goes from red to clNone and the second returns to the prior color.
    // Each raises both events, since it is a choice by the user, and neither opens the dialog.
    ShiftClick();
    EXPECT_EQ(button->SelectedColor(), clNone);
    EXPECT_EQ(log, (Log{"change", "select"}));
    ShiftClick();
    EXPECT_EQ(button->SelectedColor(), clRed);
    EXPECT_EQ(log, (Log{"change", "select", "change", "select"}));
    EXPECT_EQ(answer.Calls, 0);
}

TEST_F(ColorButtonTest, NoColorPaintsAWhiteAndGrayChecker) {
    button->SetEnableTransparency(true);
    // Without a frame, and without the focus look further down, nothing covers the edge pixels of
    // the checker.
    button->SetFrameColor(clNone);
    button->HandleClick(ssShift);
    ASSERT_EQ(button->SelectedColor(), clNone);
    button->clearFocus();
    const QImage img = button->RenderClient();
    ASSERT_EQ(img.size(), QSize(50, 25));
    // Rectangle (0, 0, 26, 13) and (25, 12, 50, 25) without a pen: each
    // interior stops one pixel short on the right and bottom.
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 50; ++x) {
            // Right and bottom are exclusive and the missing pen takes one more pixel: the first
            // rectangle, ending at 26 and 13, fills columns 0 to 24 and rows 0 to 11. The second
            // fills columns 25 to 48 and rows 12 to 23, so column 49 and row 24 stay white.
            const bool gray = (x < 25 && y < 12) || (x >= 25 && x < 49 && y >= 12 && y < 24);
            ASSERT_EQ(pixelAt(img, x, y), gray ? Gray : clWhite) << x << "," << y;
        }
}

TEST_F(ColorButtonTest, ShiftClickWithoutTransparencyOpensTheDialog) {
    // Transparency is off on a new button, so Shift has nothing to toggle and the click acts like
    // a plain one.
    ShiftClick();
    EXPECT_EQ(answer.Calls, 1);
}

TEST_F(ColorButtonTest, TurningTransparencyOffReturnsToThePriorColor) {
    button->SetEnableTransparency(true);
    button->SetSelectedColor(clBlue);
    button->SetSelectedColor(clNone);
    log.clear();
    // With transparency off the button may not stay on no color, so it falls back to blue, the
    // last real color. Only the change event is raised, because the user has selected nothing.
    button->SetEnableTransparency(false);
    EXPECT_EQ(button->SelectedColor(), clBlue);
    EXPECT_EQ(log, Log{"change"});
}

TEST_F(ColorButtonTest, EnterAndSpaceActOnKeyUpOnly) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        // The count starts again for each key, so the press is seen to do nothing and the release
        // to open the dialog once.
        answer.Calls = 0;
        QTest::keyPress(button, key);
        EXPECT_EQ(answer.Calls, 0) << key;
        QTest::keyRelease(button, key);
        EXPECT_EQ(answer.Calls, 1) << key;
    }
}

TEST_F(ColorButtonTest, ShiftSpaceTogglesLikeShiftClick) {
    button->SetEnableTransparency(true);
    QTest::keyClick(button, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(button->SelectedColor(), clNone);
    EXPECT_EQ(log, (Log{"change", "select"}));
    EXPECT_EQ(answer.Calls, 0);
}

TEST_F(ColorButtonTest, KeyUpHandlerClearingTheKeyStopsIt) {
    int keyUps = 0;
    button->OnKeyUp = [&](TObject*, int& key, TShiftState) {
        ++keyUps;
        // The handler gets the key by reference and runs before the button acts on it; a key of 0
        // leaves the button nothing to act on.
        key = 0;
    };
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(keyUps, 1);
    EXPECT_EQ(answer.Calls, 0);
}

TEST_F(ColorButtonTest, EveryMouseButtonOpensTheDialog) {
    int downs = 0;
    button->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++downs; };
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mouseClick(button, b, {}, QPoint(5, 5));
    EXPECT_EQ(downs, 3);
    EXPECT_EQ(answer.Calls, 3);
}

TEST_F(ColorButtonTest, ConfirmedColorRaisesChangeThenSelect) {
    answer.Pick = QColor(0x12, 0x34, 0x56);
    EXPECT_TRUE(button->PromptForColor(false));
    // Red 0x12 ends up in the low byte and blue 0x56 in the high one. The prior color moves along
    // with the selected one.
    EXPECT_EQ(button->SelectedColor(), TColor{0x563412});
    EXPECT_EQ(button->PriorColor(), TColor{0x563412});
    EXPECT_EQ(log, (Log{"change", "select"}));
}

TEST_F(ColorButtonTest, ConfirmingTheUnchangedColorStillRaisesBothEvents) {
    button->SetSelectedColor(clRed);
    log.clear();
    // Pick is left invalid here, so the dialog confirms red, the color it was opened with. A
    // confirmation raises both events even then, unlike the setter, which ignores an equal color.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(button->SelectedColor(), clRed);
    EXPECT_EQ(log, (Log{"change", "select"}));
}

TEST_F(ColorButtonTest, CancelRaisesNothingButRepaints) {
    button->SetSelectedColor(clRed);
    log.clear();
    answer.Confirm = false;
    answer.Pick = Qt::blue;
    // Starts as true so that the false below can only come from the prompt.
    bool result = true;
    EXPECT_GE(PaintsAfter([&] { result = button->PromptForColor(false); }), 1);
    EXPECT_FALSE(result);
    EXPECT_EQ(button->SelectedColor(), clRed);
    EXPECT_EQ(button->PriorColor(), clRed);
    EXPECT_TRUE(log.empty());
}

// The events and the Qt signals of the button in one log, each signal with
// its value.
class ColorButtonSignals : public ColorButtonTest {
protected:
    void SetUp() override {
        ColorButtonTest::SetUp();
        // These handlers replace the ones of the base fixture, so log stays empty in these tests.
        // Events and signals share signalLog, which makes their order relative to each other
        // testable.
        button->OnChange = [this](TObject*) { signalLog.add("OnChange"); };
        button->OnSelectColor = [this](TObject*) { signalLog.add("OnSelectColor"); };
        using B = TIEColorButton;
        signalLog.record(button, &B::colorChanged, "colorChanged");
        signalLog.record(button, &B::colorSelected, "colorSelected");
        signalLog.record(button, &B::priorColorChanged, "priorColorChanged");
        signalLog.record(button, &B::enableTransparencyChanged, "enableTransparencyChanged");
        signalLog.record(button, &B::frameColorChanged, "frameColorChanged");
        signalLog.record(button, &B::disabledColorChanged, "disabledColorChanged");
        signalLog.record(button, &B::customColorsChanged, "customColorsChanged");
    }
    SignalLog signalLog;
};

using Entries = SignalLog::Entries;

TEST_F(ColorButtonSignals, TheSetterSignalsOnlyANewColor) {
    // The Qt setter takes a QColor and the other a TColor, but both lead to the same property: the
    // second call finds red already set and adds nothing. The prior color is signalled first, then
    // the event, then the color signal.
    button->setSelectedColor(QColor(Qt::red));
    button->SetSelectedColor(clRed);
    EXPECT_EQ(signalLog.take(),
              (Entries{"priorColorChanged(#ff0000)", "OnChange", "colorChanged(#ff0000)"}));
    button->SetSelectedColor(clNone);
    EXPECT_EQ(signalLog.take(), (Entries{"OnChange", "colorChanged(invalid)"}))
        << "no color is no prior color";
}

TEST_F(ColorButtonSignals, EveryConfirmationSignalsBothEventsWithTheColor) {
    answer.Pick = QColor(0x12, 0x34, 0x56);
    button->PromptForColor(false);
    // The empty list has come back as the sixteen default custom colors.
    ASSERT_EQ(button->customColors().size(), 16);
    // The expected list is read back from the button, so this test checks when the signal comes
    // and that it carries the current list, not which colors are the defaults.
    const std::string sixteen = button->customColors().join(' ').toStdString();
    EXPECT_EQ(
        signalLog.take(),
        (Entries{"priorColorChanged(#123456)", "customColorsChanged(" + sixteen + ")", "OnChange",
                 "colorChanged(#123456)", "OnSelectColor", "colorSelected(#123456)"}));
    // Prior color and custom colors are the same as before, so their signals are absent, while the
    // color signals come again.
    button->PromptForColor(false);
    EXPECT_EQ(signalLog.take(), (Entries{"OnChange", "colorChanged(#123456)", "OnSelectColor",
                                         "colorSelected(#123456)"}))
        << "the same color confirmed again";
    answer.Confirm = false;
    button->PromptForColor(false);
    EXPECT_EQ(signalLog.take(), Entries{}) << "a cancel";
}

TEST_F(ColorButtonSignals, ShiftTogglesSignalNoColorAndBack) {
    button->SetSelectedColor(clRed);
    button->SetEnableTransparency(true);
    signalLog.take();
    ShiftClick();
    ShiftClick();
    EXPECT_EQ(
        signalLog.take(),
        (Entries{"OnChange", "colorChanged(invalid)", "OnSelectColor", "colorSelected(invalid)",
                 "OnChange", "colorChanged(#ff0000)", "OnSelectColor", "colorSelected(#ff0000)"}));
    // A third toggle puts the button on no color again, so that switching transparency off has a
    // color to restore. That change is signalled before the switch itself.
    ShiftClick();
    signalLog.take();
    button->SetEnableTransparency(false);
    EXPECT_EQ(signalLog.take(),
              (Entries{"OnChange", "colorChanged(#ff0000)", "enableTransparencyChanged(false)"}));
}

TEST_F(ColorButtonSignals, EachPropertySignalsOncePerRealChangeWithTheNewValue) {
    struct Case {
        const char* property;
        QVariant value;
        std::string signal;
    };
    // The cases run in order on the same button, so each value has to differ from what the
    // property holds by then. An invalid QColor stands for no color.
    const Case cases[] = {
        {"enableTransparency", true, "enableTransparencyChanged(true)"},
        {"frameColor", QColor(Qt::blue), "frameColorChanged(#0000ff)"},
        {"frameColor", QColor(), "frameColorChanged(invalid)"},
        {"disabledColor", QColor(Qt::yellow), "disabledColorChanged(#ffff00)"},
        {"customColors", QStringList{"ColorA=123456", "ColorP=ABCDEF"},
         "customColorsChanged(ColorA=123456 ColorP=ABCDEF)"},
        {"selectedColor", QColor(Qt::green), "colorChanged(#00ff00)"},
    };
    for (const Case& c : cases) {
        signalLog.take();
        ASSERT_TRUE(button->setProperty(c.property, c.value)) << c.property;
        EXPECT_EQ(button->property(c.property), c.value) << c.property;
        const Entries entries = signalLog.take();
        // Only the named signal is counted, since one write can cause others: a new selected color
        // also signals the prior color and raises OnChange.
        EXPECT_EQ(std::count(entries.begin(), entries.end(), c.signal), 1) << c.property;
        button->setProperty(c.property, c.value);
        EXPECT_EQ(signalLog.take(), Entries{}) << c.property << " written again";
    }
    EXPECT_EQ(button->FrameColor(), clNone);
    EXPECT_EQ(button->DisabledColor(), clYellow);
    // Qt::green is full green, 00FF00, which is clLime here.
    EXPECT_EQ(button->PriorColor(), clLime);
}

TEST_F(ColorButtonSignals, EveryPublishedPropertyIsANotifyingQtProperty) {
    const QMetaObject& meta = TIEColorButton::staticMetaObject;
    QStringList names;
    // Starting at the offset leaves out the properties inherited from the base classes.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        names << QString::fromLatin1(property.name());
        EXPECT_TRUE(property.hasNotifySignal()) << property.name();
        // The prior color can be read but not set from outside, as it follows the selected color.
        EXPECT_EQ(property.isWritable(), std::string(property.name()) != "priorColor")
            << property.name();
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{"customColors", "disabledColor", "enableTransparency",
                                  "frameColor", "priorColor", "selectedColor"}));
    EXPECT_STREQ(meta.userProperty().name(), "selectedColor");
    EXPECT_STREQ(meta.userProperty().notifySignal().name(), "colorChanged");
}

TEST_F(ColorButtonTest, ConstructionAddsTheOpaqueAndAcceptsControlsStyles) {
    EXPECT_TRUE(button->ControlStyle() & csOpaque);
    EXPECT_TRUE(button->ControlStyle() & csAcceptsControls);
    // Opaque: the paint pass leaves the background to Paint, which covers
    // it; a Paint that draws nothing shows what the last pass left.
    struct Blank : TIEColorButton {
        using TIEColorButton::TIEColorButton;
        void Paint() override {}
    } blank(&form);
    // The first pass fills the image with red. The second has blue as its color but paints
    // nothing, so a red pixel shows that the background was not filled in between.
    blank.SetColor(clRed);
    blank.RenderClient();
    blank.SetColor(clBlue);
    EXPECT_EQ(pixelAt(blank.RenderClient(), 10, 10), clRed);
}

TEST_F(ColorButtonTest, DialogOpensJustBelowTheButton) {
    button->PromptForColor(false);
    EXPECT_EQ(answer.TopLeft, button->mapToGlobal(QPoint(-2, button->height() + 2)));
}

TEST_F(ColorButtonTest, DialogIsPulledBackInsideTheMonitor) {
    const QRect screen = form.screen()->geometry();
    // Puts the button so close to the bottom right corner that a dialog opened just below it would
    // reach past both edges of the screen.
    form.move(screen.right() - 120, screen.bottom() - 60);
    QCoreApplication::processEvents();
    QRect dialog;
    TColorDialog::TestAnswer = [&](QColorDialog& d) {
        dialog = d.frameGeometry();
        return false;
    };
    button->PromptForColor(false);
    EXPECT_EQ(dialog.right(), screen.right());
    EXPECT_EQ(dialog.bottom(), screen.bottom());
}

TEST_F(ColorButtonTest, EmptyCustomColorsComeBackAsTheDefaults) {
    // The stored setting is given a different list on purpose: a button with an empty list must
    // offer the defaults and not what the settings hold. The defaults are then written to the
    // button and to the settings, even though the dialog is cancelled.
    IEGlobalSettings().SetColorDialogCustomColors("ColorA=000001");
    answer.Confirm = false;
    button->PromptForColor(false);
    ASSERT_EQ(answer.CustomSeen.size(), 16u);
    EXPECT_EQ(answer.CustomSeen[0], QColor(0xDA, 0x70, 0xD6)); // default ColorA=D670DA
    ASSERT_EQ(button->CustomColors().Count(), 16);
    EXPECT_EQ(button->CustomColors()[0], "ColorA=D670DA");
    EXPECT_EQ(button->CustomColors()[15], "ColorP=1E69D2");
    EXPECT_EQ(IEGlobalSettings().ColorDialogCustomColors(), button->CustomColors().Text());
}

TEST_F(ColorButtonTest, CustomColorsSurviveAConfirmAndNotACancel) {
    button->CustomColors().SetText(TIEGlobalSettings::DefaultCustomColors());
    TColorDialog::TestAnswer = [](QColorDialog&) {
        // Slot 4 is the fifth, ColorE, and the value is written blue first: 1, 2, 3 becomes
        // 030201.
        QColorDialog::setCustomColor(4, QColor(0x01, 0x02, 0x03));
        return true;
    };
    ASSERT_TRUE(button->PromptForColor(false));
    EXPECT_EQ(button->CustomColors()[4], "ColorE=030201");
    const std::string confirmed = button->CustomColors().Text();

    TColorDialog::TestAnswer = [](QColorDialog&) {
        // This edit is made in the dialog and then cancelled, so the button's list must still
        // equal the text saved after the confirmation.
        QColorDialog::setCustomColor(4, QColor(Qt::black));
        return false;
    };
    EXPECT_FALSE(button->PromptForColor(false));
    EXPECT_EQ(button->CustomColors().Text(), confirmed);
}

TEST_F(ColorButtonTest, TwoButtonsKeepTheirOwnCustomColors) {
    auto* other = new TIEColorButton(&form);
    button->CustomColors().SetText("ColorA=000001");
    other->CustomColors().SetText("ColorA=000002");
    answer.Confirm = false;
    // QColorDialog has one set of custom colors for the whole application, so each prompt has to
    // load the list of its own button. Prompting the other button first would show up in the
    // second prompt if it did not.
    other->PromptForColor(true);
    EXPECT_EQ(answer.CustomSeen.at(0), QColor(2, 0, 0));
    button->PromptForColor(true);
    EXPECT_EQ(answer.CustomSeen.at(0), QColor(1, 0, 0));
    EXPECT_EQ(button->CustomColors()[0], "ColorA=000001");
    EXPECT_EQ(other->CustomColors()[0], "ColorA=000002");
}

TEST_F(ColorButtonTest, AssignedCustomColorsAreACopyThatTheDialogOffers) {
    TStringList lines;
    lines.SetText("ColorA=000001\r\nColorB=000002");
    button->SetCustomColors(lines);
    // Changing the source list afterwards must not reach the button. Text ends each line with a
    // line break, including the last, which was given without one.
    lines.SetText("ColorA=0000FF");
    EXPECT_EQ(button->CustomColors().Text(), "ColorA=000001\r\nColorB=000002\r\n");
    answer.Confirm = false;
    button->PromptForColor(true);
    EXPECT_EQ(answer.CustomSeen.at(0), QColor(1, 0, 0));
    EXPECT_EQ(answer.CustomSeen.at(1), QColor(2, 0, 0));
}

TEST_F(ColorButtonTest, EnabledAndFocusChangesRepaint) {
    EXPECT_GE(PaintsAfter([&] { button->SetEnabled(false); }), 1);
    EXPECT_GE(PaintsAfter([&] { button->SetEnabled(true); }), 1);
    auto* other = new QLineEdit(&form);
    other->show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Focus is first moved away, so that giving it to the button is a real change. The window must
    // be active for that.
    other->setFocus();
    EXPECT_GE(PaintsAfter([&] { button->SetFocus(); }), 1);
    EXPECT_GE(PaintsAfter([&] { other->setFocus(); }), 1);
}

// The looks: fill and frame for each state, on a 50 x 25 button.
struct LookCase {
    const char* Name;
    bool Enabled;
    TColor Selected;
    TColor Disabled;
    TColor Frame;
    // The expected colors are plain values as read from pixels, whereas the three colors set on
    // the button may be system color constants.
    TColor ExpectFill;
    TColor ExpectFrame;
};

class ColorButtonLook : public ColorButtonTest, public ::testing::WithParamInterface<LookCase> {};

// The focus is cleared first because a focused button has a different frame. Every pixel is then
// compared, so a frame of the wrong width fails as well as one of the wrong color.
TEST_P(ColorButtonLook, FillAndFrame) {
    const LookCase& c = GetParam();
    button->SetSelectedColor(c.Selected);
    button->SetDisabledColor(c.Disabled);
    button->SetFrameColor(c.Frame);
    button->SetEnabled(c.Enabled);
    button->clearFocus();
    const QImage img = button->RenderClient();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_EQ(pixelAt(img, x, y), onBorder(img, x, y) ? c.ExpectFrame : c.ExpectFill)
                << x << "," << y;
}

// A disabled button takes the shadow color for its frame, whatever frame color is set, unless that
// is clNone; then the fill reaches the edge. A disabled color of clNone keeps the selected color
// as the fill.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorButtonLook,
    ::testing::Values(
        LookCase{"EnabledDefaultFrame", true, clRed, clBtnFace, cl3DDkShadow, clRed, DkShadow},
        LookCase{"EnabledOwnFrame", true, clRed, clBtnFace, clBlue, clRed, clBlue},
        LookCase{"FrameNone", true, clRed, clBtnFace, clNone, clRed, clRed},
        LookCase{"DisabledFace", false, clRed, clBtnFace, clBlue, BtnFace, BtnShadow},
        LookCase{"DisabledColorNone", false, clRed, clNone, cl3DDkShadow, clRed, BtnShadow},
        LookCase{"DisabledFrameNone", false, clRed, clNone, clNone, clRed, clRed}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ColorButtonTest, FocusedLookIsSilverFrameWithFocusRectangle) {
    button->SetSelectedColor(clRed);
    // A blue frame is set so that a silver one can only come from the focus.
    button->SetFrameColor(clBlue);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    button->SetFocus();
    ASSERT_TRUE(button->Focused());
    const QImage img = button->RenderClient();
    // Each channel of silver is 0xC0, and inverting it gives 0xFF - 0xC0 = 0x3F.
    constexpr TColor inverted = 0x003F3F3F; // silver drawn over by the inverting dots
    int dots = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const TColor p = pixelAt(img, x, y);
            if (!onBorder(img, x, y)) {
                ASSERT_EQ(p, clRed) << x << "," << y;
                continue;
            }
            ASSERT_TRUE(p == clSilver || p == inverted) << x << "," << y;
            dots += p == inverted;
        }
    // A plain silver border would pass the loop, so at least one inverted pixel is required.
    EXPECT_GT(dots, 0);
}

} // namespace
