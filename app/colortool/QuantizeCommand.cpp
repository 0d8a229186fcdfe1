// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// colortool quantize: the representative colors of an image file. The only
// command that uses Qt: Qt's image readers from QtGui read PNG, JPEG, BMP,
// GIF and the other installed formats without an application object.
#include <colorwheel/app/colortool/Commands.h>

#include <colorwheel/app/colortool/ColorForm.h>
#include <colorwheel/app/colortool/PaletteArgument.h>

#include <colorwheel/platform/ImageFile.h>
#include <colorwheel/quantizer/ColorQuantizer.h>

#include <CLI/CLI.hpp>

#include <QImage>
#include <QtGlobal>

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace colortool {

namespace {

struct TQuantizeArgs {
    std::string Image;
    int Count{0};
    std::string Out;
    TColorForm Form{TColorForm::Rgb};
};

// Qt's image readers warn on standard error, and libpng, under Qt's PNG
// reader, prints its errors there itself. colortool says why an image
// cannot be read in one message of its own, so their words go nowhere
// while an image is read.
class TQuietImageReaders {
public:
    TQuietImageReaders()
        : fSavedHandler(
              qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})),
          fSavedError(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (fSavedError >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~TQuietImageReaders() {
        if (fSavedError >= 0) {
            ::dup2(fSavedError, STDERR_FILENO);
            ::close(fSavedError);
        }
        qInstallMessageHandler(fSavedHandler);
    }
    TQuietImageReaders(const TQuietImageReaders&) = delete;
    TQuietImageReaders& operator=(const TQuietImageReaders&) = delete;

private:
    QtMessageHandler fSavedHandler;
    int fSavedError;
};

QImage readImage(const std::string& fileName) {
    const TQuietImageReaders quiet;
    return ReadImageFile(fileName);
}

// The image as 24-bit pixels, row by row, as the palette hands a bitmap to
// its quantizer: alpha is dropped, every pixel counts.
TIEArrayOfTRGB quantizeImage(const std::string& fileName, int count) {
    const QImage image = readImage(fileName).convertToFormat(QImage::Format_BGR888);
    TColorHistogram histogram(count);
    histogram.SetSampleStep(SampleStepFor(static_cast<std::uint64_t>(image.width()) *
                                          static_cast<std::uint64_t>(image.height())));
    // Format_BGR888 stores each pixel as the bytes b, g, r of a TRGB.
    std::vector<TRGB> row(static_cast<std::size_t>(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(row.data(), image.constScanLine(y), row.size() * sizeof(TRGB));
        histogram.Add(row);
    }
    return histogram.Quantize();
}

} // namespace

void AddQuantizeCommand(CLI::App& App, std::ostream& Out) {
    auto args = std::make_shared<TQuantizeArgs>();
    CLI::App* command = App.add_subcommand(
        "quantize", "Print at most COUNT representative colors of an image file (PNG, JPEG, BMP, "
                    "GIF, ...), the most used first, or write them as a palette file.");
    command->add_option("IMAGE", args->Image, "The image file")->required();
    command->add_option("COUNT", args->Count, "The most colors wanted, 1..65536")
        ->required()
        ->check(CLI::Range(1, MaxQuantizedColors));
    command->add_option("-o,--output", args->Out,
                        "Write the colors to this palette file instead: a GIMP palette when "
                        "it ends in .gpl, else JASC-PAL");
    AddColorFormOption(*command, args->Form);
    command->callback([args, &Out] {
        TPaletteContents palette;
        palette.Colors = quantizeImage(args->Image, args->Count);
        if (args->Out.empty()) {
            PrintColors(palette.Colors, args->Form, Out);
            return;
        }
        palette.Name = std::filesystem::path(args->Image).stem().string();
        SavePaletteArgument(args->Out, palette, false);
    });
}

} // namespace colortool
