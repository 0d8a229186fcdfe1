// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/SchemeExportDialog.h>

#include <colorwheel/app/NameOnlyIconProvider.h>

#include <QLineEdit>

#include <cstring>

namespace {

// Runs a save dialog whose filter strings double as the key to the export format: filterOf makes
// each string, and FilterFormat finds the format again by comparing against it. The constructor
// proposes a name and keeps its extension in step with the filter. Once the dialog is accepted,
// ChosenFile settles the name and ChosenFormat reads the format back from it, so a typed export
// extension outranks the filter.
QString filterOf(const TExportFormatInfo& format) {
    return QStringLiteral("%1 (*%2)")
        .arg(QString::fromLatin1(format.Name), QString::fromLatin1(format.Extension));
}

const TExportFormatInfo& infoOf(TExportFormat format) {
    for (const TExportFormatInfo& f : ExportFormats())
        if (f.Format == format) return f;
    return ExportFormats().front();
}

} // namespace

TSchemeExportDialog::TSchemeExportDialog(QWidget* Parent, const QString& Folder,
                                         const QString& BaseName, TExportFormat Format)
    : QFileDialog(Parent, tr("Export scheme")), fBaseName(BaseName) {
    setObjectName(QStringLiteral("ExportDialog"));
    // The filter handler below edits the name field of Qt's own dialog, which a native dialog does
    // not have.
    setOption(QFileDialog::DontUseNativeDialog);
    // In place before the dialog lists its first folder.
    setIconProvider(NameOnlyIconProvider());
    setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const TExportFormatInfo& f : ExportFormats())
        filters << filterOf(f);
    setNameFilters(filters);
    selectNameFilter(filterOf(infoOf(Format)));
    setDirectory(Folder);
    selectFile(BaseName + QString::fromLatin1(infoOf(Format).Extension));
    // Another filter changes the extension of the proposed name with it.
    connect(this, &QFileDialog::filterSelected, this, [this] {
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) return;
        QString name = edit->text();
        // Only a known export extension is cut: on a change to the GIMP filter, "my.scheme"
        // becomes "my.scheme.gpl".
        const std::optional<TExportFormat> typed = ExportFormatOfFileName(name.toStdString());
        if (typed) name.chop(static_cast<int>(std::strlen(infoOf(*typed).Extension)));
        if (name.isEmpty()) name = fBaseName;
        edit->setText(name + QString::fromLatin1(FilterFormat().Extension));
    });
}

const TExportFormatInfo& TSchemeExportDialog::FilterFormat() const {
    const QString filter = selectedNameFilter();
    for (const TExportFormatInfo& f : ExportFormats())
        if (filter == filterOf(f)) return f;
    return ExportFormats().front();
}

QString TSchemeExportDialog::ChosenFile() const {
    const QStringList files = selectedFiles();
    // Qt can report a selection while the dialog is still open, so the result is tested too.
    if (files.isEmpty() || result() != QDialog::Accepted) return {};
    QString file = files.first();
    if (!ExportFormatOfFileName(file.toStdString()))
        file += QString::fromLatin1(FilterFormat().Extension);
    return file;
}

TExportFormat TSchemeExportDialog::ChosenFormat() const {
    // The filter decides only when ChosenFile yields no known extension, as before acceptance.
    return ExportFormatOfFileName(ChosenFile().toStdString()).value_or(FilterFormat().Format);
}
