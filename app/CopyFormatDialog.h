// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The "Add copy format" dialog: a name and a template written with the copy
// tokens, the tokens listed in a wrapped text, and a preview of the template
// for the color the format will copy.

#include <colorwheel/app/CopyFormats.h>

#include <QDialog>

class QLabel;
class QLineEdit;

class TCopyFormatDialog : public QDialog {
    Q_OBJECT
public:
    /// Previews the template for Color.
    TCopyFormatDialog(TColor Color, QWidget* Parent);

    /// The format as typed; the name is the template when left empty.
    TCopyFormat Format() const;
    QLineEdit* NameEdit() const { return fName; }
    QLineEdit* TemplateEdit() const { return fTemplate; }
    QLabel* Preview() const { return fPreview; }

private:
    void UpdatePreview();

    TColor fColor;
    QLineEdit* fName;
    QLineEdit* fTemplate;
    QLabel* fPreview;
};
