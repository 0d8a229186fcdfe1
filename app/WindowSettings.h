// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The window's settings kept across runs (QSettings "colorwheel",
// "colorwheel"): their keys, the bounds of what they hold, and the one way
// to open them, which never waits on a file and leaves out every stored
// value that does not fit.

#include <QtGlobal>

#include <memory>

class QSettings;

/// Keys of the window's settings.
inline constexpr char CopyFormatKey[] = "Copy/Format";
inline constexpr char UserCopyFormatsKey[] = "Copy/UserFormats";
inline constexpr char ExportFolderKey[] = "Export/Folder";
inline constexpr char ExportFormatKey[] = "Export/Format";
inline constexpr char ColorModelKey[] = "Scheme/ColorModel";
inline constexpr char RecentColorsKey[] = "RecentColors";
inline constexpr char RecentPaletteFilesKey[] = "Palettes/RecentFiles";

/// The most copy formats a user adds.
inline constexpr int MaxUserCopyFormats = 64;
/// The longest name or template of a copy format, in UTF-16 units.
inline constexpr int MaxCopyTemplateLength = 1000;
/// The longest export folder kept, in UTF-16 units.
inline constexpr int MaxExportFolderLength = 4096;
/// The most recent palette files kept, and the longest name of one, in
/// UTF-16 units.
inline constexpr int MaxRecentPaletteFiles = 10;
inline constexpr int MaxRecentPaletteFileLength = 4096;
/// The largest settings file read: 16 MiB, far more than the bounds above
/// fill.
inline constexpr qint64 MaxSettingsFileBytes = qint64{16} << 20;

/// The window's settings. When a file they would be read from is no regular
/// file (a FIFO stops whoever opens it until something writes to it) or is
/// larger than MaxSettingsFileBytes, the settings of this run live in a
/// temporary file instead, neither read nor kept. Stored values that do not
/// fit are taken out: copy formats past MaxUserCopyFormats or with a name or
/// template past MaxCopyTemplateLength, recent colors past
/// TSchemeHistory::RecentColorCount or that are no plain color, an export
/// folder past MaxExportFolderLength, recent palette files past
/// MaxRecentPaletteFiles, empty or longer than MaxRecentPaletteFileLength.
/// Either way one warning says what was
/// left out and why.
std::unique_ptr<QSettings> OpenWindowSettings();
