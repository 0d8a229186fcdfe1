// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// A monkey on the real main window: tens of thousands of random mouse moves,
// presses, releases, wheel turns and key presses over the wheel, the shades,
// the combination list and the color button, whose color dialog the test
// seam answers at random; keys go to an open context menu, and any other
// dialog the window opens is closed with Escape. After every event the window must
// still be in a state it can reach by design. The seed is fixed, so a
// failure replays; CW_MONKEY_SEED and CW_MONKEY_EVENTS set another seed and
// another number of events (make fuzz runs longer monkeys on three seeds).
#define QTEST_QPA_MOUSE_HANDLING
#include <colorwheel/app/SchemeEngine.h>
#include <colorwheel/app/Unit1.h>
#include <colorwheel/controls/iexColorButton.h>
#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/ColorDialog.h>
#include <colorwheel/platform/Label.h>
#include <colorwheel/platform/ListBox.h>

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

namespace {

constexpr int DefaultEventCount = 20000;
constexpr std::uint32_t DefaultSeed = 20261220;

// The number in the environment variable name, else fallback; a text that
// is no such number fails the test.
template <typename T> T numberFromEnvironment(const char* name, T fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    T value{};
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc() || stop != end) {
        ADD_FAILURE() << name << "=" << text << " is not a number in range; " << fallback
                      << " is used";
        return fallback;
    }
    return value;
}

constexpr Qt::Key Keys[] = {Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,
                            Qt::Key_Home,   Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown,
                            Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Space,  Qt::Key_Tab,
                            Qt::Key_Escape, Qt::Key_Backtab};

class TMonkey {
public:
    TMonkey(TForm1& Form, std::uint32_t Seed) : fForm(Form), fRandom(Seed) {
        // Any other dialog the window opens (the scheme report, a copy
        // format's name) is closed with Escape as soon as the event loop
        // runs, also inside the dialog's own loop, as a person would.
        QObject::connect(&fDialogCloser, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++fClosedDialogs;
                QTest::keyClick(modal, Qt::Key_Escape);
            }
        });
        fDialogCloser.start(0);
        TColorDialog::TestAnswer = [this](QColorDialog& dialog) {
            ++fDialogs;
            if (Below(2) == 0) return false;
            // Grays, black and white come up often: they have no hue.
            const int r = Below(256);
            const bool gray = Below(4) == 0;
            dialog.setCurrentColor(gray ? QColor(r, r, r) : QColor(r, Below(256), Below(256)));
            return true;
        };
    }
    ~TMonkey() { TColorDialog::TestAnswer = nullptr; }
    TMonkey(const TMonkey&) = delete;
    TMonkey& operator=(const TMonkey&) = delete;

    int Dialogs() const { return fDialogs; }
    int ClosedDialogs() const { return fClosedDialogs; }

    // One random event; returns what it was, for the failure message.
    std::string Act() {
        QWidget* target = Target();
        const QPoint at = PointNear(*target);
        std::ostringstream what;
        what << target->objectName().toStdString() << " (" << at.x() << ", " << at.y() << "): ";
        switch (Below(10)) {
        case 0:
        case 1:
        case 2:
            QTest::mouseMove(target, at);
            what << "move";
            break;
        case 3:
        case 4:
            if (fHeld == Qt::NoButton) {
                fHeld = Below(4) == 0 ? Qt::RightButton : Qt::LeftButton;
                QTest::mousePress(target, fHeld, fModifiers, at);
                what << "press " << fHeld;
            } else {
                QTest::mouseRelease(target, fHeld, fModifiers, at);
                what << "release " << fHeld;
                fHeld = Qt::NoButton;
            }
            break;
        case 5:
            Wheel(*target, at, Below(2) == 0 ? 120 : -120);
            what << "wheel";
            break;
        case 6:
            fModifiers ^= Qt::ShiftModifier;
            if (fModifiers & Qt::ShiftModifier)
                QTest::keyPress(KeyTarget(), Qt::Key_Shift);
            else
                QTest::keyRelease(KeyTarget(), Qt::Key_Shift);
            what << "shift " << ((fModifiers & Qt::ShiftModifier) ? "down" : "up");
            break;
        default: {
            const Qt::Key key = Keys[Below(std::size(Keys))];
            QTest::keyClick(KeyTarget(), key, fModifiers);
            what << "key " << key;
            break;
        }
        }
        return what.str();
    }

