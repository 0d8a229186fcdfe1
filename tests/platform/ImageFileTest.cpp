// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// ReadImageFile within limits: an image cut at any length is refused or read
// whole, never filled in; FIFOs and devices are refused without waiting;
// files past the limit and files that grow while read are refused.
#include "GifWriter.h"
#include "tests/TestFolder.h"
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/platform/ImageFile.h>

#include <QBuffer>
#include <QFile>
#include <QLoggingCategory>
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <future>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 23 x 11 pixels of many colors: rows of odd length (BMP pads them) and
// several pieces of compressed data, in a few hundred bytes.
QImage manyColors() {
    QImage image(23, 11, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(
                x, y, qRgb((x * 37 + y * 11) & 255, (x * y * 7) & 255, (x * 5 + y * 90) & 255));
    return image;
}

// The same with eight colors, for formats that spell out each one.
QImage fewColors() {
    return manyColors().convertToFormat(QImage::Format_Indexed8,
                                        {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0),
                                         qRgb(0, 0, 255), qRgb(255, 255, 0), qRgb(0, 255, 255),
                                         qRgb(255, 0, 255), qRgb(255, 255, 255)});
}

QByteArray saved(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

void writeBytes(const std::string& name, const QByteArray& bytes) {
    QFile file(QString::fromStdString(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::string messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EIEException& e) {
        return e.Message();
    }
    return "no error";
}

struct TCutCase {
    const char* name;
    std::function<QByteArray()> bytes;
    // Bytes at the end that no pixel depends on (a checksum, a trailer):
    // cut there, the image is still whole.
    int ignorableTail;
    friend void PrintTo(const TCutCase& c, std::ostream* os) { *os << c.name; }
};

const TCutCase cutCases[] = {
    {"Bmp24", [] { return saved(manyColors(), "BMP"); }, 0},
    // The last row's padding.
    {"Bmp8", [] { return saved(manyColors().convertToFormat(QImage::Format_Indexed8), "BMP"); }, 1},
    {"Jpeg", [] { return saved(manyColors(), "JPEG"); }, 0},
    // The last chunk's checksum.
    {"Png", [] { return saved(manyColors(), "PNG"); }, 4},
    // The trailer.
    {"Gif", [] { return writeGif(manyColors().convertToFormat(QImage::Format_Indexed8)); }, 1},
    {"Xpm", [] { return saved(fewColors(), "XPM"); }, 0},
    {"Ppm", [] { return saved(manyColors(), "PPM"); }, 0},
    {"Ico", [] { return saved(manyColors(), "ICO"); }, 0},
};

class CutImage : public ::testing::TestWithParam<TCutCase> {
protected:
    // Qt's readers warn about every cut file.
    void SetUp() override {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
    }
    void TearDown() override { QLoggingCategory::setFilterRules(QString()); }
};

// Qt's BMP reader leaves the rows it did not get uninitialised, and its JPEG
// reader fills in gray: neither may come out as an image.
TEST_P(CutImage, IsRefusedAtEveryLengthOrReadWhole) {
    const TestFolder dir("image-file");
    const QByteArray whole = GetParam().bytes();
    const std::string name = dir.File("image");
    writeBytes(name, whole);
    const QImage expected = ReadImageFile(name);
    ASSERT_FALSE(expected.isNull());
    const std::string refusal = "Cannot read image \"" + name + "\": ";
    qsizetype refused = 0;
    for (qsizetype length = 0; length < whole.size(); ++length) {
        writeBytes(name, whole.left(length));
        try {
            EXPECT_EQ(ReadImageFile(name), expected) << "cut to " << length << " bytes";
        } catch (const EIEException& e) {
            ++refused;
            EXPECT_TRUE(e.Message().starts_with(refusal)) << e.Message();
        }
    }
    EXPECT_GE(refused, whole.size() - GetParam().ignorableTail);
}

INSTANTIATE_TEST_SUITE_P(Formats, CutImage, ::testing::ValuesIn(cutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImageFile, CutBmpAndJpegNameTheCut) {
    const TestFolder dir("image-file");
    for (const char* format : {"BMP", "JPEG"}) {
        const QByteArray whole = saved(manyColors(), format);
        const std::string name = dir.File(std::string("cut.") + format);
        writeBytes(name, whole.left(whole.size() * 2 / 3));
        EXPECT_EQ(messageOf([&] { ReadImageFile(name); }),
                  "Cannot read image \"" + name + "\": the file is cut short");
    }
}

TEST(ImageFile, FifoIsRefusedWithoutWaitingForAWriter) {
    const TestFolder dir("image-file");
    const std::string fifo = dir.File("image.png");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto reading =
        std::async(std::launch::async, [&] { return messageOf([&] { ReadImageFile(fifo); }); });
    if (reading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "reading a FIFO waits";
        // A writer that comes and goes lets a waiting reader see the end.
        ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
        ::close(::open(fifo.c_str(), O_RDWR));
    }
    EXPECT_EQ(reading.get(), "Cannot read image \"" + fifo + "\": not a regular file");
    EXPECT_EQ(messageOf([] { ReadImageFile("/dev/zero"); }),
              "Cannot read image \"/dev/zero\": not a regular file");
}

TEST(ImageFile, FilesPastTheLimitAndGrowingFilesAreRefused) {
    const TestFolder dir("image-file");
    // A sparse file whose first bytes are a whole image.
    const std::string large = dir.File("large.png");
    writeBytes(large, saved(manyColors(), "PNG"));
    std::filesystem::resize_file(large, MaxImageFileBytes + 1);
    EXPECT_EQ(messageOf([&] { ReadImageFile(large); }),
              "Cannot read image \"" + large +
                  "\": File too large (image files are read up to 1 GiB)");
    std::filesystem::resize_file(large, MaxImageFileBytes);
    EXPECT_EQ(ReadImageFile(large).size(), manyColors().size());

    // Files of /proc tell a size of 0 and hold more.
    EXPECT_EQ(messageOf([] { ReadImageFile("/proc/self/status"); }),
              "Cannot read image \"/proc/self/status\": it grew while being read");
}

TEST(ImageFile, MissingFilesAndFoldersAreNotFound) {
    const TestFolder dir("image-file");
    const std::string missing = dir.File("none.png");
    EXPECT_EQ(messageOf([&] { ReadImageFile(missing); }), "File not found: " + missing);
    EXPECT_EQ(messageOf([&] { ReadImageFile(dir.Path().string()); }),
              "File not found: " + dir.Path().string());
    const std::string text = dir.File("text.png");
    writeBytes(text, "not an image at all");
    EXPECT_EQ(messageOf([&] { ReadImageFile(text); }),
              "Cannot read image \"" + text + "\": Unsupported image format");
}

} // namespace
