// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The undo steps of the palette window. Each keeps only what it changes and
// works on the window's colors as they are when it runs; the selection
// follows the colors it touches.

#include <colorwheel/app/PaletteWindow.h>

#include <QUndoCommand>

#include <vector>

/// Colors inserted before cell At.
class TInsertColorsCommand : public QUndoCommand {
public:
    /// With Applied, the colors are in the window already (the palette
    /// control made them), so the first redo leaves them.
    TInsertColorsCommand(TPaletteWindow& Window, const QString& Text, int At,
                         TPaletteEntries Colors, bool Applied = false);
    void undo() override;
    void redo() override;

private:
    TPaletteWindow& fWindow;
    int fAt;
    TPaletteEntries fColors;
    int fSelectedBefore;
    bool fApplied;
};

/// Count colors removed from cell At on.
class TRemoveColorsCommand : public QUndoCommand {
public:
    TRemoveColorsCommand(TPaletteWindow& Window, const QString& Text, int At, int Count);
    void undo() override;
    void redo() override;

private:
    TPaletteWindow& fWindow;
    int fAt;
    TPaletteEntries fRemoved;
};

/// The color of cell From moved to cell To.
class TMoveColorCommand : public QUndoCommand {
public:
    TMoveColorCommand(TPaletteWindow& Window, int From, int To);
    void undo() override;
    void redo() override;

private:
    static void Move(TPaletteWindow& Window, int From, int To);

    TPaletteWindow& fWindow;
    int fFrom;
    int fTo;
};

/// A color's new name.
class TRenameColorCommand : public QUndoCommand {
public:
    TRenameColorCommand(TPaletteWindow& Window, int Index, std::string Name);
    void undo() override;
    void redo() override;

private:
    void SetName(const std::string& Name);

    TPaletteWindow& fWindow;
    int fIndex;
    std::string fOld;
    std::string fNew;
};

/// The colors in a new order: cell i gets the color of cell Order[i].
class TReorderColorsCommand : public QUndoCommand {
public:
    /// With Applied, the window holds the new order already.
    TReorderColorsCommand(TPaletteWindow& Window, const QString& Text, std::vector<int> Order,
                          bool Applied = false);
    void undo() override;
    void redo() override;

private:
    TPaletteWindow& fWindow;
    std::vector<int> fOrder;
    bool fApplied;
};

/// Every color replaced by others.
class TReplaceColorsCommand : public QUndoCommand {
public:
    TReplaceColorsCommand(TPaletteWindow& Window, const QString& Text, TPaletteEntries Colors);
    void undo() override;
    void redo() override;

private:
    TPaletteWindow& fWindow;
    TPaletteEntries fOld;
    TPaletteEntries fNew;
    int fSelectedBefore;
};
