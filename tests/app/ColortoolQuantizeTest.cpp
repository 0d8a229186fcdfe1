// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// colortool quantize run as a separate program on small images that the
// tests write with QImage (no application object is needed for that).
#include "tests/TestFolder.h"
#include "tests/app/ColortoolRun.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QString>

#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A 1 x 1 GIF whose only pixel is red: GIF has an image format plugin, so
// this checks that plugins load without an application object.
const std::string RedGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\x00\x00\x00\x00\x00"
                         "\x21\xF9\x04\x00\x00\x00\x00\x00"
                         "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3B",
                         43);

// Each test puts an image or palette in the fixture's folder, runs the tool in a child process and
// judges it from outside: exit code, standard output, error text and any palette file it wrote.
// The tests hold quantize to three exit codes: 0 for a result, 1 for an image that cannot be read
// and 2 for wrong arguments. Most exact results rest on one three-color picture whose counts
// differ, so the order of the output is fixed. Damaged files and a FIFO cover the refusals.
class ColortoolQuantize : public ::testing::Test {
protected:
    std::string File(const std::string& name) const { return fDir.File(name); }

    // 8 x 8 pixels: 32 red, 24 blue and 8 green, so the counts order them.
    std::string WriteThreeColorImage(const std::string& name, const char* format) const {
        QImage image(8, 8, QImage::Format_RGB32);
        // The left four columns are red (4 x 8 = 32). The right four are blue in rows 0 to 5 (4 x
        // 6 = 24) and green in rows 6 and 7 (4 x 2 = 8). No two counts are equal, so no tie can
        // change the order the tests expect.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                image.setPixel(x, y,
                               x < 4   ? qRgb(255, 0, 0)
                               : y < 6 ? qRgb(0, 0, 255)
                                       : qRgb(0, 255, 0));
        // ASSERT_TRUE needs a function that returns void, so a failed save is only recorded here
        // and the path is still returned.
        EXPECT_TRUE(image.save(QString::fromStdString(File(name)), format)) << name;
        return File(name);
    }

    TestFolder fDir{"colortool-quantize"};
};

TEST_F(ColortoolQuantize, PngWithFewColorsGivesExactlyThoseMostUsedFirst) {
    const std::string png = WriteThreeColorImage("three.png", "PNG");
    // COUNT is an upper limit: 3 fits exactly, 4 is one more than the image has, and 65536 is the
    // largest value accepted (65537 is a usage error below). All three must give the same three
    // lines, with no filler colors.
    for (const char* count : {"3", "4", "65536"}) {
        const ToolRun run = colortool({"quantize", png, count});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "255 0 0\n0 0 255\n0 255 0\n") << count;
        EXPECT_EQ(run.err, "");
    }
    const ToolRun html = colortool({"quantize", png, "3", "--as", "html"});
    EXPECT_EQ(html.out, "#FF0000\n#0000FF\n#00FF00\n");
}

TEST_F(ColortoolQuantize, FewerColorsThanTheImageHas) {
    const std::string png = WriteThreeColorImage("three.png", "PNG");
    // Only the number of lines is checked, because the colors that come out of merging are not
    // fixed by this test.
    for (const auto& [count, lines] : {std::pair{"1", 1}, std::pair{"2", 2}}) {
        const ToolRun run = colortool({"quantize", png, count});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), lines) << run.out;
    }
}

TEST_F(ColortoolQuantize, ReadsBmpJpegAndGif) {
    const std::string bmp = WriteThreeColorImage("three.bmp", "BMP");
    EXPECT_EQ(colortool({"quantize", bmp, "3"}).out, "255 0 0\n0 0 255\n0 255 0\n");

    // A single flat color leaves no edges for JPEG to blur, so what remains is the small error of
    // color conversion and rounding that the tolerance of 4 allows.
    QImage solid(16, 16, QImage::Format_RGB32);
    solid.fill(qRgb(200, 40, 40));
    ASSERT_TRUE(solid.save(QString::fromStdString(File("solid.jpg")), "JPEG", 100));
    const ToolRun jpeg = colortool({"quantize", File("solid.jpg"), "1"});
    EXPECT_EQ(jpeg.exitCode, 0) << jpeg.err;
    int r = 0, g = 0, b = 0;
    // All three numbers must have been read before they are compared; otherwise the zeros set
    // above would be judged as a color.
    ASSERT_EQ(std::sscanf(jpeg.out.c_str(), "%d %d %d", &r, &g, &b), 3) << jpeg.out;
    // JPEG is lossy: the color comes back close, not exact.
    EXPECT_NEAR(r, 200, 4);
    EXPECT_NEAR(g, 40, 4);
    EXPECT_NEAR(b, 40, 4);

    // RedGif was built with an explicit length, so its zero bytes are part of the string and reach
    // the file.
    writeFile(File("red.gif"), RedGif);
    const ToolRun gif = colortool({"quantize", File("red.gif"), "16"});
    EXPECT_EQ(gif.exitCode, 0) << gif.err;
    EXPECT_EQ(gif.out, "255 0 0\n");
}

