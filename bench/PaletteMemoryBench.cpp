// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Peak memory of each palette reader on a file of about 100 MB, beside the
// memory of what it returns. Each reader runs in a child process of its
// own, which resets its peak resident set (/proc/self/clear_refs) before the
// read; the figure is that peak minus the resident set just before it.
//
//   palette_memory_bench [FOLDER]   writes its files to FOLDER (default: the
//                                   temporary folder) and removes them after
//
// It ends with a block of figures as the Google Benchmark programs do, for
// bench/run-all to gather.
#include <colorwheel/controls/PaletteAdobe.h>
#include <colorwheel/controls/PaletteFiles.h>
#include <colorwheel/controls/PaletteGpl.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t TargetBytes = 100'000'000;
// What a reader may take beyond twice what it returns: its piece of the
// file, a block of colors, a GIMP line, the allocator's rounding.
constexpr double FixedBytes = 4 << 20;

// The bytes that a vector of names holds, its strings' own buffers with them.
double namesBytes(const std::vector<std::string>& names) {
    double bytes = static_cast<double>(names.capacity() * sizeof(std::string));
    for (const std::string& name : names)
        if (name.capacity() > 15) bytes += static_cast<double>(name.capacity() + 1);
    return bytes;
}

double colorsBytes(const TIEArrayOfTRGB& colors) {
    return static_cast<double>(colors.capacity() * sizeof(TRGB));
}

long statusKiB(const char* field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    return -1;
}

struct TReader {
    const char* Name;
    std::string File;
    // Reads the file and returns the bytes of what it read.
    std::function<double(const std::string&)> Read;
    std::function<void(std::ostream&)> Write;
};

void writeJasc(std::ostream& out) {
    std::mt19937 random(1);
    out << "JASC-PAL\r\n0100\r\n256\r\n";
    for (std::uint64_t written = 0; written < TargetBytes;) {
        const std::string line = std::to_string(random() % 256) + " " +
                                 std::to_string(random() % 256) + " " +
                                 std::to_string(random() % 256) + "\r\n";
        out << line;
        written += line.size();
    }
}

// Color lines without names, ended by CR only.
void writeGimpCr(std::ostream& out) {
    std::mt19937 random(2);
    out << "GIMP Palette\rName: CR\r#\r";
    for (std::uint64_t written = 0; written < TargetBytes;) {
        const std::string line = std::to_string(random() % 256) + " " +
                                 std::to_string(random() % 256) + " " +
                                 std::to_string(random() % 256) + "\r";
        out << line;
        written += line.size();
    }
}

void writeGimpNamed(std::ostream& out) {
    std::mt19937 random(3);
    out << "GIMP Palette\nName: Named\n#\n";
    for (std::uint64_t written = 0, i = 0; written < TargetBytes; ++i) {
        const std::string line =
            std::to_string(random() % 256) + " " + std::to_string(random() % 256) + " " +
            std::to_string(random() % 256) + "\tColor number " + std::to_string(i) + "\n";
        out << line;
        written += line.size();
    }
}

void word(std::ostream& out, std::uint16_t w) {
    out.put(static_cast<char>(w >> 8));
    out.put(static_cast<char>(w & 0xFF));
}

// 65,535 entries, the most a section holds, with names long enough for the
// file to reach its size.
void writeAco(std::ostream& out) {
    constexpr std::size_t count = 65535;
    const std::size_t units = (TargetBytes / count - 40) / 2;
    for (const int version : {1, 2}) {
        word(out, static_cast<std::uint16_t>(version));
        word(out, count);
        for (std::size_t i = 0; i < count; ++i) {
            for (const std::uint16_t w : {0, 0x1200, 0x3400, 0x5600, 0})
                word(out, static_cast<std::uint16_t>(w + i));
            if (version == 1) continue;
            word(out, 0);
            word(out, static_cast<std::uint16_t>(units + 1));
            for (std::size_t k = 0; k < units; ++k)
                word(out, static_cast<std::uint16_t>('a' + (i + k) % 26));
            word(out, 0);
        }
    }
}

void writeAse(std::ostream& out) {
    constexpr std::size_t nameUnits = 24;
    constexpr std::size_t block = 2 + 2 * (nameUnits + 1) + 4 + 12 + 2;
    const std::size_t count = TargetBytes / (block + 6);
    out << "ASEF";
    word(out, 1);
    word(out, 0);
    word(out, static_cast<std::uint16_t>(count >> 16));
    word(out, static_cast<std::uint16_t>(count & 0xFFFF));
    for (std::size_t i = 0; i < count; ++i) {
        word(out, 1);
        word(out, 0);
        word(out, block);
        word(out, nameUnits + 1);
        for (std::size_t k = 0; k < nameUnits; ++k)
            word(out, static_cast<std::uint16_t>('A' + (i + k) % 26));
        word(out, 0);
        out << "RGB ";
        for (int channel = 0; channel < 3; ++channel) {
            word(out, 0x3F00);
            word(out, 0);
        }
        word(out, 0);
    }
}

