// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/Types.h>

void InflateRect(TRect& R, int dx, int dy) {
    R.Left -= dx;
    R.Top -= dy;
    R.Right += dx;
    R.Bottom += dy;
}

void OffsetRect(TRect& R, int dx, int dy) {
    R.Left += dx;
    R.Top += dy;
    R.Right += dx;
    R.Bottom += dy;
}

int GetSystemMetrics(int Index) {
    // Fixed logical pixels; Qt scales them on high-density screens.
    switch (Index) {
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return 17;
    default:
        return 0; // an unknown index reads as 0, as on Windows
    }
}
