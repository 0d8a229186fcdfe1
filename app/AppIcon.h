#pragma once
// The program's window icon, drawn rather than loaded: a ring of the twelve
// wheel hues.

#include <QIcon>

class QWidget;

/// The icon at the six sizes of the desktop icon theme, 16 to 256 pixels.
QIcon ColorWheelIcon();

/// Gives the application ColorWheelIcon once Window has painted its first
/// frame: drawing the six sizes costs about as much as the rest of that
/// frame, and the icon is not needed before the window is on screen.
void SetWindowIconAfterFirstFrame(QWidget& Window);
