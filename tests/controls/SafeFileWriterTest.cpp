// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The safe file writer on fixtures made here: links, FIFOs and devices as
// targets, the temporary file's name and mode, owners, signals and kills.
#include <colorwheel/controls/SafeFileWriter.h>

#include "PaletteCoreTestSupport.h"
#include "tests/TestFolder.h"
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/controls/PaletteFiles.h>
#include <colorwheel/controls/TemporaryFile_p.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <random>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using cw::palettefiles::TemporaryNameStem;
using cw::palettefiles::TSafeFileWriter;

constexpr std::string_view TemporaryPrefix = ".colorwheel-save-";

void save(const std::string& file, std::string_view text) {
    TSafeFileWriter writer(file);
    writer.Write(text);
    writer.Commit();
}

// The names of the temporary files in dir, sorted.
std::vector<std::string> temporaryFiles(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with(TemporaryPrefix))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t modeOf(const std::string& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The given count of colors, different for each seed.
TIEArrayOfTRGB colors(int count, int seed) {
    TIEArrayOfTRGB result;
    for (int i = 0; i < count; ++i)
        result.push_back(MakeRGB(static_cast<std::uint8_t>(i * seed),
                                 static_cast<std::uint8_t>(i >> 8),
                                 static_cast<std::uint8_t>(seed)));
    return result;
}

class SafeFileWriterTest : public ::testing::Test {
protected:
    std::string File(const std::string& Name) const { return fDir.File(Name); }
    std::vector<std::string> Entries() const { return fDir.EntryNames(); }

    TestFolder fDir{"cw-safe-writer"};
};

// ---- Targets that are no regular file ----

TEST_F(SafeFileWriterTest, AFifoIsWrittenThroughAndStaysAFifo) {
    const std::string fifo = File("out.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = readFile(fifo); });
    save(fifo, "through the pipe");
    reader.join();
    EXPECT_EQ(received, "through the pipe");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(Entries(), std::vector<std::string>{"out.fifo"});
}

TEST_F(SafeFileWriterTest, ACharacterDeviceIsWrittenThroughAndStaysADevice) {
    // A null device of the test's own where it may make one, so that a
    // writer replacing it would not harm /dev/null.
    std::string device = File("null");
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) device = "/dev/null";
    struct stat before {};
    ASSERT_EQ(::stat(device.c_str(), &before), 0);
    save(device, "JASC-PAL\r\n0100\r\n256\r\n");
    struct stat after {};
    ASSERT_EQ(::stat(device.c_str(), &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_TRUE(temporaryFiles(fDir.Path()).empty());
}

// /dev/stdout leads to /proc/self/fd/1, a link to an open file such as a
// pipe: the bytes go into the pipe, and the links stay.
TEST_F(SafeFileWriterTest, ALinkToAnOpenPipeWritesIntoThePipe) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const std::string procLink = "/proc/self/fd/" + std::to_string(pipeFds[1]);
    const std::string link = File("stdout");
    fs::create_symlink(procLink, link);
    save(procLink, "one,");
    save(link, "two");
    ::close(pipeFds[1]);
    std::string received;
    char buffer[64];
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeFds[0]);
    EXPECT_EQ(received, "one,two");
    EXPECT_EQ(fs::read_symlink(link), procLink);
    EXPECT_EQ(Entries(), std::vector<std::string>{"stdout"});
}

TEST_F(SafeFileWriterTest, SymbolicLinksLeadToTheFileTheyNameAndStayLinks) {
    fs::create_directory(File("sub"));
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // link, what it names
        std::string file;                                       // the file written
        bool exists;
    };
    const Case cases[] = {
        {"ToAFile", {{"a.pal", "a-target.pal"}}, "a-target.pal", true},
        {"ThroughAChain", {{"b1", "b2"}, {"b2", "sub/b3"}, {"sub/b3", "../b.pal"}}, "b.pal", true},
        {"AbsoluteAndDangling", {{"c.pal", File("sub/c-new.pal")}}, "sub/c-new.pal", false},
        {"RelativeAndDangling", {{"sub/d.pal", "d-new.pal"}}, "sub/d-new.pal", false},
    };
    for (const Case& c : cases) {
        if (c.exists) writeFile(File(c.file), "old");
        for (const auto& [link, target] : c.links)
            fs::create_symlink(target, File(link));
        save(File(c.links.front().first), c.name);
        EXPECT_EQ(readFile(File(c.file)), c.name) << c.name;
        for (const auto& [link, target] : c.links)
            EXPECT_EQ(fs::read_symlink(File(link)), target) << c.name << ": " << link;
    }
    EXPECT_TRUE(temporaryFiles(fDir.Path()).empty());
    EXPECT_TRUE(temporaryFiles(File("sub")).empty());
}

