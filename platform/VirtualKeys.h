// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// Windows virtual-key codes and shift states from Qt's key and mouse events.

#include <colorwheel/platform/PlatformExport.h>
#include <colorwheel/platform/Types.h>

#include <Qt>

/// The virtual-key code of a Qt key (QKeyEvent::key()), 0 when there is none.
/// Keypad digits and operators (KeypadModifier) give the VK_NUMPAD codes.
CW_PLATFORM_EXPORT int VirtualKeyFromQt(int Key, Qt::KeyboardModifiers Modifiers);
/// The modifier bits of a key message (KD_SHIFT, KD_CTRL, KD_ALT).
CW_PLATFORM_EXPORT int KeyDataFromQt(Qt::KeyboardModifiers Modifiers);
/// Shift, Alt, Ctrl and the mouse buttons held.
CW_PLATFORM_EXPORT TShiftState ShiftStateFromQt(Qt::KeyboardModifiers Modifiers,
                                                Qt::MouseButtons Buttons = Qt::NoButton);
