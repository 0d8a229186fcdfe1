// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/PaletteRunDialogs.h>

#include <colorwheel/app/CopyFormats.h>
#include <colorwheel/controls/iexColorButton.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

// Builds small forms of labeled fields above OK and Cancel, one class for each set of values asked
// for. The base constructor makes an empty form and the buttons; the derived constructors then
// fill it through AddNumber() and AddColor(), so rows appear in the order of the calls. Callers
// read the fields directly, or through MinL(), MaxL() and Color() where a value has to be derived.
// The fields are children of the dialog and live no longer than it does.
TPaletteFormDialog::TPaletteFormDialog(QWidget* Parent, const QString& Title) : QDialog(Parent) {
    setWindowTitle(Title);
    auto* layout = new QVBoxLayout(this);
    fForm = new QFormLayout;
    layout->addLayout(fForm);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QSpinBox* TPaletteFormDialog::AddNumber(const QString& Label, int Min, int Max, int Value) {
    auto* box = new QSpinBox(this);
    // The range goes first: a new spin box holds 0 to 99 and would cut a Value of 360 down to 99.
    box->setRange(Min, Max);
    box->setValue(Value);
    fForm->addRow(Label, box);
    return box;
}

TIEColorButton* TPaletteFormDialog::AddColor(const QString& Label, TColor Color) {
    auto* button = new TIEColorButton(this);
    button->setFixedSize(50, 25);
    button->SetSelectedColor(Color);
    fForm->addRow(Label, button);
    return button;
}

THueRunDialog::THueRunDialog(QWidget* Parent) : TPaletteFormDialog(Parent, tr("Hue run")) {
    setObjectName(QStringLiteral("HueRunDialog"));
    Count = AddNumber(tr("Colors:"), 1, 360, 12);
    MinHue = AddNumber(tr("From hue (degrees):"), 0, 359, 0);
    MaxHue = AddNumber(tr("Toward hue (degrees):"), 1, 720, 360);
    Saturation = AddNumber(tr("Saturation (0-99):"), 0, 99, 99);
    Value = AddNumber(tr("Value (0-99):"), 0, 99, 99);
}

TLightnessRunDialog::TLightnessRunDialog(QWidget* Parent)
    : TPaletteFormDialog(Parent, tr("Lightness run")) {
    setObjectName(QStringLiteral("LightnessRunDialog"));
    Count = AddNumber(tr("Colors:"), 1, 256, 9);
    Lightest = AddNumber(tr("From lightness (%):"), 0, 100, 90);
    Darkest = AddNumber(tr("Toward lightness (%):"), 0, 100, 10);
}

// Turns the percentage round, so that the lightest color gives the smaller number: 90 % is 255 *
// 10 / 100 = 25.5, rounded to 26.
int TLightnessRunDialog::MinL() const {
    return static_cast<int>(std::lround(255.0 * (100 - Lightest->value()) / 100.0));
}

// Same scale as MinL(): 10 % gives 229.5, rounded to 230.
int TLightnessRunDialog::MaxL() const {
    return static_cast<int>(std::lround(255.0 * (100 - Darkest->value()) / 100.0));
}

TGradientDialog::TGradientDialog(QWidget* Parent, TColor FromColor, TColor ToColor)
    : TPaletteFormDialog(Parent, tr("Gradient")) {
    setObjectName(QStringLiteral("GradientDialog"));
    From = AddColor(tr("From:"), FromColor);
    To = AddColor(tr("To:"), ToColor);
    Count = AddNumber(tr("Colors:"), 2, 256, 8);
}

TNearestColorDialog::TNearestColorDialog(QWidget* Parent, TColor Color)
    : TPaletteFormDialog(Parent, tr("Select nearest color")) {
    setObjectName(QStringLiteral("NearestColorDialog"));
    Text = new QLineEdit(QString::fromStdString(CopyText("%HTML%", Color)), this);
    Text->setPlaceholderText(tr("#RRGGBB, rgb(), hsl(), a CSS name, ..."));
    fForm->addRow(tr("Color:"), Text);
    Pick = AddColor(tr("Or pick one:"), Color);
    // The two show the same color: typed text moves the button, a picked
    // color writes its code.
    connect(Text, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Text that does not parse, such as a code half typed, leaves the button at its last
        // color.
        if (const std::optional<TColor> c = ParsePastedColor(text.toStdString()))
            Pick->SetSelectedColor(*c);
    });
    // setText() does not emit textEdited, so a picked color does not come back through the handler
    // above.
    Pick->OnSelectColor = [this](TObject*) {
        Text->setText(QString::fromStdString(CopyText("%HTML%", Pick->SelectedColor())));
    };
}

// The text wins while it parses. Otherwise the button answers with the color last picked or last
// typed in full: if #FF0000 is typed and then spoiled, the result is still red.
TColor TNearestColorDialog::Color() const {
    return ParsePastedColor(Text->text().toStdString()).value_or(Pick->SelectedColor());
}