TEST_F(SafeFileWriterTest, LinksThatLoopAreRefusedAndStayAsTheyWere) {
    fs::create_symlink("self.pal", File("self.pal"));
    fs::create_symlink("two.pal", File("one.pal"));
    fs::create_symlink("one.pal", File("two.pal"));
    const std::vector<std::string> before = Entries();
    for (const char* name : {"self.pal", "one.pal"})
        EXPECT_EQ(messageOf([&] { save(File(name), "x"); }),
                  "Cannot write file \"" + File(name) + "\": Too many levels of symbolic links");
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(fs::read_symlink(File("self.pal")), "self.pal");
}

TEST_F(SafeFileWriterTest, UnwritableTargetsRaiseTheirCause) {
    fs::create_directory(File("folder"));
    fs::create_symlink("folder", File("to-folder"));
    fs::create_symlink("missing/x.pal", File("to-missing-folder"));
    const std::vector<std::pair<std::string, std::string>> cases{
        {File("folder"), "Cannot write file \"" + File("folder") + "\": Is a directory"},
        {File("to-folder"), "Cannot write file \"" + File("to-folder") + "\": Is a directory"},
        {File("to-missing-folder"),
         "Cannot create file \"" + File("to-missing-folder") + "\": No such file or directory"},
    };
    const std::vector<std::string> before = Entries();
    for (const auto& [file, message] : cases)
        EXPECT_EQ(messageOf([&, &file = file] { save(file, "x"); }), message);
    EXPECT_EQ(Entries(), before);
}

// ---- The temporary file's mode ----

struct ModeCase {
    const char* name;
    int oldMode; // -1: no old file
    mode_t umask;
    mode_t expected;
};

class TemporaryFileMode : public ::testing::TestWithParam<ModeCase> {};

// The temporary file has the mode of the new file before its first byte;
// setuid and setgid do not carry over; the umask counts for a new file only.
TEST_P(TemporaryFileMode, IsTheFinalModeFromTheFirstByte) {
    TestFolder dir("cw-safe-writer");
    const std::string file = dir.File("colors.pal");
    if (GetParam().oldMode >= 0) {
        writeFile(file, "old");
        ASSERT_EQ(::chmod(file.c_str(), static_cast<mode_t>(GetParam().oldMode)), 0);
    }
    const mode_t oldMask = ::umask(GetParam().umask);
    {
        TSafeFileWriter writer(file);
        const std::vector<std::string> temporary = temporaryFiles(dir.Path());
        ASSERT_EQ(temporary.size(), 1u);
        EXPECT_EQ(modeOf(dir.File(temporary[0])), GetParam().expected);
        writer.Write("new");
        writer.Commit();
    }
    ::umask(oldMask);
    EXPECT_EQ(modeOf(file), GetParam().expected);
    EXPECT_EQ(readFile(file), "new");
}

