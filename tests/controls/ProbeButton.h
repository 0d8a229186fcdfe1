// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// A color button that counts its paint passes, so that tests see the repaints
// a change asks for.

#include <colorwheel/controls/iexColorButton.h>

class ProbeButton : public TIEColorButton {
public:
    using TIEColorButton::TIEColorButton;
    int Paints{0};

protected:
    void Paint() override {
        ++Paints;
        TIEColorButton::Paint();
    }
};
