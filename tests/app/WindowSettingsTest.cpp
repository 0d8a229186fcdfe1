// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The window's stored settings cannot hang its start: array sizes, templates
// and lists are bounded, each value is checked, what does not fit is left
// out with one warning, and a settings file that is a FIFO is not opened.
// Each test has its own XDG_CONFIG_HOME, where the window finds its file
// (in place of the test location that the other GUI tests share).
#include <colorwheel/app/CopyFormats.h>
#include <colorwheel/app/PaletteWindows.h>
#include <colorwheel/app/SchemeActions.h>
#include <colorwheel/app/SchemeHistory.h>
#include <colorwheel/app/Unit1.h>
#include <colorwheel/app/WindowSettings.h>

#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The warnings of the window's settings, as the program prints them.
QStringList gWarnings;

void keepSettingsWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("colorwheel: "))) gWarnings << text;
}

class WindowSettings : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fConfig.isValid());
        fSavedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(fConfig.path()));
        QStandardPaths::setTestModeEnabled(false);
        // QSettings keeps the folder it found first, for the whole process.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, fConfig.path());
        ASSERT_TRUE(std::filesystem::create_directories(SettingsFile().parent_path()));
        gWarnings.clear();
        fSavedHandler = qInstallMessageHandler(keepSettingsWarnings);
    }
    void TearDown() override {
        qInstallMessageHandler(fSavedHandler);
        QStandardPaths::setTestModeEnabled(true);
        qputenv("XDG_CONFIG_HOME", fSavedConfigHome);
    }

    std::filesystem::path SettingsFile() const {
        return std::filesystem::path(fConfig.path().toStdString()) / "colorwheel" /
               "colorwheel.conf";
    }
    QString SettingsName() const { return QString::fromStdString(SettingsFile().string()); }
    // The settings file written as QSettings writes it.
    std::unique_ptr<QSettings> Stored() const {
        return std::make_unique<QSettings>(SettingsName(), QSettings::IniFormat);
    }
    void Open() {
        fForm = std::make_unique<TForm1>();
        fActions = fForm->findChild<TSchemeActions*>("SchemeActions");
        ASSERT_NE(fActions, nullptr);
    }
    std::vector<std::string> UserFormatNames() const {
        std::vector<std::string> names;
        const std::vector<TCopyFormat> all = fActions->CopyFormats();
        for (auto it = all.begin() + static_cast<std::ptrdiff_t>(BuiltInCopyFormats().size());
             it != all.end(); ++it)
            names.push_back(it->Name);
        return names;
    }

    QTemporaryDir fConfig;
    QByteArray fSavedConfigHome;
    QtMessageHandler fSavedHandler{nullptr};
    std::unique_ptr<TForm1> fForm;
    TSchemeActions* fActions{nullptr};
};

// Copy/UserFormats\size=2147483647 ran the start-up loop that many times
// (about 15 minutes).
TEST_F(WindowSettings, HugeArraySizeReadsTheFormatsThereAre) {
    {
        auto stored = Stored();
        stored->setValue("Copy/UserFormats/1/Name", "Pascal");
        stored->setValue("Copy/UserFormats/1/Template", "RGB(%RGB_R%, %RGB_G%, %RGB_B%)");
        stored->setValue("Copy/UserFormats/size", 2147483647);
        stored->setValue("RecentColors", QStringList{"clNone", "#00FF00"});
    }
    Open();
    EXPECT_EQ(UserFormatNames(), std::vector<std::string>{"Pascal"});
    ASSERT_EQ(gWarnings.size(), 1) << gWarnings.join('\n').toStdString();
    EXPECT_EQ(gWarnings[0], "colorwheel: settings in \"" + SettingsName() +
                                "\" that do not fit are left out: Copy/UserFormats holds "
                                "2147483647 formats (at most 64); RecentColors: \"clNone\" is "
                                "no color");
    EXPECT_EQ(fActions->History().RecentColors(), std::vector<TColor>{clLime});
    // What did not fit is gone from the file too.
    fForm.reset();
    EXPECT_EQ(Stored()->value("Copy/UserFormats/size").toInt(), 1);
    gWarnings.clear();
    Open();
    EXPECT_EQ(UserFormatNames(), std::vector<std::string>{"Pascal"});
    EXPECT_TRUE(gWarnings.isEmpty()) << gWarnings.join('\n').toStdString();
}

