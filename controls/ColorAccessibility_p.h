// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The constructors' share of the controls' accessibility: the interfaces are
// installed for the application on first use, and assistive technology hears
// of every move of a palette's selection and every new color of a button.

class TIEColorPalette;
class TIEColorButton;

void AttachAccessibility(TIEColorPalette& Palette);
void AttachAccessibility(TIEColorButton& Button);
