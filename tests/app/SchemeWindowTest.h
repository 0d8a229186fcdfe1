// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The real main window with its additions on the offscreen platform, shown
// and active, its settings in a temporary folder for each test, and the
// gestures the tests drive it with (the palettes' cells: PaletteDriver.h).
#define QTEST_QPA_MOUSE_HANDLING
#include "tests/controls/PaletteDriver.h"
#include <colorwheel/app/SchemeActions.h>
#include <colorwheel/app/Unit1.h>
#include <colorwheel/controls/iexColorButton.h>
#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/ColorDialog.h>
#include <colorwheel/platform/ListBox.h>

#include <QClipboard>
#include <QCursor>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <gtest/gtest.h>

#include <memory>

class SchemeWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SettingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, SettingsDir.path());
        QGuiApplication::clipboard()->clear();
        // The pointer starts off the window, wherever the last test left it.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
        Open();
    }
    void TearDown() override { TColorDialog::TestAnswer = nullptr; }
    void Open() {
        Form = std::make_unique<TForm1>();
        Form->show();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        Actions = Form->findChild<TSchemeActions*>("SchemeActions");
        ASSERT_NE(Actions, nullptr);
    }
    void Reopen() {
        Form.reset();
        Open();
    }

    void Key(Qt::Key K, Qt::KeyboardModifiers M = Qt::ControlModifier) {
        QTest::keyClick(Form.get(), K, M);
    }
    /// Moves the mouse as a person does: the pointer (QCursor::pos) and the
    /// move event that the window receives.
    static void MoveMouse(QWidget* Widget, const QPoint& Pos) {
        QCursor::setPos(Widget->mapToGlobal(Pos));
        QTest::mouseMove(Widget, Pos);
    }
    static QString ClipboardText() { return QGuiApplication::clipboard()->text(); }
    static QColor ClipboardColor() {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasColor() ? qvariant_cast<QColor>(data->colorData()) : QColor();
    }
    static void SetClipboardText(const QString& Text) {
        QGuiApplication::clipboard()->setText(Text);
    }
    void PickCombination(int Item) {
        TListBox& list = *Form->lstColorCombinations;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(Item)).center());
    }
    TColor Base() const { return Form->btnColor->SelectedColor(); }
    int Combination() const { return Form->lstColorCombinations->ItemIndex(); }

    QTemporaryDir SettingsDir;
    std::unique_ptr<TForm1> Form;
    TSchemeActions* Actions{nullptr};
};
