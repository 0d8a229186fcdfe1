// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/PaletteFileDialog.h>

#include <colorwheel/app/NameOnlyIconProvider.h>

#include <QLineEdit>

#include <cstring>

namespace {

// Builds the open and save dialogs from the table of palette formats and turns the user's choice
// back into file names and a format. A filter's text doubles as its key: FilterFormat builds the
// text again for each writable format and compares it with the selected one, so filters and
// comparison must share one wording. For a save, the extension in the name decides first and the
// filter second. ChosenFormat starts from the names ChosenFiles has completed, so both give the
// same answer.
QString filterOf(const TPaletteFormatInfo& format) {
    return QStringLiteral("%1 (*%2)")
        .arg(QString::fromLatin1(format.Name), QString::fromLatin1(format.Extension));
}

// An extension that is read but not written counts as none: with the GIMP filter, "x.act" is saved
// as "x.act.gpl".
std::optional<TPaletteFormat> writtenFormatOf(const QString& fileName) {
    const std::optional<TPaletteFormat> format = PaletteFormatOfExtension(fileName.toStdString());
    if (format && PaletteFormatInfo(*format).Writable) return format;
    return std::nullopt;
}

} // namespace

TPaletteFileDialog::TPaletteFileDialog(QWidget* Parent, TMode Mode, const QString& Folder,
                                       const QString& BaseName, TPaletteFormat Format)
    : QFileDialog(Parent, Mode == TMode::Open ? tr("Open palette") : tr("Save palette")),
      fBaseName(BaseName) {
    setObjectName(QStringLiteral("PaletteFileDialog"));
    // The icon provider and the name field looked up below belong to Qt's own dialog, not to a
    // native one.
    setOption(QFileDialog::DontUseNativeDialog);
    // In place before the dialog lists its first folder.
    setIconProvider(NameOnlyIconProvider());
    setDirectory(Folder);
    QStringList filters;
    if (Mode == TMode::Open) {
        setAcceptMode(QFileDialog::AcceptOpen);
        setFileMode(QFileDialog::ExistingFiles);
        QStringList patterns;
        for (const TPaletteFormatInfo& f : PaletteFormats())
            patterns << QStringLiteral("*") + QString::fromLatin1(f.Extension);
        filters << tr("Palette files (%1)").arg(patterns.join(QLatin1Char(' ')));
        for (const TPaletteFormatInfo& f : PaletteFormats())
            filters << filterOf(f);
        filters << tr("All files (*)");
        setNameFilters(filters);
        return;
    }
    setAcceptMode(QFileDialog::AcceptSave);
    for (const TPaletteFormatInfo& f : PaletteFormats())
        if (f.Writable) filters << filterOf(f);
    setNameFilters(filters);
    selectNameFilter(filterOf(PaletteFormatInfo(Format)));
    selectFile(BaseName + QString::fromLatin1(PaletteFormatInfo(Format).Extension));
    // Another filter changes the extension of the proposed name with it.
    connect(this, &QFileDialog::filterSelected, this, [this] {
        // The name field is found by the object name Qt gives it; if that finds nothing, the
        // proposed name stays as it is.
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) return;
        QString name = edit->text();
        // A known extension is cut off before the new one is added, so "sky.gpl" becomes "sky.ase"
        // and not "sky.gpl.ase". Any other ending stays part of the name: "sky.v2" becomes
        // "sky.v2.ase".
        if (const std::optional<TPaletteFormat> typed =
                PaletteFormatOfExtension(name.toStdString()))
            name.chop(static_cast<int>(std::strlen(PaletteFormatInfo(*typed).Extension)));
        if (name.isEmpty()) name = fBaseName;
        edit->setText(name + QString::fromLatin1(FilterFormat().Extension));
    });
}

const TPaletteFormatInfo& TPaletteFileDialog::FilterFormat() const {
    const QString filter = selectedNameFilter();
    for (const TPaletteFormatInfo& f : PaletteFormats())
        if (f.Writable && filter == filterOf(f)) return f;
    // Reached when the selected filter is not that of a single writable format, such as "All
    // files". The first row of the table therefore has to be a writable format.
    return PaletteFormats().front();
}

QStringList TPaletteFileDialog::ChosenFiles() const {
    QStringList files = selectedFiles();
    // The dialog can report a selection while it is still open or after a cancel, so the result is
    // checked as well.
    if (files.isEmpty() || result() != QDialog::Accepted) return {};
    if (acceptMode() == QFileDialog::AcceptOpen) return files;
    QString file = files.first();
    if (!writtenFormatOf(file)) file += QString::fromLatin1(FilterFormat().Extension);
    return {file};
}

TPaletteFormat TPaletteFileDialog::ChosenFormat() const {
    const QStringList files = ChosenFiles();
    return files.isEmpty() ? FilterFormat().Format
                           : writtenFormatOf(files.first()).value_or(FilterFormat().Format);
}
