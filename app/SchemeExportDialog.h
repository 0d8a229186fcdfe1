// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The export's file dialog: Qt's own file dialog (never the desktop's) with a
// filter per export format, proposing "scheme-RRGGBB" with the extension of
// the chosen filter in the folder of the last export. Its icons and file
// types come from the names alone: it never opens a file to guess its type,
// so a folder holding special files (/proc, a FIFO) cannot block it.

#include <colorwheel/app/SchemeExport.h>

#include <QFileDialog>

class TSchemeExportDialog : public QFileDialog {
    Q_OBJECT
public:
    /// Proposes BaseName plus the extension of Format in Folder.
    TSchemeExportDialog(QWidget* Parent, const QString& Folder, const QString& BaseName,
                        TExportFormat Format);

    /// The file chosen, with the chosen filter's extension added when its
    /// name has no export extension; empty before the dialog is accepted.
    QString ChosenFile() const;
    /// The format of ChosenFile.
    TExportFormat ChosenFormat() const;

private:
    const TExportFormatInfo& FilterFormat() const;

    QString fBaseName;
};