// A copy template of 10 MiB froze the window when its menu opened; recent
// colors read back as clNone.
TEST_F(WindowSettings, EachValueThatDoesNotFitIsLeftOutWithOneWarning) {
    {
        auto stored = Stored();
        stored->beginWriteArray("Copy/UserFormats", 4);
        const QString templates[] = {QString(10 << 20, 'x'), QString(1000, 'y'), QString(1001, 'z'),
                                     QStringLiteral("%HTML%")};
        for (int i = 0; i < 4; ++i) {
            stored->setArrayIndex(i);
            const QString names[] = {QStringLiteral("huge"), templates[1], templates[2],
                                     QStringLiteral("html")};
            stored->setValue("Name", names[i]);
            stored->setValue("Template", templates[i]);
        }
        stored->endArray();
        QStringList recent{"#FF0000", "clNone", "clBtnFace", "$1FFFFFFF", "not a color"};
        for (int i = 0; i < 20; ++i)
            recent << QString::asprintf("#0000%02X", i);
        stored->setValue("RecentColors", recent);
        stored->setValue("Export/Folder", "/" + QString(5000, 'f'));
    }
    Open();
    EXPECT_EQ(UserFormatNames(), (std::vector<std::string>{std::string(1000, 'y'), "html"}));
    const std::vector<TColor>& recent = fActions->History().RecentColors();
    ASSERT_EQ(recent.size(), 16u);
    EXPECT_EQ(recent[0], clRed);
    for (std::size_t i = 1; i < recent.size(); ++i)
        EXPECT_EQ(recent[i], static_cast<TColor>((i - 1) << 16)) << i;
    ASSERT_EQ(gWarnings.size(), 1) << gWarnings.join('\n').toStdString();
    EXPECT_EQ(gWarnings[0].toStdString(),
              "colorwheel: settings in \"" + SettingsName().toStdString() +
                  "\" that do not fit are left out: Copy/UserFormats/1 holds 10485760 "
                  "characters (at most 1000); Copy/UserFormats/3 holds 1001 characters (at "
                  "most 1000); RecentColors: \"clNone\" and 3 more are no color; "
                  "RecentColors holds 21 colors (at most 16); Export/Folder holds 5001 "
                  "characters (at most 4096)");

    // The menu lists the formats that are left, each with its preview.
    const std::unique_ptr<QMenu> menu(fActions->NewContextMenu());
    QMenu* formats = nullptr;
    for (QAction* action : menu->actions())
        if (action->menu() && action->text() == "Copy format") formats = action->menu();
    ASSERT_NE(formats, nullptr);
    const QList<QAction*> items = formats->actions();
    EXPECT_TRUE(std::none_of(items.begin(), items.end(),
                             [](const QAction* a) { return a->text().size() > 1000; }));
}

TEST_F(WindowSettings, AddedCopyFormatsStayWithinTheBounds) {
    Open();
    EXPECT_FALSE(fActions->AddCopyFormat({std::string(1001, 'n'), "%HTML%"}));
    EXPECT_FALSE(fActions->AddCopyFormat({"long", std::string(1001, 't')}));
    EXPECT_FALSE(fActions->AddCopyFormat({"", "%HTML%"}));
    for (int i = 0; i < MaxUserCopyFormats; ++i)
        EXPECT_TRUE(fActions->AddCopyFormat({"f" + std::to_string(i), "%HTML%"})) << i;
    EXPECT_FALSE(fActions->AddCopyFormat({"one more", "%HTML%"}));
    // A format of that name is replaced, not added.
    EXPECT_TRUE(fActions->AddCopyFormat({"f0", "%RGB_R%"}));
    EXPECT_EQ(UserFormatNames().size(), std::size_t{MaxUserCopyFormats});
    fForm.reset();
    Open();
    EXPECT_EQ(UserFormatNames().size(), std::size_t{MaxUserCopyFormats});
    EXPECT_TRUE(gWarnings.isEmpty()) << gWarnings.join('\n').toStdString();
}