TEST_F(ColortoolQuantize, WritesAPaletteFile) {
    const std::string png = WriteThreeColorImage("three.png", "PNG");
    // With an output file the colors go there and standard output stays empty. The two runs differ
    // in the ending, .gpl or .pal, and that selects the format written.
    ToolRun run = colortool({"quantize", png, "8", "-o", File("three.gpl")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(readFile(File("three.gpl")), "GIMP Palette\nName: three\nColumns: 0\n#\n"
                                           "255   0   0\t#FF0000\n"
                                           "  0   0 255\t#0000FF\n"
                                           "  0 255   0\t#00FF00\n");
    run = colortool({"quantize", png, "8", "--output", File("three.pal")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readFile(File("three.pal")),
              "JASC-PAL\r\n0100\r\n256\r\n255 0 0\r\n0 0 255\r\n0 255 0\r\n");
}

TEST_F(ColortoolQuantize, ErrorsLeaveTheOutputAlone) {
    writeFile(File("text.png"), "not an image\n");
    // The output file starts as a valid palette with one color that none of the runs could
    // produce, so truncating or replacing it would show.
    writeFile(File("old.pal"), "JASC-PAL\r\n0100\r\n256\r\n1 2 3\r\n");
    // The image argument, and how the error must begin after the "colortool: " prefix. The
    // text.png message stops at the colon, since the reason that follows is left open; a folder is
    // reported just like a missing file.
    struct Case {
        std::string image;
        std::string message;
    } cases[] = {
        {File("missing.png"), "File not found: " + File("missing.png")},
        {fDir.Path().string(), "File not found: " + fDir.Path().string()},
        {File("text.png"), "Cannot read image \"" + File("text.png") + "\": "},
    };
    for (const Case& c : cases) {
        const ToolRun run = colortool({"quantize", c.image, "4", "-o", File("old.pal")});
        EXPECT_EQ(run.exitCode, 1) << c.image;
        EXPECT_TRUE(run.err.starts_with("colortool: " + c.message)) << run.err;
        EXPECT_EQ(readFile(File("old.pal")), "JASC-PAL\r\n0100\r\n256\r\n1 2 3\r\n");
    }
}

// A cut BMP was quantized from uninitialised memory (its colors changed from
// run to run) and a cut JPEG from the decoder's gray fill; libpng printed
// its own error above colortool's.
TEST_F(ColortoolQuantize, CutImagesAreRefusedInOneMessage) {
    // The factors keep red and green within a byte (39 * 6 = 234, 29 * 8 = 232), while blue wraps
    // through the mask: 39 * 29 = 1131 becomes 107. The varied pixels give the encoders real data
    // to store, so the cuts fall in different places.
    QImage image(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) & 255));
    const auto encoded = [&image](const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(image.save(&buffer, format)) << format;
        return bytes;
    };
    // GIF comes from the byte string because Qt's GIF plugin reads the format but does not write
    // it.
    const std::pair<const char*, QByteArray> files[] = {{"bmp", encoded("BMP")},
                                                        {"jpg", encoded("JPEG")},
                                                        {"png", encoded("PNG")},
                                                        {"gif", QByteArray::fromStdString(RedGif)}};
    for (const auto& [format, whole] : files) {
        const std::string cut = File(std::string("cut.") + format);
        // For the 43 bytes of the GIF these lengths are 10, 21 and 34. Taking 9 bytes off a PNG
        // cuts into its 12-byte IEND chunk, so the file must be refused even though its pixel data
        // is complete.
        for (const qsizetype length : {whole.size() / 4, whole.size() / 2, whole.size() - 9}) {
            writeFile(cut, whole.left(length).toStdString());
            const ToolRun run = colortool({"quantize", cut, "16"});
            EXPECT_EQ(run.exitCode, 1) << format << " cut to " << length;
            EXPECT_EQ(run.out, "");
            // One line: nothing from Qt or the libraries under it.
            EXPECT_TRUE(run.err.starts_with("colortool: Cannot read image \"" + cut + "\": "))
                << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
    // A BMP's two headers take 54 bytes here, so 100 bytes keep them whole and end within the
    // pixel rows. This is the one cut whose full message, reason included, is compared.
    writeFile(File("cut.bmp"), readFile(WriteThreeColorImage("three.bmp", "BMP")).substr(0, 100));
    EXPECT_EQ(colortool({"quantize", File("cut.bmp"), "4"}).err,
              "colortool: Cannot read image \"" + File("cut.bmp") + "\": the file is cut short\n");
}

// quantize on a FIFO waited for a writer for ever.
TEST_F(ColortoolQuantize, FifoIsRefusedWithoutWaiting) {
    // The name ends in .png, so only the kind of file can be the ground for refusing it.
    const std::string fifo = File("image.png");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The first run is started without waiting, because colortool() blocks until its child ends
    // and would hang along with it.
    const pid_t pid = startColortool({"quantize", fifo, "4"}, STDOUT_FILENO);
    ASSERT_GT(pid, 0);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // With WNOHANG, waitpid returns 0 while the child still runs and its pid once it has ended,
    // which also reaps it. The steady clock keeps the 30 seconds free of changes to the system
    // time.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            FAIL() << "quantize waits on a FIFO";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // This point is reached only when the first run has ended by itself, so the blocking helper
    // can now fetch the exit code and the message.
    const ToolRun run = colortool({"quantize", fifo, "4"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "colortool: Cannot read image \"" + fifo + "\": not a regular file\n");
}

TEST_F(ColortoolQuantize, UsageErrorsExitWithTwo) {
    const std::string png = WriteThreeColorImage("three.png", "PNG");
    // In order: no COUNT, the values just outside 1 to 65536, a COUNT that is no number, an option
    // without its value, and an unknown output form.
    const std::vector<std::vector<std::string>> cases{
        {"quantize", png},
        {"quantize", png, "0"},
        {"quantize", png, "65537"},
        {"quantize", png, "some"},
        {"quantize", png, "4", "-o"},
        {"quantize", png, "4", "--as", "cmyk"},
    };
    for (const auto& args : cases) {
        const ToolRun run = colortool(args);
        EXPECT_EQ(run.exitCode, 2) << args.back();
        EXPECT_NE(run.err.find("\nUsage: colortool quantize"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // Help that was asked for is a success and goes to standard output, unlike the usage text
    // after an error.
    const ToolRun help = colortool({"quantize", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* word : {"IMAGE", "COUNT", "--output", "--as"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
}

} // namespace
