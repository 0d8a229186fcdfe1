// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include "ColorWheelPlugins.h"

#include <colorwheel/controls/iexColorButton.h>
#include <colorwheel/controls/iexColorPalette.h>

// Describes each control to Qt Designer as a record of texts, default form size and two callbacks,
// wrapped in a plugin object that this collection owns. The constructor builds all the plugins up
// front, and customWidgets() only hands out pointers to them. A plugin calls the first callback to
// create a control, and the second only to dress a temporary one for its icon, so settings made
// there never reach a control on a form.
TColorWheelPlugins::TColorWheelPlugins(QObject* Parent) : QObject(Parent) {
    fPlugins.push_back(std::make_unique<TControlPlugin>(TControlDescription{
        QStringLiteral("TIEColorPalette"),
        QStringLiteral("<colorwheel/controls/iexColorPalette.h>"),
        tr("Color palette"),
        tr("A grid of color cells of which one can be selected, with hot tracking, keyboard "
           "navigation, scrolling, hints, sorting and palette files."),
        QSize(200, 200),
        [](QWidget* Parent) { return new TIEColorPalette(Parent); },
        [](QWidget& Control) {
            // Nine hues in three rows of three, centered; a cell of 7
            // leaves room beside a scroll bar, which a grid that fits
            // without one needs as well.
            auto& palette = static_cast<TIEColorPalette&>(Control);
            palette.SetBorderStyle(bsNone);
            palette.SetCellStyle(iecsBorderedGrid);
            palette.SetHorzMargin(-1);
            palette.SetVertMargin(-1);
            palette.SetCellSize(7);
            palette.SetColorCount(9);
        },
    }));
    // Both callbacks must name the same class: the static_cast is unchecked and relies on the
    // control having come from the creating callback beside it.
    fPlugins.push_back(std::make_unique<TControlPlugin>(TControlDescription{
        QStringLiteral("TIEColorButton"),
        QStringLiteral("<colorwheel/controls/iexColorButton.h>"),
        tr("Color button"),
        tr("A button that shows a color and opens a color dialog below itself to change it."),
        QSize(50, 25),
        [](QWidget* Parent) { return new TIEColorButton(Parent); },
        [](QWidget& Control) { static_cast<TIEColorButton&>(Control).SetSelectedColor(clRed); },
    }));
}

// The pointers are borrowed: the list is built anew on each call, in constructor order, but its
// plugins die with this collection.
QList<QDesignerCustomWidgetInterface*> TColorWheelPlugins::customWidgets() const {
    QList<QDesignerCustomWidgetInterface*> plugins;
    for (const auto& plugin : fPlugins)
        plugins.append(plugin.get());
    return plugins;
}
