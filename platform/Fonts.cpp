// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/Fonts.h>

#include <QFile>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <future>

namespace {

// The configuration that StartLoadingFontConfiguration reads.
std::shared_future<void>& fontConfiguration() {
    static std::shared_future<void> loading;
    return loading;
}

// The registration and the filling of the database that
// StartLoadingFontDatabase starts.
std::future<bool>& toolkitFontsRegistered() {
    static std::future<bool> registered;
    return registered;
}
std::future<void>& fontDatabase() {
    static std::future<void> filling;
    return filling;
}

bool addToolkitFonts() {
    const QString path = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    return QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0;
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
        fontConfiguration() = std::async(std::launch::async, [] { FcInit(); }).share();
}

void StartLoadingFontDatabase() {
    if (fontDatabase().valid()) return;
    std::promise<bool> registration;
    toolkitFontsRegistered() = registration.get_future();
    // Qt's font database is thread-safe: it holds its lock while it fills
    // itself, so a font that the window looks up meanwhile waits. The
    // toolkit fonts are registered first, before the window can look one up.
    fontDatabase() =
        std::async(std::launch::async, [registration = std::move(registration),
                                        configuration = fontConfiguration()]() mutable {
            if (configuration.valid()) configuration.wait();
            registration.set_value(addToolkitFonts());
            QFontDatabase::families();
        });
}

void RegisterToolkitFonts() {
    static const bool registered = [] {
        if (toolkitFontsRegistered().valid()) return toolkitFontsRegistered().get();
        if (fontConfiguration().valid()) fontConfiguration().wait();
        return addToolkitFonts();
    }();
    (void)registered;
}

QFont DefaultFormFont() {
    RegisterToolkitFonts();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    return font;
}