TEST_F(WindowSettings, RecentPaletteFilesAreBoundedInNumberAndLength) {
    QStringList files{QStringLiteral("/") + QString(5000, 'p'), QString()};
    for (int i = 0; i < 12; ++i)
        files << QStringLiteral("/palettes/%1.gpl").arg(i);
    Stored()->setValue("Palettes/RecentFiles", files);
    Open();
    const QStringList recent = fActions->Palettes().RecentFiles();
    ASSERT_EQ(recent.size(), MaxRecentPaletteFiles);
    EXPECT_EQ(recent.front(), QStringLiteral("/palettes/0.gpl"));
    ASSERT_EQ(gWarnings.size(), 1) << gWarnings.join('\n').toStdString();
    EXPECT_EQ(gWarnings[0], "colorwheel: settings in \"" + SettingsName() +
                                "\" that do not fit are left out: Palettes/RecentFiles: a file "
                                "name longer than 4096 characters; Palettes/RecentFiles holds 13 "
                                "files (at most 10)");
    // A file opened goes first, the oldest goes.
    fActions->Palettes().AddRecentFile(QStringLiteral("/palettes/new.gpl"));
    EXPECT_EQ(fActions->Palettes().RecentFiles().size(), MaxRecentPaletteFiles);
    EXPECT_EQ(fActions->Palettes().RecentFiles().back(), QStringLiteral("/palettes/8.gpl"));
}

// A settings file that is a FIFO stopped the start until something wrote to
// it; one larger than any the window writes is not read either.
TEST_F(WindowSettings, FifoOrHugeSettingsFileIsNotReadAndTheWindowStarts) {
    ASSERT_EQ(::mkfifo(SettingsFile().c_str(), 0600), 0);
    std::atomic<bool> started{false};
    std::atomic<bool> waited{false};
    std::thread watchdog([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!started && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (started) return;
        // A writer that comes and goes lets a waiting reader on.
        waited = true;
        ::close(::open(SettingsFile().c_str(), O_WRONLY | O_NONBLOCK));
        ::close(::open(SettingsFile().c_str(), O_RDWR));
    });
    Open();
    started = true;
    watchdog.join();
    EXPECT_FALSE(waited) << "the window waited on the FIFO";
    ASSERT_EQ(gWarnings.size(), 1) << gWarnings.join('\n').toStdString();
    EXPECT_EQ(gWarnings[0], "colorwheel: the settings file \"" + SettingsName() +
                                "\" is no regular file; the settings of this run are neither "
                                "read nor kept");
    // Settings still work for the run, and the FIFO stays as it was.
    EXPECT_TRUE(fActions->AddCopyFormat({"Pascal", "%RGB_R%"}));
    EXPECT_EQ(fActions->CurrentCopyFormat(), "Pascal");
    fForm.reset();
    struct stat st {};
    ASSERT_EQ(::stat(SettingsFile().c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    ::unlink(SettingsFile().c_str());
    {
        auto stored = Stored();
        stored->setValue("Copy/Format", "Pascal");
    }
    std::filesystem::resize_file(SettingsFile(), MaxSettingsFileBytes + 1);
    gWarnings.clear();
    Open();
    ASSERT_EQ(gWarnings.size(), 1) << gWarnings.join('\n').toStdString();
    EXPECT_EQ(gWarnings[0], "colorwheel: the settings file \"" + SettingsName() +
                                "\" is larger than 16 MiB; the settings of this run are "
                                "neither read nor kept");
    EXPECT_EQ(UserFormatNames().size(), 0u);
    fForm.reset();
    EXPECT_EQ(std::filesystem::file_size(SettingsFile()), MaxSettingsFileBytes + 1);
}

} // namespace
