// colortool quantize: the representative colors of an image file. The only
// command that uses Qt: QImageReader from QtGui reads PNG, JPEG, BMP, GIF
// and the other installed formats without an application object.
#include <colorwheel/app/colortool/Commands.h>

#include <colorwheel/app/colortool/ColorForm.h>
#include <colorwheel/app/colortool/PaletteArgument.h>

#include <colorwheel/color/Exceptions.h>
#include <colorwheel/quantizer/ColorQuantizer.h>

#include <CLI/CLI.hpp>

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstring>
#include <filesystem>
#include <memory>

namespace colortool {

namespace {

struct TQuantizeArgs {
    std::string Image;
    int Count{0};
    std::string Out;
    TColorForm Form{TColorForm::Rgb};
};

QImage readImage(const std::string& FileName) {
    std::error_code ec;
    const auto status = std::filesystem::status(FileName, ec);
    if (!std::filesystem::exists(status) || std::filesystem::is_directory(status))
        throw EIEException("File not found: " + FileName);
    QImageReader reader(QFile::decodeName(FileName.c_str()));
    QImage image = reader.read();
    if (image.isNull())
        throw EInOutError("Cannot read image \"" + FileName +
                          "\": " + reader.errorString().toStdString());
    return image;
}

// The image as 24-bit pixels, row by row, as the palette hands a bitmap to
// its quantizer: alpha is dropped, every pixel counts.
TIEArrayOfTRGB quantizeImage(const std::string& FileName, int Count) {
    const QImage image = readImage(FileName).convertToFormat(QImage::Format_BGR888);
    TColorHistogram histogram(Count);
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
