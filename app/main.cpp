// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// colorwheel: the color-scheme explorer.
#include <colorwheel/app/AppIcon.h>
#include <colorwheel/app/CommandLine.h>
#include <colorwheel/app/DisplayCheck.h>
#include <colorwheel/app/EndingSignals.h>
#include <colorwheel/app/FirstFrame.h>
#include <colorwheel/app/PaletteWindows.h>
#include <colorwheel/app/SchemeActions.h>
#include <colorwheel/app/Unit1.h>
#include <colorwheel/app/Version.h>
#include <colorwheel/color/TerminalText.h>
#include <colorwheel/controls/SafeFileWriter.h>
#include <colorwheel/platform/Fonts.h>
#include <colorwheel/platform/Screen.h>
#include <colorwheel/platform/SysColorsQt.h>

#include <QApplication>

#include <malloc.h>

#include <cstdio>

int main(int argc, char* argv[]) {
    // One malloc arena for every thread: what the font worker and Qt's
    // threads allocate fills the gaps of the main heap instead of arenas of
    // their own, about 0.2 MB less resident; start-up is not slower for it.
    mallopt(M_ARENA_MAX, 1);
    // The scheme export and the palettes save files: an ending signal removes
    // an unfinished one.
    cw::palettefiles::RemoveUnfinishedSaveFilesOnSignals();
    const TCommandLine options = ParseCommandLine(argc, argv);
    if (!options.Error.empty()) {
        std::fprintf(stderr,
                     "colorwheel: %s\nUsage: colorwheel [Qt options] [--] [PALETTE...]\n"
                     "Run with --help for more information.\n",
                     options.Error.c_str());
        return UsageErrorStatus;
    }
    if (options.Version) {
        std::printf("colorwheel %s\n%s\n", cw::kVersion, cw::kCopyrightAndLicense);
        return 0;
    }
    if (options.Help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    TDisplayCheck display(options.Platform, options.Display);
    if (!display.NoDisplayReason().empty()) {
        std::fprintf(stderr, "colorwheel: cannot show the window: %s\n",
                     display.NoDisplayReason().c_str());
        return 1;
    }
    // Read while the application connects to the display.
    StartLoadingFontConfiguration();
    QApplication application(argc, argv);
    display.Close();
    // Filled while the window is built.
    StartLoadingFontDatabase();
    QApplication::setApplicationName(QStringLiteral("colorwheel"));
    QApplication::setApplicationVersion(QString::fromLatin1(cw::kVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(cw::kAppId));
    LoadSysColorsFromApplication();
    // The main window is a top-level window of its own, so it is the one
    // taskbar entry; closing it ends the event loop and the program.
    TForm1 form1;
    // Dialogs find their monitor through the main form.
    SetMainForm(&form1);
    // The icon is not needed before the window is on screen, and drawing its
    // six sizes costs about as much as the first frame; start-up has also
    // freed much of what it allocated, which goes back to the system.
    AfterFirstFrame(form1, [] {
        QApplication::setWindowIcon(ColorWheelIcon());
        malloc_trim(0);
    });
    form1.show();
    TPaletteWindows& palettes = form1.findChild<TSchemeActions*>()->Palettes();
    // An end without a session manager's question (the session ends, the
    // terminal closes, Ctrl+C) keeps the unsaved palettes aside, as the end
    // of a session that allows no question does.
    HandleEndingSignalsInEventLoop(&palettes, [&palettes] { palettes.KeepUnsavedPalettes(); });
    // What the end of the last session kept opens first, unsaved as it was.
    palettes.RestoreKeptPalettes();
    for (const std::string& file : options.Files)
        if (!palettes.Open(QString::fromLocal8Bit(file.c_str())))
            std::fprintf(stderr, "colorwheel: cannot open palette \"%s\": %s\n",
                         cw::terminalText(file).c_str(),
                         cw::terminalText(palettes.LastError().toStdString()).c_str());
    return QApplication::exec();
}
