// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Color-button form: text and background colors picked with two
// TIEColorButtons, a preview of the text in them and the contrast ratio of
// the pair.
//
//     color_button_form
#include <colorwheel/color/ColorText.h>
#include <colorwheel/color/Contrast.h>
#include <colorwheel/controls/iexColorButton.h>
#include <colorwheel/platform/SysColorsQt.h>

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QWidget>

#include <iostream>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LoadSysColorsFromApplication();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Color buttons"));
    auto* text = new TIEColorButton(&window);
    text->SetSelectedColor(0x00202020);
    auto* background = new TIEColorButton(&window);
    background->SetSelectedColor(0x00E0F0FF);
    auto* preview = new QLabel(QStringLiteral("The quick brown fox"), &window);
    preview->setAutoFillBackground(true);
    preview->setMargin(8);
    auto* contrast = new QLabel(&window);

    const auto update = [=] {
        QPalette colors = preview->palette();
        colors.setColor(QPalette::WindowText, text->selectedColor());
        colors.setColor(QPalette::Window, background->selectedColor());
        preview->setPalette(colors);
        const double ratio = ContrastRatio(text->SelectedColor(), background->SelectedColor());
        contrast->setText(QStringLiteral("%1 : 1").arg(ratio, 0, 'f', 2));
        std::cout << ColorToHTML(text->SelectedColor(), false) << " on "
                  << ColorToHTML(background->SelectedColor(), false) << ": " << ratio << " : 1"
                  << std::endl;
    };
    // colorChanged follows every change of a button's color, from the
    // dialog or from the program.
    QObject::connect(text, &TIEColorButton::colorChanged, &window, update);
    QObject::connect(background, &TIEColorButton::colorChanged, &window, update);
    update();

    auto* form = new QFormLayout(&window);
    form->addRow(QStringLiteral("Text:"), text);
    form->addRow(QStringLiteral("Background:"), background);
    form->addRow(preview);
    form->addRow(QStringLiteral("Contrast:"), contrast);
    window.show();
    return QApplication::exec();
}
