// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// Font styles as the toolkit's set type, and the toolkit's default face:
/// "Tahoma" at a character height of 13 pixels.

#include <colorwheel/platform/PlatformExport.h>

#include <QFont>

/// A font style.
enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
/// Set of TFontStyle values; 0 is the normal style.
using TFontStyles = unsigned;

/// The styles that Font carries.
CW_PLATFORM_EXPORT TFontStyles FontStylesOf(const QFont& Font);
/// Font with exactly the given styles switched on.
CW_PLATFORM_EXPORT QFont WithFontStyles(QFont Font, TFontStyles Styles);

/// Starts reading the system's font configuration on a worker thread, so
/// that the few milliseconds it takes pass while the application connects to
/// the display. For a program's start, before its QApplication exists; the
/// first RegisterToolkitFonts waits for it.
CW_PLATFORM_EXPORT void StartLoadingFontConfiguration();
/// Lets the worker of StartLoadingFontConfiguration go on to register the
/// toolkit fonts and to fill Qt's font database with the system's fonts, so
/// that the database is filled while the program builds its first window.
/// For a program's start, once its QApplication exists; the first
/// RegisterToolkitFonts waits for the registration only, and a font looked
/// up before the database is filled waits for it.
CW_PLATFORM_EXPORT void StartLoadingFontDatabase();

/// Registers the Tahoma face that Debian's fonts-wine ships (fontconfig does
/// not scan it) once per process; without it the font system substitutes.
CW_PLATFORM_EXPORT void RegisterToolkitFonts();
/// Tahoma, 13 pixels; needs a QGuiApplication.
CW_PLATFORM_EXPORT QFont DefaultFormFont();
