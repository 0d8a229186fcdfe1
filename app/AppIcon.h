#pragma once
// The program's window icon, drawn rather than loaded: a ring of the twelve
// wheel hues.

#include <QIcon>

QIcon ColorWheelIcon();
