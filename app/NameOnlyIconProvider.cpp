// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/NameOnlyIconProvider.h>

#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>

namespace {

// Answers a file dialog's questions about icons and types from the directory flag and the file
// name, through one shared instance made on first use.
class TNameOnlyIconProvider final : public QFileIconProvider {
public:
    QIcon icon(IconType Type) const override { return QFileIconProvider::icon(Type); }
    QIcon icon(const QFileInfo& Info) const override {
        return QFileIconProvider::icon(Info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& Info) const override {
        if (Info.isDir()) return QFileDialog::tr("Folder");
        // MatchExtension limits the lookup to the name; the default mode may open the file to look
        // at its content.
        const QMimeType mime =
            fMimes.mimeTypeForFile(Info.fileName(), QMimeDatabase::MatchExtension);
        return mime.isDefault() ? QFileDialog::tr("File") : mime.comment();
    }

private:
    QMimeDatabase fMimes;
};

} // namespace

QFileIconProvider* NameOnlyIconProvider() {
    // Not deleted at exit, so a thread still reading it then does not lose it.
    static auto* const provider = new TNameOnlyIconProvider;
    return provider;
}
