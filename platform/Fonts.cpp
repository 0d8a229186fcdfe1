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
    TFontStyles Styles = 0;
    if (Font.bold()) Styles |= fsBold;
    if (Font.italic()) Styles |= fsItalic;
    if (Font.underline()) Styles |= fsUnderline;
    if (Font.strikeOut()) Styles |= fsStrikeOut;
    return Styles;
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
    static const bool Registered = [] {
        if (fontConfiguration().valid()) fontConfiguration().wait();
        const QString Path = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
        return QFile::exists(Path) && QFontDatabase::addApplicationFont(Path) >= 0;
    }();
    (void)Registered;
}

QFont DefaultFormFont() {
    RegisterToolkitFonts();
    QFont Font(QStringLiteral("Tahoma"));
    Font.setPixelSize(13);
    return Font;
}
