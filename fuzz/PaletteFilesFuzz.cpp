// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// LoadPaletteFile on arbitrary bytes written to a real file, through its
// Format dispatch: the first input byte picks the format (or a file name
// whose extension picks it), the rest is the file. Each load either fills
// the palette or raises the system's own exception, and it reads the file
// exactly as the matching byte-buffer parser reads the same bytes.
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/controls/PaletteFiles.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// A file name ending decides the format when Format is iepfByExtension.
struct TChoice {
    int Format;
    const char* Extension;
};
constexpr TChoice Choices[] = {
    {iepfByExtension, ".pal"},
    {iepfByExtension, ".ACT"},
    {iepfByExtension, ".aco"},
    {iepfJascPal, ".act"},
    {iepfAct, ".pal"},
    {iepfAco, ".pal"},
    {7, ".pal"},
};

// A folder of this process, on tmpfs where there is one. It lives for one
// input only: libFuzzer ends the process without running exit handlers.
std::filesystem::path workDir() {
    const std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    return base / ("palette_files_fuzz." + std::to_string(::getpid()));
}

struct TOutcome {
    TIEArrayOfTRGB Palette;
    std::vector<std::string> Names;
    std::optional<std::string> Error;
    bool operator==(const TOutcome&) const = default;
};

template <typename Read> TOutcome outcomeOf(Read&& readInto) {
    TOutcome outcome;
    try {
        readInto(outcome.Palette, outcome.Names);
    } catch (const Exception& e) {
        outcome.Error = e.Message();
        outcome.Palette.clear();
        outcome.Names.clear();
    }
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size == 0) return 0;
    const TChoice choice = Choices[Data[0] % std::size(Choices)];
    const std::span<const std::uint8_t> bytes(Data + 1, Size - 1);
    const std::filesystem::path dir = workDir();
    std::filesystem::create_directories(dir);
    const std::string file = (dir / (std::string("input") + choice.Extension)).string();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    const TOutcome loaded =
        outcomeOf([&](TIEArrayOfTRGB& palette, std::vector<std::string>& names) {
            LoadPaletteFile(file, choice.Format, &names, palette);
        });
    const int format =
        choice.Format == iepfByExtension ? PaletteFormatOfFileName(file) : choice.Format;
    const TOutcome parsed =
        outcomeOf([&](TIEArrayOfTRGB& palette, std::vector<std::string>& names) {
            if (format == iepfJascPal) ParseJascPal(bytes, palette);
            if (format == iepfAct) ParseAct(bytes, palette);
            if (format == iepfAco) ParseAco(bytes, palette, &names);
        });
    std::filesystem::remove_all(dir);
    if (!(loaded == parsed)) {
        std::fprintf(stderr, "file reader and byte parser disagree (format %d)\n", format);
        std::abort();
    }
    return 0;
}
