// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Undo and redo of the window's base color and color combination, and the
// recent base colors kept across runs.

#include <colorwheel/color/ColorTypes.h>

#include <QObject>
#include <QUndoStack>

#include <vector>

class QSettings;
class TForm1;

class TSchemeHistory : public QObject {
    Q_OBJECT
public:
    /// How many recent base colors are kept.
    static constexpr int RecentColorCount = 16;

    /// Watches Form's color button and combination list from now on; the
    /// recent colors are read from and written to Settings.
    TSchemeHistory(TForm1* Form, QSettings& Settings);

    QUndoStack& UndoStack() { return fStack; }
    /// The last base colors the user chose, newest first.
    const std::vector<TColor>& RecentColors() const { return fRecent; }

private:
    class TChangeCommand;

    // Undo and redo set a value without recording a new step.
    void ApplyBaseColor(TColor Color);
    void ApplyCombination(int ItemIndex);

    void BaseColorChanged();
    void CombinationClicked();
    void RememberRecent(TColor Color);

    TForm1* fForm;
    QSettings& fSettings;
    QUndoStack fStack;
    std::vector<TColor> fRecent;
    TColor fBase{clNone};
    int fCombination{-1};
    bool fApplying{false};
};