private:
    int Below(std::size_t N) {
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, N - 1)(fRandom));
    }

    QWidget* Target() {
        QWidget* const targets[] = {fForm.ColorPalette1, fForm.ColorPaletteShades,
                                    fForm.lstColorCombinations->viewport(), fForm.btnColor};
        return targets[Below(std::size(targets))];
    }

    // Inside the widget mostly, sometimes a few pixels past its edges.
    QPoint PointNear(const QWidget& Widget) {
        const int margin = 4;
        return {Below(static_cast<std::size_t>(Widget.width() + 2 * margin)) - margin,
                Below(static_cast<std::size_t>(Widget.height() + 2 * margin)) - margin};
    }

    // An open menu takes the keys, else the focused control.
    QWidget* KeyTarget() const {
        if (QWidget* popup = QApplication::activePopupWidget()) return popup;
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : &fForm;
    }

    void Wheel(QWidget& Target, QPoint At, int Delta) const {
        QWheelEvent event(At, Target.mapToGlobal(At), QPoint(), QPoint(0, Delta), fHeld, fModifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Target, &event);
    }

    TForm1& fForm;
    std::mt19937 fRandom;
    Qt::MouseButton fHeld{Qt::NoButton};
    Qt::KeyboardModifiers fModifiers{Qt::NoModifier};
    int fDialogs{0};
    int fClosedDialogs{0};
    QTimer fDialogCloser;
};

// Empty when the window is in a state it can reach, else what is wrong.
std::string brokenInvariant(const TForm1& form) {
    // The stored index of a selection: negative for none, else a cell. Clear
    // keeps the stored index, so an emptied palette may keep the index it
    // had (it selects nothing, and selects that cell again once refilled).
    const auto selectionOutOfRange = [](const TIEColorPalette& palette) {
        const int index = palette.SelectedIndex();
        const bool selects = index >= 0 && index < palette.ColorCount();
        // The window's palettes hold no clNone cells.
        if ((palette.SelectedColor() != clNone) != selects) return true;
        return !selects && index >= 0 && palette.ColorCount() > 0;
    };
    if (form.ColorPalette1->ColorCount() != WheelCellCount) return "the wheel lost cells";
    if (selectionOutOfRange(*form.ColorPalette1)) return "wheel selection out of range";
    if (selectionOutOfRange(*form.ColorPaletteShades)) return "shades selection out of range";
    const int shades = form.ColorPaletteShades->ColorCount();
    if (shades != 0 && shades != ShadeCount) return "shades neither empty nor nine";
    int bold = 0;
    for (const THarmonyInfo& info : HarmonyTable)
        if (form.CaptionLabel(info.Harmony)->FontStyle() & fsBold) ++bold;
    if (bold > 1) return "more than one bold caption";
    const THarmonyColors harmonies = HarmonyColors(form.btnColor->SelectedColor());
    for (const THarmonyInfo& info : HarmonyTable)
        if (form.SwatchLabel(info.Harmony)->Color() !=
            harmonies[static_cast<std::size_t>(info.Harmony)])
            return "a swatch is not the harmony of the button's color";
    return {};
}

TEST(MainWindowMonkey, RandomInputKeepsTheWindowConsistent) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const std::uint32_t seed = numberFromEnvironment("CW_MONKEY_SEED", DefaultSeed);
    const int eventCount = numberFromEnvironment("CW_MONKEY_EVENTS", DefaultEventCount);
    TMonkey monkey(form, seed);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < eventCount; ++i) {
        const std::string event = monkey.Act();
        const std::string broken = brokenInvariant(form);
        ASSERT_TRUE(broken.empty())
            << "after event " << i << ", " << event << ": " << broken << " (seed " << seed << ")";
    }
    EXPECT_GT(monkey.Dialogs(), 0);
    std::cout << eventCount << " events from seed " << seed << ", " << monkey.Dialogs()
              << " color dialogs, " << monkey.ClosedDialogs() << " other dialogs closed, "
              << clock.elapsed() << " ms\n";
}

} // namespace
