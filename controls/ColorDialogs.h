// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// The color-dialog helpers of the color button, usable by other dialogs too:
/// the system color dialog placed at a screen point, the palette dialog, and
/// the packing of a screen point into a component's Tag.

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/controls/ControlsExport.h>
#include <colorwheel/platform/TObject.h>
#include <colorwheel/platform/Types.h>

class QWidget;

/// Shows the system color dialog starting at Color, with the custom colors of
/// IEGlobalSettings().ColorDialogCustomColors(), and stores the dialog's custom
/// colors back there afterwards. (X, Y) is the screen point for the dialog's
/// top-left corner; (0, 0) leaves the placement to the system. On confirmation
/// writes the chosen color to Color and returns true.
CW_CONTROLS_EXPORT bool ShowSystemColorDialog(TColor& Color, int X, int Y);

/// Shows the palette dialog over the first NumCol entries of Palette at the
/// screen point (X, Y) (its own placement rules apply). On confirmation writes
/// the chosen entry to Color and returns true.
CW_CONTROLS_EXPORT bool ShowPaletteColorDialog(TColor& Color, PRGBROW Palette, int NumCol, int X,
                                               int Y);

/// (X + 16000) + (Y + 16000) * 32767; 0 when X or Y lies outside -16000..16000.
CW_CONTROLS_EXPORT int PackDialogPos(int X, int Y);
/// The point packed by PackDialogPos; (0, 0) for 0.
CW_CONTROLS_EXPORT TPoint UnpackDialogPos(int Value);

/// Show handler of the system color dialog (Sender is the TColorDialog): moves
/// its window to the point packed in its Tag, kept on the monitor.
CW_CONTROLS_EXPORT void MoveDialogOnShow(TObject* Sender);

/// Moves the top-level Window to (X, Y), pulled back inside the right and
/// bottom edges of the monitor of the active form (or of the main form when no
/// form is active; the first monitor when there is no main form). The left
/// and top edges are not tested.
CW_CONTROLS_EXPORT void MoveWindowOnMonitor(QWidget& Window, int X, int Y);
