// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/Fonts.h>

#include <QFile>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <future>

namespace {

// The configuration that StartLoadingFontConfiguration reads.
std::future<void>& fontConfiguration() {
    static std::future<void> loading;
    return loading;
}

} // namespace

TFontStyles FontStylesOf(const QFont& Font) {
    TFontStyles styles = 0;
    if (Font.bold()) styles |= fsBold;
    if (Font.italic()) styles |= fsItalic;
    if (Font.underline()) styles |= fsUnderline;
    if (Font.strikeOut()) styles |= fsStrikeOut;
    return styles;
}

QFont WithFontStyles(QFont Font, TFontStyles Styles) {
    Font.setBold((Styles & fsBold) != 0);
    Font.setItalic((Styles & fsItalic) != 0);
    Font.setUnderline((Styles & fsUnderline) != 0);
    Font.setStrikeOut((Styles & fsStrikeOut) != 0);
    return Font;
}

void StartLoadingFontConfiguration() {
    // Fontconfig is thread-safe; Qt's first font call finds the configuration
    // loaded instead of parsing it on the user-interface thread.
    if (!fontConfiguration().valid())
        fontConfiguration() = std::async(std::launch::async, [] { FcInit(); });
}

void RegisterToolkitFonts() {
    static const bool registered = [] {
        if (fontConfiguration().valid()) fontConfiguration().wait();
        const QString path = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
        return QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0;
    }();
    (void)registered;
}

QFont DefaultFormFont() {
    RegisterToolkitFonts();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    return font;
}
