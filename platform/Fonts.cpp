// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/Fonts.h>

#include <QFile>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <future>
#include <mutex>
#include <thread>

namespace {

bool addToolkitFonts() {
    const QString path = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    return QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0;
}

// The fonts' share of a program's start, on one worker thread: it reads the
// system's font configuration and then, once told that the application
// exists, registers the toolkit fonts and fills Qt's font database. (One
// thread rather than one per step: what it allocates stays in one of the C
// library's memory arenas.)
class TFontLoading {
public:
    ~TFontLoading() {
        Tell(false);
        if (fWorker.joinable()) fWorker.join();
    }

    void Start() {
        if (fWorker.joinable()) return;
        std::promise<void> configured;
        std::promise<bool> registered;
        fConfigured = configured.get_future();
        fRegistered = registered.get_future();
        fWorker = std::thread([application = fApplication.get_future(),
                               configured = std::move(configured),
                               registered = std::move(registered)]() mutable {
            FcInit();
            configured.set_value();
            if (!application.get()) return;
            registered.set_value(addToolkitFonts());
            QFontDatabase::families();
        });
    }

    // Lets the worker go on with the database (Application) or end.
    void Tell(bool Application) {
        std::call_once(fTold, [&] {
            fFillsDatabase = Application && fWorker.joinable();
            fApplication.set_value(Application);
        });
    }

    bool RegisterToolkitFonts() {
        if (!fWorker.joinable()) return addToolkitFonts();
        Tell(false);
        if (fFillsDatabase) return fRegistered.get();
        fConfigured.wait();
        return addToolkitFonts();
    }

private:
    std::promise<bool> fApplication;
    std::once_flag fTold;
    bool fFillsDatabase{false};
    std::future<void> fConfigured;
    std::future<bool> fRegistered;
    std::thread fWorker;
};

TFontLoading& fontLoading() {
    static TFontLoading loading;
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
    fontLoading().Start();
}

void StartLoadingFontDatabase() {
    // Qt's font database is thread-safe: it holds its lock while it fills
    // itself, so a font that the window looks up meanwhile waits. The
    // toolkit fonts are registered first, before the window can look one up.
    fontLoading().Tell(true);
}

void RegisterToolkitFonts() {
    static const bool registered = fontLoading().RegisterToolkitFonts();
    (void)registered;
}

QFont DefaultFormFont() {
    RegisterToolkitFonts();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    return font;
}
