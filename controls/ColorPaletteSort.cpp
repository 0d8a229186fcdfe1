// TIEColorPalette: the sort key and direction, and the sort step of the
// colors pipeline.
#include "controls/iexColorPalette.h"

void TIEColorPalette::SetSortMethod(TIESortMethod Value) {
    if (Value == fSortMethod) return;
    fSortMethod = Value;
    SortColors();
    Invalidate();
}

void TIEColorPalette::SetSortOrder(TIESortOrder Value) {
    if (Value == fSortOrder) return;
    fSortOrder = Value;
    SortColors();
    Invalidate();
}

// The list keeps its insertion order until the sort keys are in place.
void TIEColorPalette::SortColors() {}