// A table, then padding to the size.
void writeAct(std::ostream& out) {
    const std::string padding(1 << 20, '\0');
    for (std::uint64_t written = 0; written < TargetBytes; written += padding.size())
        out << padding;
}

} // namespace

int main(int argc, char** argv) {
    const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
    const std::string stem = (folder / ("cw-memory-" + std::to_string(::getpid()))).string();
    const std::vector<TReader> readers{
        {"JASC-PAL", stem + ".pal",
         [](const std::string& f) {
             TIEArrayOfTRGB colors;
             ReadJascPalFile(f, colors);
             return colorsBytes(colors);
         },
         writeJasc},
        {"GIMP, CR line ends, no names", stem + "-cr.gpl",
         [](const std::string& f) {
             const TGimpPalette p = ReadGimpPaletteFile(f);
             return colorsBytes(p.Colors) + namesBytes(p.ColorNames);
         },
         writeGimpCr},
        {"GIMP, named colors", stem + "-named.gpl",
         [](const std::string& f) {
             const TGimpPalette p = ReadGimpPaletteFile(f);
             return colorsBytes(p.Colors) + namesBytes(p.ColorNames);
         },
         writeGimpNamed},
        {"ACO, sections 1 + 2, long names", stem + ".aco",
         [](const std::string& f) {
             const TNamedSwatches s = ReadAcoFileWithNames(f);
             return colorsBytes(s.Colors) + namesBytes(s.Names);
         },
         writeAco},
        {"ASE, named RGB colors", stem + ".ase",
         [](const std::string& f) {
             const TNamedSwatches s = ReadAseFile(f);
             return colorsBytes(s.Colors) + namesBytes(s.Names);
         },
         writeAse},
        {"ACT, table and padding", stem + ".act",
         [](const std::string& f) {
             TIEArrayOfTRGB colors;
             ReadActFile(f, colors);
             return colorsBytes(colors);
         },
         writeAct},
    };
    std::printf("%-34s %9s %11s %11s %9s\n", "reader", "file MB", "returned MB", "peak MB",
                "ratio");
    std::vector<std::string> figures;
    int failures = 0;
    for (const TReader& reader : readers) {
        {
            std::ofstream out(reader.File, std::ios::binary);
            reader.Write(out);
        }
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return 2;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            // 5 resets the peak resident set to the current one.
            std::ofstream("/proc/self/clear_refs") << "5";
            const long before = statusKiB("VmRSS:");
            double returned = 0;
            try {
                returned = reader.Read(reader.File);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s: %s\n", reader.Name, e.what());
                ::_exit(1);
            }
            const double measured[2] = {returned, (statusKiB("VmHWM:") - before) * 1024.0};
            const ssize_t put = ::write(pipeFds[1], measured, sizeof measured);
            ::_exit(put == sizeof measured ? 0 : 1);
        }
        ::close(pipeFds[1]);
        double measured[2] = {0, 0};
        const bool got = ::read(pipeFds[0], measured, sizeof measured) == sizeof measured;
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        const double fileMB = static_cast<double>(fs::file_size(reader.File)) / 1e6;
        fs::remove(reader.File);
        if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("%-34s %9.1f  the read failed\n", reader.Name, fileMB);
            ++failures;
            continue;
        }
        const auto [returned, peak] = measured;
        std::printf("%-34s %9.1f %11.1f %11.1f %8.2fx\n", reader.Name, fileMB, returned / 1e6,
                    peak / 1e6, returned > 0 ? peak / returned : 0.0);
        const double goal = 2 * returned + FixedBytes;
        char line[160];
        std::snprintf(line, sizeof line, "  %-58s %10.3fMB   goal <= %.1fMB: %s",
                      (std::string("Peak memory reading ") + reader.Name).c_str(), peak / 1e6,
                      goal / 1e6, peak <= goal ? "met" : "NOT MET");
        figures.emplace_back(line);
    }
    std::printf("\nFigures (peak memory of one read of a file of about 100 MB; the goal is twice "
                "what the read returns and 4 MiB):\n");
    for (const std::string& line : figures)
        std::printf("%s\n", line.c_str());
    return failures == 0 ? 0 : 1;
}
