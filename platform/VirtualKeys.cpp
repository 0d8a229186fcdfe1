// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/VirtualKeys.h>

#include <colorwheel/platform/CustomControl.h>

namespace {

// Translates Qt keys, modifiers and mouse buttons into Windows virtual-key codes and bit sets by
// stateless lookups. VirtualKeyFromQt goes from the specific to the general: keypadKey for keypad
// events, then the letter, digit and function-key ranges, then a switch of named keys, and
// symbolKey last. Both helpers return 0 for no match, which sends a keypad event on to the general
// lookups and otherwise becomes the caller's answer.
int keypadKey(int key) {
    // Both ranges ascend without gaps, so the offset carries over: Key_7 is 7 past Key_0 and gives
    // VK_NUMPAD0 + 7.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return VK_NUMPAD0 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk:
        return VK_MULTIPLY;
    case Qt::Key_Plus:
        return VK_ADD;
    case Qt::Key_Minus:
        return VK_SUBTRACT;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return VK_DECIMAL;
    case Qt::Key_Slash:
        return VK_DIVIDE;
    default:
        return 0;
    }
}

// The shifted symbols of the US layout share the key of their digit or
// punctuation mark.
int symbolKey(int key) {
    // Digit keys have their ASCII character as virtual-key code, so Key_Exclam gives '1' (0x31),
    // the same as Key_1 does in VirtualKeyFromQt.
    switch (key) {
    case Qt::Key_Exclam:
        return '1';
    case Qt::Key_At:
        return '2';
    case Qt::Key_NumberSign:
        return '3';
    case Qt::Key_Dollar:
        return '4';
    case Qt::Key_Percent:
        return '5';
    case Qt::Key_AsciiCircum:
        return '6';
    case Qt::Key_Ampersand:
        return '7';
    // Only an asterisk without the keypad modifier gets here; keypadKey has already turned the
    // other into VK_MULTIPLY.
    case Qt::Key_Asterisk:
        return '8';
    case Qt::Key_ParenLeft:
        return '9';
    case Qt::Key_ParenRight:
        return '0';
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return VK_OEM_1;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return VK_OEM_PLUS;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return VK_OEM_COMMA;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return VK_OEM_MINUS;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return VK_OEM_PERIOD;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return VK_OEM_2;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return VK_OEM_3;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return VK_OEM_4;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return VK_OEM_5;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return VK_OEM_6;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return VK_OEM_7;
    default:
        return 0;
    }
}

} // namespace

int VirtualKeyFromQt(int Key, Qt::KeyboardModifiers Modifiers) {
    // Has to precede the digit range, or keypad 5 would give '5' instead of VK_NUMPAD5. Keypad
    // Enter and arrows get 0 from keypadKey and fall through to the switch.
    if (Modifiers & Qt::KeypadModifier)
        if (const int vk = keypadKey(Key)) return vk;
    if (Key >= Qt::Key_A && Key <= Qt::Key_Z) return 'A' + (Key - Qt::Key_A);
    if (Key >= Qt::Key_0 && Key <= Qt::Key_9) return '0' + (Key - Qt::Key_0);
    // Virtual-key codes end at F24; Qt's higher function keys fall through and end as 0.
    if (Key >= Qt::Key_F1 && Key <= Qt::Key_F24) return VK_F1 + (Key - Qt::Key_F1);
    switch (Key) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Key_Backtab; the Shift itself shows only in the modifiers.
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    case Qt::Key_Pause:
        return VK_PAUSE;
    case Qt::Key_CapsLock:
        return VK_CAPITAL;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Menu:
        return VK_APPS;
    case Qt::Key_NumLock:
        return VK_NUMLOCK;
    case Qt::Key_ScrollLock:
        return VK_SCROLL;
    default:
        return symbolKey(Key);
    }
}

// Flags combine, so Ctrl+Shift gives KD_SHIFT | KD_CTRL; Meta and keypad have no bit here and are
// dropped.
int KeyDataFromQt(Qt::KeyboardModifiers Modifiers) {
    int data = 0;
    if (Modifiers & Qt::ShiftModifier) data |= KD_SHIFT;
    if (Modifiers & Qt::ControlModifier) data |= KD_CTRL;
    if (Modifiers & Qt::AltModifier) data |= KD_ALT;
    return data;
}

// The ss constants are ORed as ready masks, not shifted as bit positions. Buttons other than left,
// right and middle leave no trace.
TShiftState ShiftStateFromQt(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) {
    unsigned bits = 0;
    if (Modifiers & Qt::ShiftModifier) bits |= ssShift;
    if (Modifiers & Qt::AltModifier) bits |= ssAlt;
    if (Modifiers & Qt::ControlModifier) bits |= ssCtrl;
    if (Buttons & Qt::LeftButton) bits |= ssLeft;
    if (Buttons & Qt::RightButton) bits |= ssRight;
    if (Buttons & Qt::MiddleButton) bits |= ssMiddle;
    return bits;
}
