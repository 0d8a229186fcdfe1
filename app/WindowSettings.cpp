// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/WindowSettings.h>

#include <colorwheel/app/SchemeHistory.h>
#include <colorwheel/color/ColorText.h>
#include <colorwheel/color/TerminalText.h>

#include <QFile>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <sys/stat.h>
#include <vector>

namespace {

// The most problems one warning names.
constexpr qsizetype MaxNamedProblems = 8;

// The files that QSettings reads for the program's settings on Unix: the
// user's (XDG_CONFIG_HOME, else ~/.config) and the system's (/etc/xdg),
// each for the program and for its organization, and the lock file that
// it opens before it writes the user's.
QStringList settingsFiles() {
    QStringList files;
    for (const QString& folder :
         {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
          QLibraryInfo::path(QLibraryInfo::SettingsPath)}) {
        if (folder.isEmpty()) continue;
        files << folder + QStringLiteral("/colorwheel/colorwheel.conf")
              << folder + QStringLiteral("/colorwheel.conf");
    }
    if (!files.isEmpty()) files << files.front() + QStringLiteral(".lock");
    return files;
}

// Why reading File could wait or take without bound; empty when it cannot,
// a missing file among them.
QString unreadable(const QString& file) {
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) return {};
    if (!S_ISREG(st.st_mode)) return QStringLiteral("is no regular file");
    if (st.st_size > MaxSettingsFileBytes) return QStringLiteral("is larger than 16 MiB");
    return {};
}

void warn(const QString& text) {
    qWarning("%s", cw::terminalText(text.toStdString()).c_str());
}

// Settings of one run, in a temporary folder of their own that goes with
// them (a base before QSettings, so that it exists before the settings).
class TRunFolder {
protected:
    QTemporaryDir fFolder;
};

class TRunSettings : private TRunFolder, public QSettings {
public:
    TRunSettings()
        : QSettings(fFolder.filePath(QStringLiteral("colorwheel.conf")), QSettings::IniFormat) {}
};

// Copy formats: no more than MaxUserCopyFormats, none with a name or a
// template longer than MaxCopyTemplateLength. Entries without a name, which
// the window passes over, go with a rewrite.
void dropUnfitCopyFormats(QSettings& settings, QStringList& problems) {
    struct TFormat {
        QString Name;
        QString Template;
    };
    // The stated size alone decides how often the reading loop runs.
    const int stated = settings.beginReadArray(UserCopyFormatsKey);
    const int count = std::clamp(stated, 0, MaxUserCopyFormats);
    if (stated > MaxUserCopyFormats)
        problems << QStringLiteral("%1 holds %2 formats (at most %3)")
                        .arg(QLatin1String(UserCopyFormatsKey))
                        .arg(stated)
                        .arg(MaxUserCopyFormats);
    bool rewrite = stated != count;
    std::vector<TFormat> kept;
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        TFormat format{settings.value(QStringLiteral("Name")).toString(),
                       settings.value(QStringLiteral("Template")).toString()};
        const qsizetype longest = std::max(format.Name.size(), format.Template.size());
        if (longest > MaxCopyTemplateLength) {
            problems << QStringLiteral("%1/%2 holds %3 characters (at most %4)")
                            .arg(QLatin1String(UserCopyFormatsKey))
                            .arg(i + 1)
                            .arg(longest)
                            .arg(MaxCopyTemplateLength);
            rewrite = true;
        } else if (format.Name.isEmpty()) {
            rewrite = true;
        } else {
            kept.push_back(std::move(format));
        }
    }
    settings.endArray();
    if (!rewrite) return;
    settings.remove(QLatin1String(UserCopyFormatsKey));
    settings.beginWriteArray(UserCopyFormatsKey, static_cast<int>(kept.size()));
    for (std::size_t i = 0; i < kept.size(); ++i) {
        settings.setArrayIndex(static_cast<int>(i));
        settings.setValue(QStringLiteral("Name"), kept[i].Name);
        settings.setValue(QStringLiteral("Template"), kept[i].Template);
    }
    settings.endArray();
}

