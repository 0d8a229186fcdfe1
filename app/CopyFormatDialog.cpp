// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/CopyFormatDialog.h>

#include <colorwheel/app/WindowSettings.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Lets the user type a copy format and see at once what it makes of one color. Each change of the
// template expands it again for the color given here and decides whether OK can be pressed; the
// name affects neither. Format() reads the fields as they stand, so it belongs after the dialog
// was accepted and before it is destroyed. The widgets are children of the dialog and go with it.
TCopyFormatDialog::TCopyFormatDialog(TColor Color, QWidget* Parent)
    : QDialog(Parent), fColor(Color), fName(new QLineEdit(this)), fTemplate(new QLineEdit(this)),
      fPreview(new QLabel(this)) {
    setObjectName(QStringLiteral("CopyFormatDialog"));
    setWindowTitle(tr("Add copy format"));
    fName->setPlaceholderText(tr("the template itself"));
    // The same limit as the template's, since an empty name is replaced by the template.
    fName->setMaxLength(MaxCopyTemplateLength);
    fTemplate->setMaxLength(MaxCopyTemplateLength);
    auto* tokens = new QLabel(
        tr("Tokens: %HTML%, %DELPHI%, %RGB_R% %RGB_G% %RGB_B%, %HSV_H% %HSV_S% %HSV_V%, "
           "%HSL_H% %HSL_S% %HSL_L% (0..255), %CSS_HSL%, %CSS_OKLCH%, %CSS_OKLAB%, %CSS_LAB%, "
           "%CSS_LCH%, %CSS_SRGB%, %CMYK_C% %CMYK_M% %CMYK_Y% %CMYK_K%."),
        this);
    tokens->setWordWrap(true);
    fPreview->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(tr("&Template:"), fTemplate);
    form->addRow(tokens);
    form->addRow(tr("&Name:"), fName);
    form->addRow(tr("Preview:"), fPreview);
    form->addRow(buttons);
    const auto update = [this, ok = buttons->button(QDialogButtonBox::Ok)] {
        ok->setEnabled(!fTemplate->text().trimmed().isEmpty());
        UpdatePreview();
    };
    connect(fTemplate, &QLineEdit::textChanged, this, update);
    // No text has changed yet, so this first call is what disables OK for the empty template.
    update();
    // Wide enough for a template, narrow enough for any screen: the token
    // list wraps.
    fTemplate->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
}

TCopyFormat TCopyFormatDialog::Format() const {
    const std::string text = fTemplate->text().toStdString();
    // The name is trimmed but the template is not: " Web " becomes "Web", a name of blanks counts
    // as empty, and blanks around the template are copied with the color.
    const QString name = fName->text().trimmed();
    return {name.isEmpty() ? text : name.toStdString(), text};
}

void TCopyFormatDialog::UpdatePreview() {
    fPreview->setText(QString::fromStdString(CopyText(fTemplate->text().toStdString(), fColor)));
}
