// colorwheel: the color-scheme explorer.
#include <colorwheel/app/AppIcon.h>
#include <colorwheel/app/CommandLine.h>
#include <colorwheel/app/DisplayCheck.h>
#include <colorwheel/app/FirstFrame.h>
#include <colorwheel/app/Unit1.h>
#include <colorwheel/app/Version.h>
#include <colorwheel/controls/SafeFileWriter.h>
#include <colorwheel/platform/Fonts.h>
#include <colorwheel/platform/Screen.h>
#include <colorwheel/platform/SysColorsQt.h>

#include <QApplication>

#include <malloc.h>

#include <cstdio>

int main(int argc, char* argv[]) {
    // The scheme export saves files: an ending signal removes an unfinished one.
    cw::palettefiles::RemoveUnfinishedSaveFilesOnSignals();
    const TCommandLine Options = ParseCommandLine(argc, argv);
    if (!Options.Error.empty()) {
        std::fprintf(stderr,
                     "colorwheel: %s\nUsage: colorwheel [Qt options]\n"
                     "Run with --help for more information.\n",
                     Options.Error.c_str());
        return UsageErrorStatus;
    }
    if (Options.Version) {
        std::printf("colorwheel %s\n", cw::kVersion);
        return 0;
    }
    if (Options.Help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (const std::string Reason = NoDisplayReason(Options.Platform, Options.Display);
        !Reason.empty()) {
        std::fprintf(stderr, "colorwheel: cannot show the window: %s\n", Reason.c_str());
        return 1;
    }
    // Read while the application connects to the display.
    StartLoadingFontConfiguration();
    QApplication Application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("colorwheel"));
    QApplication::setApplicationVersion(QString::fromLatin1(cw::kVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(cw::kAppId));
    LoadSysColorsFromApplication();
    // The main window is a top-level window of its own, so it is the one
    // taskbar entry; closing it ends the event loop and the program.
    TForm1 Form1;
    // Dialogs find their monitor through the main form.
    SetMainForm(&Form1);
    // The icon is not needed before the window is on screen, and drawing its
    // six sizes costs about as much as the first frame; start-up has also
    // freed much of what it allocated, which goes back to the system.
    AfterFirstFrame(Form1, [] {
        QApplication::setWindowIcon(ColorWheelIcon());
        malloc_trim(0);
    });
    Form1.show();
    return QApplication::exec();
}