// Recent colors: plain colors 0x000000..0xFFFFFF only (no marker such as
// clNone, no system color), no more than the history keeps.
void dropUnfitRecentColors(QSettings& settings, QStringList& problems) {
    const QString key = QLatin1String(RecentColorsKey);
    if (!settings.contains(key)) return;
    const QStringList texts = settings.value(key).toStringList();
    QStringList kept;
    qsizetype colors = 0;
    qsizetype noColors = 0;
    QString firstNoColor;
    for (const QString& text : texts) {
        // A color's longest text form is a few dozen characters.
        TColor color = clBlack;
        if (text.size() > 64 || !TryStringToColor(text.toStdString(), color) || color < 0 ||
            color > 0xFFFFFF) {
            if (noColors++ == 0) firstNoColor = text.left(40);
            continue;
        }
        if (colors++ < TSchemeHistory::RecentColorCount) kept << text;
    }
    if (noColors == 1)
        problems << QStringLiteral("%1: \"%2\" is no color").arg(key, firstNoColor);
    else if (noColors > 1)
        problems << QStringLiteral("%1: \"%2\" and %3 more are no color")
                        .arg(key, firstNoColor)
                        .arg(noColors - 1);
    if (colors > TSchemeHistory::RecentColorCount)
        problems << QStringLiteral("%1 holds %2 colors (at most %3)")
                        .arg(key)
                        .arg(colors)
                        .arg(TSchemeHistory::RecentColorCount);
    if (kept.size() != texts.size()) settings.setValue(key, kept);
}

void dropUnfitExportFolder(QSettings& settings, QStringList& problems) {
    const QString key = QLatin1String(ExportFolderKey);
    const qsizetype length = settings.value(key).toString().size();
    if (length <= MaxExportFolderLength) return;
    problems << QStringLiteral("%1 holds %2 characters (at most %3)")
                    .arg(key)
                    .arg(length)
                    .arg(MaxExportFolderLength);
    settings.remove(key);
}

// Recent palette files: no more than MaxRecentPaletteFiles, none empty or
// longer than MaxRecentPaletteFileLength.
void dropUnfitRecentPaletteFiles(QSettings& settings, QStringList& problems) {
    const QString key = QLatin1String(RecentPaletteFilesKey);
    if (!settings.contains(key)) return;
    const QStringList files = settings.value(key).toStringList();
    QStringList kept;
    qsizetype tooLong = 0;
    for (const QString& file : files) {
        if (file.size() > MaxRecentPaletteFileLength)
            ++tooLong;
        else if (!file.isEmpty() && kept.size() < MaxRecentPaletteFiles)
            kept << file;
    }
    if (tooLong > 0)
        problems << QStringLiteral("%1: %2 longer than %3 characters")
                        .arg(key)
                        .arg(tooLong == 1 ? QStringLiteral("a file name")
                                          : QStringLiteral("%1 file names").arg(tooLong))
                        .arg(MaxRecentPaletteFileLength);
    if (files.size() - tooLong > MaxRecentPaletteFiles)
        problems << QStringLiteral("%1 holds %2 files (at most %3)")
                        .arg(key)
                        .arg(files.size() - tooLong)
                        .arg(MaxRecentPaletteFiles);
    if (kept.size() != files.size()) settings.setValue(key, kept);
}

} // namespace

std::unique_ptr<QSettings> OpenWindowSettings() {
    for (const QString& file : settingsFiles())
        if (const QString reason = unreadable(file); !reason.isEmpty()) {
            warn(QStringLiteral("colorwheel: the settings file \"%1\" %2; the settings of this "
                                "run are neither read nor kept")
                     .arg(file, reason));
            return std::make_unique<TRunSettings>();
        }
    auto settings =
        std::make_unique<QSettings>(QStringLiteral("colorwheel"), QStringLiteral("colorwheel"));
    QStringList problems;
    dropUnfitCopyFormats(*settings, problems);
    dropUnfitRecentColors(*settings, problems);
    dropUnfitExportFolder(*settings, problems);
    dropUnfitRecentPaletteFiles(*settings, problems);
    if (problems.isEmpty()) return settings;
    const qsizetype more = problems.size() - MaxNamedProblems;
    if (more > 0) {
        problems.resize(MaxNamedProblems);
        problems << QStringLiteral("and %1 more").arg(more);
    }
    warn(QStringLiteral("colorwheel: settings in \"%1\" that do not fit are left out: %2")
             .arg(settings->fileName(), problems.join(QStringLiteral("; "))));
    return settings;
}
