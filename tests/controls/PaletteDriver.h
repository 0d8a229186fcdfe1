// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Points at a palette's cells and clicks them as a user would. Every point
// comes from the palette's own client-space cell rectangle, so the frame and
// the scroll offset are always counted.
#include <colorwheel/controls/iexColorPalette.h>

#include <QPoint>
#include <QtTest>

/// The centre of a cell in client space, where MouseMove and IndexAtPos read
/// their points.
inline TPoint cellCentreInClient(const TIEColorPalette& palette, int index) {
    const TRect r = palette.ClientCellRect(index);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

/// The same point in widget coordinates, for QTest's mouse functions.
inline QPoint cellCentre(const TIEColorPalette& palette, int index) {
    const TPoint screen = palette.ClientToScreen(cellCentreInClient(palette, index));
    return palette.mapFromGlobal(QPoint(screen.X, screen.Y));
}

inline void clickCell(TIEColorPalette& palette, int index,
                      Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&palette, button, {}, cellCentre(palette, index));
}
