#pragma once
// Assistive technology sees each palette as a list whose items are its
// cells, named like "Analogous Color 1, #FF8100", with the selected state
// and the keyboard focus on the selected cell; the color button reports its
// color as its description.

#include <functional>
#include <string>

class TIEColorPalette;
class TIEColorButton;

/// The name of cell Index without its color code ("Shade 3").
using TCellNamer = std::function<std::string(int Index)>;

/// Installs the accessibility interfaces of the palette and the button for
/// the whole application; later calls do nothing.
void InstallColorAccessibility();
/// Names the cells of Palette; unnamed palettes call them "Color 1", ...
void SetPaletteCellNames(TIEColorPalette* Palette, TCellNamer Namer);
/// Tells assistive technology that Palette's selection moved (and the focus
/// with it, while the palette has the keyboard focus).
void NotifyPaletteSelection(TIEColorPalette* Palette);
/// Tells assistive technology that the button shows another color.
void NotifyButtonColor(TIEColorButton* Button);
