// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Palette picker: the colors of a palette file in a TIEColorPalette, sorted
// by hue, and the color picked shown beside the palette with its HTML code.
//
//     palette_picker FILE.pal
//
// Reads JASC-PAL (.pal), Photoshop color tables (.act) and swatches (.aco).
// Each pick is also printed, so that a terminal shows what was chosen.
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/controls/iexColorPalette.h>
#include <colorwheel/platform/SysColorsQt.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <iostream>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The controls draw with the desktop's colors.
    LoadSysColorsFromApplication();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::cerr << "usage: palette_picker FILE\n";
        return 2;
    }
    const std::string fileName = arguments[1].toStdString();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Palette picker"));
    auto* palette = new TIEColorPalette(&window);
    try {
        palette->LoadFromFile(fileName);
    } catch (const Exception& error) {
        std::cerr << "palette_picker: " << error.Message() << '\n';
        return 1;
    }
    palette->SetSortMethod(iesmHSVHue);

    auto* swatch = new QLabel(&window);
    swatch->setFixedSize(96, 96);
    swatch->setAutoFillBackground(true);
    auto* code = new QLabel(QStringLiteral("Pick a color"), &window);

    // Every change of the selection, with the color picked: an invalid
    // QColor when nothing is selected.
    QObject::connect(
        palette, &TIEColorPalette::selectedColorChanged, &window, [=](const QColor& color) {
            QPalette colors = swatch->palette();
            colors.setColor(QPalette::Window, color.isValid() ? color : QColor(Qt::transparent));
            swatch->setPalette(colors);
            const QString html = color.isValid() ? color.name().toUpper() : QStringLiteral("none");
            code->setText(html);
            std::cout << "picked " << html.toStdString() << " at " << palette->SelectedIndex()
                      << std::endl;
        });

    auto* side = new QVBoxLayout;
    side->addWidget(swatch);
    side->addWidget(code);
    side->addStretch();
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(palette, 1);
    layout->addLayout(side);
    window.resize(420, 260);
    window.show();
    std::cout << fileName << ": " << palette->ColorCount() << " colors by hue" << std::endl;
    return QApplication::exec();
}