INSTANTIATE_TEST_SUITE_P(Modes, TemporaryFileMode,
                         ::testing::Values(ModeCase{"Private", 0600, 022, 0600},
                                           ModeCase{"GroupRead", 0640, 022, 0640},
                                           ModeCase{"OthersOnly", 0604, 022, 0604},
                                           ModeCase{"Executable", 0755, 022, 0755},
                                           ModeCase{"SetuidDropped", 04755, 022, 0755},
                                           ModeCase{"SetgidDropped", 02750, 022, 0750},
                                           ModeCase{"OldModeOverUmask", 0666, 077, 0666},
                                           ModeCase{"NewUmask022", -1, 022, 0644},
                                           ModeCase{"NewUmask077", -1, 077, 0600},
                                           ModeCase{"NewUmask027", -1, 027, 0640}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another user who opens the temporary file while it is written must find
// it no more open than the old file: it is watched through 20 saves.
TEST_F(SafeFileWriterTest, AConcurrentReaderNeverSeesATemporaryFileWiderThanTheOldFile) {
    const std::string file = File("private.pal");
    const TIEArrayOfTRGB palette = colors(20000, 3);
    WriteJascPalFile(file, palette, false);
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    std::atomic<bool> done{false};
    std::atomic<std::size_t> watched{0};
    std::vector<std::string> wider;
    std::thread reader([&] {
        std::set<std::string> seen;
        while (!done.load()) {
            std::error_code error;
            for (fs::directory_iterator it(fDir.Path(), error), end; !error && it != end;
                 it.increment(error)) {
                const std::string name = it->path().filename().string();
                if (!name.starts_with(TemporaryPrefix)) continue;
                const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
                struct stat st {};
                if (fd < 0 || ::fstat(fd, &st) != 0) continue;
                ::close(fd);
                seen.insert(name);
                if ((st.st_mode & 0777 & ~0600u) != 0) wider.push_back(name);
            }
            watched = seen.size();
        }
    });
    for (int i = 0; i < 100 && watched.load() < 20; ++i)
        WriteJascPalFile(file, palette, false);
    done = true;
    reader.join();
    EXPECT_GT(watched.load(), 0u) << "the reader never met a temporary file";
    EXPECT_TRUE(wider.empty()) << wider.size() << " looks at a wider mode, first " << wider[0];
    EXPECT_EQ(modeOf(file), 0600u);
}

// ---- Owner, group and hard links ----

TEST_F(SafeFileWriterTest, ReplacingKeepsTheOwnerAndTheGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const std::string file = File("owned.pal");
    writeFile(file, "old");
    ASSERT_EQ(::chown(file.c_str(), 4321, 5432), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    save(file, "new");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 5432u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Another user saving a file of a group that user is not in: the new file
// is the saver's, and the old group's permissions are not handed to the
// saver's group.
TEST_F(SafeFileWriterTest, AGroupThatCannotBeKeptLosesItsPermissions) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two other users";
    ASSERT_EQ(::chmod(fDir.Path().c_str(), 0777), 0);
    const std::string file = File("shared.pal");
    writeFile(file, "old");
    ASSERT_EQ(::chown(file.c_str(), 6000, 6000), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(5000) != 0 || ::setuid(5000) != 0) ::_exit(2);
        try {
            save(file, "new");
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(st.st_uid, 5000u);
    EXPECT_EQ(st.st_gid, 5000u);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
}

// A save replaces the name it was given; the file's other names keep the
// old content rather than a half-written one.
TEST_F(SafeFileWriterTest, OtherHardLinksKeepTheOldContent) {
    const std::string file = File("a.pal");
    writeFile(file, "old");
    fs::create_hard_link(file, File("b.pal"));
    save(file, "new");
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(readFile(File("b.pal")), "old");
    EXPECT_EQ(fs::hard_link_count(File("b.pal")), 1u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a.pal", "b.pal"}));
}

// ---- Names of temporary files and their leftovers ----

// A save removes the leftovers of killed saves of its file, whose lock is
// free, and nothing else: not a save still running (its lock is held), not
// another file's leftovers, no name of another form, no folder, no link.
TEST_F(SafeFileWriterTest, TheNextSaveRemovesLeftoversOfItsFileOnly) {
    const std::string stem = TemporaryNameStem("colors.pal");
    for (int i = 0; i < 101; ++i) {
        char digits[9];
        std::snprintf(digits, sizeof digits, "%08x", i);
        writeFile(File(stem + digits), "half a palette");
    }
    std::vector<std::string> kept{"colors.pal",      "victim",
                                  stem + "1234567",  stem + "123456789",
                                  stem + "ABCDEF12", stem + "bbbbbbbb",
                                  stem + "cccccccc", TemporaryNameStem("other.pal") + "12345678"};
    writeFile(File("colors.pal"), "old");
    writeFile(File("victim"), "victim");
    for (std::size_t i = 2; i < 5; ++i)
        writeFile(File(kept[i]), "other form");
    fs::create_directory(File(kept[5]));
    fs::create_symlink("victim", File(kept[6]));
    writeFile(File(kept[7]), "other file");
    // Saves still running: their files are locked.
    std::vector<int> running;
    for (int i = 0; i < 50; ++i) {
        char digits[9];
        std::snprintf(digits, sizeof digits, "%08x", 0xf0000000 + i);
        kept.push_back(stem + digits);
        running.push_back(::open(File(kept.back()).c_str(), O_RDWR | O_CREAT | O_EXCL, 0600));
        ASSERT_EQ(::flock(running.back(), LOCK_EX | LOCK_NB), 0);
    }
    save(File("colors.pal"), "new");
    for (const int fd : running)
        ::close(fd);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Entries(), kept);
    EXPECT_EQ(readFile(File("colors.pal")), "new");
    EXPECT_EQ(readFile(File("victim")), "victim");
}

bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if ((lead & 0xC0) == 0x80 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Names up to the folder's limit of 255 bytes save, also in UTF-8, and a
// killed save of such a name is recognised by the next one.
TEST_F(SafeFileWriterTest, LongFileNamesSaveAndTheirLeftoversAreRecognised) {
    std::vector<std::string> names;
    for (const std::size_t length : {229u, 230u, 245u, 250u, 255u})
        names.push_back(std::string(length - 4, 'n') + ".pal");
    names.push_back(repeated("\xC3\xA9", 127) + "x"); // "é"
    names.push_back(repeated("\xE2\x82\xAC", 85));    // "€"
    for (const std::string& name : names) {
        const std::string file = File(name);
        for (const char* text : {"first", "second"}) {
            TSafeFileWriter writer(file);
            const std::vector<std::string> temporary = temporaryFiles(fDir.Path());
            ASSERT_EQ(temporary.size(), 1u) << name.size();
            EXPECT_LE(temporary[0].size(), 255u);
            EXPECT_TRUE(isUtf8(temporary[0])) << temporary[0];
            EXPECT_TRUE(temporary[0].starts_with(TemporaryNameStem(name)));
            writer.Write(text);
            writer.Commit();
            EXPECT_EQ(readFile(file), text) << name.size();
        }
        writeFile(File(TemporaryNameStem(name) + "0123abcd"), "left over");
        save(file, "third");
        EXPECT_EQ(Entries(), std::vector<std::string>{name}) << name.size();
        fs::remove(file);
    }
}

// ---- Signals and kills ----

// A child process that has started a save of file and wrote "half" to the
// temporary file; Prepare runs in it first.
pid_t childInTheMiddleOfASave(const std::string& file, void (*Prepare)()) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        // The default actions, also where this test runs with SIGINT ignored.
        for (const int signal : {SIGHUP, SIGINT, SIGTERM})
            std::signal(signal, SIG_DFL);
        Prepare();
        TSafeFileWriter writer(file);
        writer.Write("half");
        if (::write(ready[1], "r", 1) != 1) ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    const bool started = child > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    return started ? child : -1;
}

int endingSignal(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

TEST_F(SafeFileWriterTest, EndingSignalsDuringASaveLeaveTheOldFileAndNoTemporaryFile) {
    const std::string file = File("colors.pal");
    writeFile(file, "old");
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const pid_t child = childInTheMiddleOfASave(
            file, [] { cw::palettefiles::RemoveUnfinishedSaveFilesOnSignals(); });
        ASSERT_GT(child, 0);
        ASSERT_EQ(temporaryFiles(fDir.Path()).size(), 1u);
        ::kill(child, signal);
        EXPECT_EQ(endingSignal(child), signal) << strsignal(signal);
        EXPECT_EQ(Entries(), std::vector<std::string>{"colors.pal"}) << strsignal(signal);
        EXPECT_EQ(readFile(file), "old");
    }
}

// Under nohup, SIGHUP stays ignored and the save goes on: a SIGTERM sent
// after it is the one that ends the process.
TEST_F(SafeFileWriterTest, AnIgnoredHangupStaysIgnored) {
    const std::string file = File("colors.pal");
    const pid_t child = childInTheMiddleOfASave(file, [] {
        std::signal(SIGHUP, SIG_IGN);
        cw::palettefiles::RemoveUnfinishedSaveFilesOnSignals();
    });
    ASSERT_GT(child, 0);
    // Had SIGHUP a handler or its default action, it would end the child
    // first: pending signals arrive lowest number first.
    ::kill(child, SIGHUP);
    ::kill(child, SIGTERM);
    EXPECT_EQ(endingSignal(child), SIGTERM);
    EXPECT_TRUE(Entries().empty());
}

// The writing process killed at random moments while it saves a large
// palette: the file is the old one byte for byte or the whole new one, and
// the next save leaves no temporary file.
TEST_F(SafeFileWriterTest, SigkillAtRandomMomentsLeavesTheOldOrTheNewFile) {
    const std::string file = File("large.pal");
    const TIEArrayOfTRGB oldColors = colors(20000, 5), newColors = colors(40000, 7);
    WriteJascPalFile(file, newColors, false);
    const std::string newBytes = readFile(file);
    WriteJascPalFile(file, oldColors, false);
    const std::string oldBytes = readFile(file);

    // Starts a child that saves the new colors; returns once it has begun.
    const auto startSave = [&]() -> pid_t {
        int ready[2];
        if (::pipe(ready) != 0) return -1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            if (::write(ready[1], "s", 1) != 1) ::_exit(1);
            WriteJascPalFile(file, newColors, false);
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        const bool started = child > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        return started ? child : -1;
    };
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const pid_t timed = startSave();
    ASSERT_GT(timed, 0);
    ASSERT_EQ(endingSignal(timed), 0);
    const auto saveTime =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);

    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> moment(0, saveTime.count() * 11 / 10);
    int keptOld = 0, gotNew = 0, leftovers = 0;
    for (int kill = 0; kill < 50; ++kill) {
        save(file, oldBytes);
        ASSERT_EQ(Entries(), std::vector<std::string>{"large.pal"}) << "seed " << seed;
        const pid_t child = startSave();
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, SIGKILL);
        endingSignal(child);
        const std::string bytes = readFile(file);
        if (bytes == oldBytes)
            ++keptOld;
        else if (bytes == newBytes)
            ++gotNew;
        else
            ADD_FAILURE() << "kill " << kill << " left " << bytes.size() << " bytes, seed " << seed;
        if (!temporaryFiles(fDir.Path()).empty()) ++leftovers;
    }
    save(file, oldBytes);
    EXPECT_EQ(Entries(), std::vector<std::string>{"large.pal"});
    EXPECT_GT(leftovers, 0) << "no kill came while the temporary file was written";
    std::cout << "one save " << saveTime.count() << " us; kills kept the old file " << keptOld
              << " times, the new one " << gotNew << " times, left a temporary file " << leftovers
              << " times (seed " << seed << ")\n";
}

} // namespace
