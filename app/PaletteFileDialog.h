// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The palette window's file dialogs: Qt's own (never the desktop's), with
// icons and types from the file names alone, as the export's dialog has
// them. Opening offers every format read and any file (the format is found
// from the file itself); saving offers every format written, the extension
// of the proposed name following the chosen one.

#include <colorwheel/app/PaletteFileFormats.h>

#include <QFileDialog>

class TPaletteFileDialog : public QFileDialog {
    Q_OBJECT
public:
    enum class TMode { Open, Save };

    /// In Folder; for saving, proposes BaseName with the extension of Format.
    TPaletteFileDialog(QWidget* Parent, TMode Mode, const QString& Folder,
                       const QString& BaseName = {}, TPaletteFormat Format = TPaletteFormat::Gimp);

    /// For opening, the files chosen; for saving, the one file chosen, with
    /// the chosen format's extension added when its name has no palette
    /// extension. Empty before the dialog is accepted.
    QStringList ChosenFiles() const;
    /// The format a save writes: that of the chosen name's extension when
    /// it is written, else the chosen filter's.
    TPaletteFormat ChosenFormat() const;

private:
    const TPaletteFormatInfo& FilterFormat() const;

    QString fBaseName;
};
