// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The window and its dialogs on a small screen: a 1280 x 1024 screen at a
// scale factor of 2 leaves 640 x 512 logical pixels. Every window must fit
// and lie fully on it. This program sets the screen up itself, before its
// application object exists.
#define QTEST_QPA_MOUSE_HANDLING
#include "tests/ModalAnswer.h"
#include "tests/QtPrinters.h"
#include <colorwheel/app/CopyFormatDialog.h>
#include <colorwheel/app/SchemeActions.h>
#include <colorwheel/app/SchemeReportDialog.h>
#include <colorwheel/app/Unit1.h>
#include <colorwheel/controls/iexColorButton.h>
#include <colorwheel/platform/ColorDialog.h>
#include <colorwheel/platform/Screen.h>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Compares the outer frames of the main window and of the report, copy format, export and color
// dialogs with the available area of the primary screen. main sets the platform, the scale and the
// test paths first, since Qt reads them while the application starts. Each test then gets a new
// main window, shown and active, and waits for a dialog to be exposed before measuring it.
QRect screenArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Fully on the screen, frame included.
void expectOnScreen(const QWidget& window) {
    EXPECT_TRUE(screenArea().contains(window.frameGeometry()))
        << window.objectName().toStdString() << " at " << window.frameGeometry().x() << ","
        << window.frameGeometry().y() << " " << window.frameGeometry().width() << "x"
        << window.frameGeometry().height();
}

class SmallScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the window is built, because QSettings objects that already exist keep their
        // old path.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Settings.path());
        Form = std::make_unique<TForm1>();
        Form->show();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    // TestAnswer is static and outlives the test, while the answer set below refers to a local
    // variable of its test.
    void TearDown() override { TColorDialog::TestAnswer = nullptr; }
    // Declared before Form and so destroyed after it: the folder still exists while the window
    // closes.
    QTemporaryDir Settings;
    std::unique_ptr<TForm1> Form;
};

TEST_F(SmallScreenTest, TheScreenIs640By512) {
    // Checks that the fake screen took effect; on a larger one the other tests could pass without
    // showing anything.
    EXPECT_EQ(screenArea(), QRect(0, 0, 640, 512));
    EXPECT_EQ(Form->devicePixelRatio(), 2.0);
}

TEST_F(SmallScreenTest, MainWindowFitsAndKeepsItsControlsUsable) {
    expectOnScreen(*Form);
    EXPECT_GE(Form->width(), TForm1::MinimumClientWidth);
    EXPECT_GE(Form->height(), TForm1::MinimumClientHeight);
}

TEST_F(SmallScreenTest, DialogsFitOnTheScreen) {
    auto* report = new TSchemeReportDialog(
        Form->findChild<TSchemeActions*>()->SchemeColors(TSchemeColorSet::Report), Form.get());
    report->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(report));
    expectOnScreen(*report);
    // Deleting the dialog also removes it from its parent, so the window does not delete it again.
    delete report;

    TCopyFormatDialog copyFormat(clRed, Form.get());
    KeepOnScreen(copyFormat);
    copyFormat.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&copyFormat));
    expectOnScreen(copyFormat);

    copyFormat.hide();
    // trigger() returns with the dialog still open, which is why it can be looked up and measured
    // afterwards.
    for (QAction* action : Form->actions())
        if (action->text() == "Export scheme...") action->trigger();
    auto* exportDialog = Form->findChild<QFileDialog*>("ExportDialog");
    ASSERT_NE(exportDialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(exportDialog));
    expectOnScreen(*exportDialog);
    exportDialog->reject();
}

TEST_F(SmallScreenTest, ColorDialogFitsOnTheScreen) {
    bool shown = false;
    TColorDialog::TestAnswer = [&shown](QColorDialog& dialog) {
        shown = true;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_TRUE(screenArea().contains(dialog.frameGeometry()));
        return false;
    };
    QTest::mouseClick(Form->btnColor, Qt::LeftButton);
    // The geometry check sits inside the callback, so without this flag the test would pass even
    // if no dialog came up.
    EXPECT_TRUE(shown);
}

} // namespace

int main(int argc, char** argv) {
    // The fake screen and the scale, before the application object.
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" CW_SMALL_SCREEN_CONFIG, 1);
    setenv("QT_SCALE_FACTOR", "2", 1);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
