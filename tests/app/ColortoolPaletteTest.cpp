// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// colortool's palette file commands run as a separate program: show,
// convert, sort and nearest, on files written by the tests.
#include "tests/TestFolder.h"
#include "tests/app/ColortoolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Three colors with CRLF line ends. The third line says 256 although three colors follow; the
// tests below expect exactly three back, so that count does not bind the reader.
constexpr const char* Jasc3 = "JASC-PAL\r\n0100\r\n256\r\n255 0 0\r\n0 128 255\r\n10 20 30\r\n";

// Ends every line with a newline, the last one too, to match the tool's output exactly; no lines
// give an empty string.
std::string textLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// A 768-byte ACT table: entry i is (i, 255 - i, 7).
std::string actTable() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<char>(i));
        bytes.push_back(static_cast<char>(255 - i));
        bytes.push_back(7);
    }
    return bytes;
}

// GoogleTest builds a new fixture object for each test, so each starts with an empty folder,
// removed again when the fixture is destroyed. The tests can therefore reuse file names and check
// the whole folder with Entries().
class ColortoolFiles : public ::testing::Test {
protected:
    std::string File(const std::string& name) const { return fDir.File(name); }
    std::string Write(const std::string& name, std::string_view bytes) const {
        return fDir.Write(name, bytes);
    }
    std::vector<std::string> Entries() const { return fDir.EntryNames(); }

    // Constructed while the test is already current, which TestFolder needs to read the test's
    // name.
    TestFolder fDir{"colortool"};
};

TEST_F(ColortoolFiles, ShowPrintsEachColorInTheChosenForm) {
    const std::string pal = Write("three.pal", Jasc3);
    // Without options the output equals that of rgb. The line form writes hex digits in the order
    // blue, green, red: 0 128 255 becomes $00FF8000. Pure red comes out as its name clRed. The
    // upper-case LINE checks that the value's case does not matter.
    struct Case {
        std::vector<std::string> options;
        std::string out;
    } cases[] = {
        {{}, textLines({"255 0 0", "0 128 255", "10 20 30"})},
        {{"--as", "rgb"}, textLines({"255 0 0", "0 128 255", "10 20 30"})},
        {{"--as", "html"}, textLines({"#FF0000", "#0080FF", "#0A141E"})},
        {{"--as", "LINE"}, textLines({"clRed", "$00FF8000", "$001E140A"})},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"show", pal};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ToolRun run = colortool(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(ColortoolFiles, ShowReadsEveryFormatByExtensionOrFormat) {
    const std::string act = actTable();
    // Version 1 with two entries of five words, a color space and four values. The first, in space
    // 0, gives 255 128 0 from the high bytes of its words: 0x00FF yields 0. The second, in space 8
    // with 5000, reads as 128 128 128.
    const std::string aco = bigEndianWords({1, 2, 0, 0xFF00, 0x8000, 0x00FF, 0, 8, 5000, 0, 0, 0});
    const std::string gpl = "GIMP Palette\nName: g\n1 2 3 one\n";
    // Format -1 leaves the choice to the extension, whatever its case, and other values override
    // it: format 1 reads an ACT table from a .pal file. Just the last extension counts, so
    // .act.txt is read as JASC-PAL. Format 5 succeeds with no colors. The files are written while
    // this table is initialized, before the first run.
    struct Case {
        const char* name;
        std::string file;
        std::string format;
        std::string firstLine;
        std::size_t lines;
    } cases[] = {
        {"jasc by extension", Write("a.pal", Jasc3), "-1", "255 0 0", 3},
        {"act by extension", Write("a.act", act), "-1", "0 255 7", 256},
        {"ACO upper case", Write("A.ACO", aco), "-1", "255 128 0", 2},
        {"gpl by extension", Write("a.gpl", gpl), "-1", "1 2 3", 1},
        {"GPL upper case", Write("B.GPL", gpl), "-1", "1 2 3", 1},
        {".act.txt is JASC-PAL", Write("a.act.txt", Jasc3), "-1", "255 0 0", 3},
        {"format 1 on .pal", Write("table.pal", act), "1", "0 255 7", 256},
        {"format 2 on .dat", Write("swatch.dat", aco), "2", "255 128 0", 2},
        {"format gpl on .txt", Write("gimp.txt", gpl), "gpl", "1 2 3", 1},
        {"format 0 on .gpl text", Write("jasc.gpl", Jasc3), "0", "255 0 0", 3},
        {"format 5 reads nothing", Write("five.pal", Jasc3), "5", "", 0},
    };
    for (const Case& c : cases) {
        const ToolRun run = colortool({"show", c.file, "--format", c.format});
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
        // With empty output find() returns npos and substr() gives the empty string, which is what
        // the format 5 case expects.
        EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.firstLine) << c.name;
        EXPECT_EQ(static_cast<std::size_t>(std::count(run.out.begin(), run.out.end(), '\n')),
                  c.lines)
            << c.name;
    }
    // Reads the file that the table above wrote, now without --format, and checks the second entry
    // too.
    EXPECT_EQ(colortool({"show", File("A.ACO")}).out, textLines({"255 128 0", "128 128 128"}));
}

TEST_F(ColortoolFiles, GplWithNamesCommentsAndNoColumnsLineReads) {
    // Mixes what hand-edited files hold: comments before and between the colors, one of them
    // indented, an empty line, padded and tab-separated channels, a name with spaces and a color
    // with no name.
    const std::string gpl = Write("hand.gpl", "GIMP Palette\n"
                                              "Name: Hand made\n"
                                              "# comment before the colors\n"
                                              "\n"
                                              "255 255 255\tWhite\n"
                                              "  # an indented comment\n"
                                              "  0   0 128 Deep navy blue\n"
                                              "12\t34\t56\n");
    const ToolRun run = colortool({"show", gpl, "--as", "html"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, textLines({"#FFFFFF", "#000080", "#0C2238"}));

    // The names and the palette's name travel on into a converted GIMP palette.
    ASSERT_EQ(colortool({"convert", gpl, File("copy.gpl")}).exitCode, 0);
    // The output is normalized: comments are dropped, a Columns line is added, channels are padded
    // to three places and a tab precedes the name. The unnamed color 12 34 56 gets its HTML code
    // #0C2238 as its name.
    EXPECT_EQ(readFile(File("copy.gpl")), "GIMP Palette\n"
                                          "Name: Hand made\n"
                                          "Columns: 0\n"
                                          "#\n"
                                          "255 255 255\tWhite\n"
                                          "  0   0 128\tDeep navy blue\n"
                                          " 12  34  56\t#0C2238\n");
}

TEST_F(ColortoolFiles, ReadErrorsExitWithOneAndTheSystemsMessage) {
    const std::string act = actTable();
    struct Case {
        const char* name;
        std::string file;
        std::string message;
    } cases[] = {
        {"missing", File("missing.pal"), "File not found: " + File("missing.pal")},
        {"missing gpl", File("missing.gpl"), "File not found: " + File("missing.gpl")},
        {"directory", fDir.Path().string(), "File not found: " + fDir.Path().string()},
        {"bad JASC part", Write("bad.pal", "JASC-PAL\n0100\n2\n1 2 3\n10 x 30\n"),
         "Invalid content within JASC PAL file"},
        {"short ACT", Write("short.act", act.substr(0, 767)), "Read beyond end of file"},
        {"ACO version 3", Write("v3.aco", bigEndianWords({3, 0})),
         "Unsupported ACO file version 3"},
        {"ACO cut short", Write("cut.aco", bigEndianWords({1, 2, 0, 1, 2})),
         "Read beyond end of file"},
        {"GPL without header", Write("nohead.gpl", "1 2 3\n"),
         "Invalid content within GIMP palette file (line 1)"},
        {"GPL channel above 255", Write("big.gpl", "GIMP Palette\n1 2 3\n1 256 3\n"),
         "Invalid content within GIMP palette file (line 3)"},
    };
    for (const Case& c : cases)
        for (const char* command : {"show", "sort", "nearest"}) {
            std::vector<std::string> args{command, c.file};
            // The extra arguments make the command line valid. Without them sort and nearest would
            // stop with a usage error, exit code 2, before the file is read.
            if (std::string(command) == "sort") args.insert(args.end(), {"--by", "red"});
            if (std::string(command) == "nearest") args.push_back("red");
            const ToolRun run = colortool(args);
            EXPECT_EQ(run.exitCode, 1) << command << " " << c.name;
            EXPECT_EQ(run.err, "colortool: " + c.message + "\n") << command << " " << c.name;
            // Nothing may reach standard output, even where good colors come before the bad one,
            // as in bad.pal.
            EXPECT_EQ(run.out, "") << command << " " << c.name;
        }
}

TEST_F(ColortoolFiles, ConvertJascToGplAndBackKeepsTheColors) {
    // The text is laid out just as the tool writes it, CRLF and the fixed 256 included, so that
    // the way back can be compared byte for byte.
    std::string jasc = "JASC-PAL\r\n0100\r\n256\r\n";
    // Forty different colors whose blue wraps around: i = 1 gives 6 254 37, and i = 7 gives 42 248
    // 3, since 259 % 256 is 3.
    for (int i = 0; i < 40; ++i)
        jasc += std::to_string(i * 6) + " " + std::to_string(255 - i) + " " +
                std::to_string((i * 37) % 256) + "\r\n";
    const std::string pal = Write("in.pal", jasc);

    ToolRun run = colortool({"convert", pal, File("mid.gpl")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string gpl = readFile(File("mid.gpl"));
    // JASC-PAL carries no names, so the palette is named after the input file without its
    // extension and each color after its HTML code: 6 254 37 is #06FE25.
    EXPECT_TRUE(gpl.starts_with("GIMP Palette\nName: in\nColumns: 0\n#\n  0 255   0\t#00FF00\n"
                                "  6 254  37\t#06FE25\n"))
        << gpl;

    run = colortool({"convert", File("mid.gpl"), File("out.pal")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readFile(File("out.pal")), jasc);
    EXPECT_EQ(colortool({"show", File("mid.gpl")}).out, colortool({"show", pal}).out);
    // The two conversions leave nothing but their outputs beside the input.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"in.pal", "mid.gpl", "out.pal"}));
}

TEST_F(ColortoolFiles, ConvertCarriesAcoNamesIntoAGplFile) {
    // Version 2, two RGB entries named "Fire" and "" (length 1: the zero only).
    std::string aco = bigEndianWords({2, 2, 0, 0xFF00, 0x2000, 0, 0, 0, 5, 'F', 'i', 'r', 'e', 0});
    aco += bigEndianWords({0, 0, 0xFF00, 0, 0, 0, 1, 0});
    const std::string file = Write("swatches.aco", aco);
    const ToolRun run = colortool({"convert", file, File("swatches.gpl")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The empty name counts as none, so the second color is named by its HTML code. The 32 is the
    // high byte of 0x2000.
    EXPECT_EQ(readFile(File("swatches.gpl")), "GIMP Palette\n"
                                              "Name: swatches\n"
                                              "Columns: 0\n"
                                              "#\n"
                                              "255  32   0\tFire\n"
                                              "  0 255   0\t#00FF00\n");
}

TEST_F(ColortoolFiles, AcoWhoseNamesSectionIsCutReadsTheColorsOfTheFirstSection) {
    // Version 1 with two entries, then version 2 cut inside its second name.
    std::string aco = bigEndianWords({1, 2, 0, 0xFF00, 0, 0, 0, 0, 0, 0xFF00, 0, 0});
    aco += bigEndianWords({2, 2, 0, 0xFF00, 0, 0, 0, 0, 4, 'R', 'e', 'd', 0});
    // The second name announces six words, but the file ends after two of them.
    aco += bigEndianWords({0, 0, 0xFF00, 0, 0, 0, 6, 'G', 'r'});
    const std::string file = Write("cut.aco", aco);
    const ToolRun shown = colortool({"show", file});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(shown.out, textLines({"255 0 0", "0 255 0"}));
    const ToolRun run = colortool({"convert", file, File("cut.gpl")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The names section is dropped as a whole: even Red, which was complete before the cut, is
    // replaced by the HTML code.
    EXPECT_EQ(readFile(File("cut.gpl")), "GIMP Palette\n"
                                         "Name: cut\n"
                                         "Columns: 0\n"
                                         "#\n"
                                         "255   0   0\t#FF0000\n"
                                         "  0 255   0\t#00FF00\n");
}

// ACO counts its colors in a word: more than 65,535 are refused, not cut.
TEST_F(ColortoolFiles, ConvertRefusesWhatTheOutputFormatCannotHold) {
    // One color more than the limit, as lines without a JASC header, which the reader accepts too.
    // Red counts fastest and green goes up every 256 lines: i = 257 gives 1 1 0.
    std::string jasc;
    for (int i = 0; i < 65536; ++i)
        jasc += std::to_string(i % 256) + " " + std::to_string(i / 256 % 256) + " 0\n";
    const std::string pal = Write("many.pal", jasc);
    ToolRun run = colortool({"convert", pal, File("many.aco")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "colortool: Too many colors for an ACO file: 65536 (at most 65535)\n");
    // The refusal must leave no partial output file behind.
    EXPECT_FALSE(fs::exists(File("many.aco")));
    // Truncation comes before the limit is checked, so the same input now fits with its first 256
    // colors. Here the option stands before the file names, elsewhere after them.
    run = colortool({"convert", "--truncate", pal, File("many.aco")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string shown = colortool({"show", File("many.aco")}).out;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 256);
}

TEST_F(ColortoolFiles, ConvertWritesAllColorsOrTheFirst256) {
    std::string jasc;
    for (int i = 0; i < 300; ++i)
        jasc += std::to_string(i % 256) + " 0 0\n";
    const std::string pal = Write("many.pal", jasc);
    // The line counts include the header, three lines in JASC-PAL and four in a GIMP palette: 300
    // colors give 303 and 304 lines, the first 256 give 259 and 260.
    struct Case {
        const char* out;
        bool truncate;
        std::size_t lines;
    } cases[] = {
        {"all.pal", false, 303},
        {"first.pal", true, 259},
        {"all.gpl", false, 304},
        {"first.gpl", true, 260},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"convert", pal, File(c.out)};
        if (c.truncate) args.push_back("--truncate");
        ASSERT_EQ(colortool(args).exitCode, 0) << c.out;
        const std::string text = readFile(File(c.out));
        EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), c.lines)
            << c.out;
    }
}

TEST_F(ColortoolFiles, ConvertLeavesOutAloneUnlessAllOfInWasRead) {
    // Both inputs start with good colors and fail on their last line, so a converter that wrote
    // while reading would already have touched the output.
    const std::string bad = Write("bad.pal", "JASC-PAL\n0100\n256\n1 2 3\n4 5 6\n7 eight 9\n");
    const std::string badGpl = Write("bad.gpl", "GIMP Palette\n1 2 3\n4 5\n");
    const std::string old = "JASC-PAL\r\n0100\r\n256\r\n9 9 9\r\n";
    for (const std::string& out : {std::string("old.pal"), std::string("old.gpl")}) {
        // Both outputs start with the same JASC text, even old.gpl. They are compared as bytes and
        // not parsed, so the content need not fit the extension.
        Write(out, old);
        for (const std::string& in : {bad, badGpl, File("missing.pal")}) {
            const ToolRun run = colortool({"convert", in, File(out)});
            EXPECT_EQ(run.exitCode, 1) << in << " -> " << out;
            EXPECT_EQ(readFile(File(out)), old) << in << " -> " << out;
        }
        // The same failure with an output that does not exist yet: it must not be created either,
        // which the folder listing below confirms.
        EXPECT_EQ(colortool({"convert", bad, File("new-" + out)}).exitCode, 1);
    }
    // No temporary file and no new file stays behind.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"bad.gpl", "bad.pal", "old.gpl", "old.pal"}));
}

TEST_F(ColortoolFiles, ConvertReportsAnOutputThatCannotBeWritten) {
    const std::string pal = Write("a.pal", Jasc3);
    // The parent folders are missing and are not created for the output. Just the start of the
    // message is compared, as the reason after the path comes from the system.
    const ToolRun run = colortool({"convert", pal, File("no/such/dir/out.gpl")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.starts_with("colortool: Cannot create file \"" +
                                    File("no/such/dir/out.gpl") + "\": "))
        << run.err;
}

TEST_F(ColortoolFiles, SortOrdersByEachKeyAsThePaletteDoes) {
    // Red, white, black, (0, 0, 128), (0, 200, 0).
    const std::string pal = Write("five.pal", "255 0 0\n255 255 255\n0 0 0\n0 0 128\n0 200 0\n");
    // Ties decide much of the order. By blue, three colors have 0, and the larger red plus green
    // comes first: red with 255, green with 200, black with 0. By value the colors compare as
    // numbers with blue in the highest byte: red is 255, (0, 200, 0) is 51200 and (0, 0, 128) is
    // 8388608. With --desc the list is exactly reversed, ties included.
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> order;
    } cases[] = {
        {{"--by", "none"}, {"#FF0000", "#FFFFFF", "#000000", "#000080", "#00C800"}},
        // Equal red: the larger green plus blue first, so white before red.
        {{"--by", "red"}, {"#00C800", "#000080", "#000000", "#FFFFFF", "#FF0000"}},
        {{"--by", "red", "--desc"}, {"#FF0000", "#FFFFFF", "#000000", "#000080", "#00C800"}},
        {{"--by", "blue"}, {"#FF0000", "#00C800", "#000000", "#000080", "#FFFFFF"}},
        // Equal value: the smaller saturation first, so white before red.
        {{"--by", "hsv-value"}, {"#000000", "#000080", "#00C800", "#FFFFFF", "#FF0000"}},
        {{"--by", "HSL-Luminance"}, {"#000000", "#000080", "#00C800", "#FF0000", "#FFFFFF"}},
        // Cyan orders plain colors by r + g + b.
        {{"--by", "cyan"}, {"#000000", "#000080", "#00C800", "#FF0000", "#FFFFFF"}},
        {{"--by", "value"}, {"#000000", "#FF0000", "#00C800", "#000080", "#FFFFFF"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"sort", pal, "--as", "html"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ToolRun run = colortool(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The second option is the sort key, which names the failing case.
        EXPECT_EQ(run.out, textLines(c.order)) << c.options[1];
    }
}

TEST_F(ColortoolFiles, NearestPrintsTheFirstOfTheNearestEntries) {
    // Black stands at 0 and again at 2, so the first case is a tie that the lower index must win.
    const std::string pal = Write("bwb.pal", "0 0 0\n255 255 255\n0 0 0\n250 10 10\n");
    // A color may be three numbers in one argument, a name or an HTML code, and --as shapes just
    // the color line. Pure red finds 250 10 10 at index 3, written #FA0A0A as html and, with blue
    // first, $000A0AFA as line.
    struct Case {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"10 10 10"}, "index: 0\ncolor: 0 0 0\n"},
        {{"white"}, "index: 1\ncolor: 255 255 255\n"},
        {{"#FF0000", "--as", "html"}, "index: 3\ncolor: #FA0A0A\n"},
        {{"clRed", "--as", "line"}, "index: 3\ncolor: $000A0AFA\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"nearest", pal};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ToolRun run = colortool(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.out) << c.args[0];
    }
}

TEST_F(ColortoolFiles, NearestFailsOnAnEmptyPaletteOrABadColor) {
    // A header with no colors is a valid palette to read; it is nearest that has nothing to choose
    // from. That counts as a failure of the run, exit code 1, not as a usage error.
    const std::string empty = Write("empty.pal", "JASC-PAL\n0100\n256\n");
    ToolRun run = colortool({"nearest", empty, "red"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "colortool: No colors in " + empty + "\n");
    // HTML codes need their leading #. A color that cannot be parsed also exits with 1, unlike a
    // bad option value.
    run = colortool({"nearest", Write("a.pal", Jasc3), "FF0000"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "colortool: Invalid RGB format\n");
}

TEST_F(ColortoolFiles, PaletteUsageErrorsExitWithTwo) {
    const std::string pal = Write("a.pal", Jasc3);
    // Missing arguments and option values outside the accepted set. Formats are whole numbers or
    // certain names: gpl is accepted above, but jasc and 1.5 are not. Sort keys go by name, so 7
    // is refused like purple.
    const std::vector<std::vector<std::string>> cases{
        {"show"},
        {"show", pal, "--as", "hex"},
        {"show", pal, "--format", "jasc"},
        {"show", pal, "--format", "1.5"},
        {"convert", pal},
        {"convert", pal, File("b.pal"), "--truncate=maybe"},
        {"sort", pal},
        {"sort", pal, "--by", "purple"},
        {"sort", pal, "--by", "7"},
        {"nearest", pal},
    };
    for (const auto& args : cases)
        expectUsageError(args, "colortool " + args[0]);
    // The convert cases must fail before any output is opened, so b.pal does not appear.
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.pal"});
}

TEST(ColortoolHelp, EachPaletteCommandHasHelp) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"show", {"FILE", "--format", "--as"}},
        {"convert", {"IN", "OUT", "--format", "--truncate"}},
        {"sort", {"FILE", "--by", "hsl-saturation", "--desc", "--as"}},
        {"nearest", {"FILE", "COLOR", "--as"}},
    };
    const ToolRun top = colortool({"--help"});
    for (const auto& [command, words] : cases) {
        // The two blanks before the name and the one after it find the command's entry in the
        // list, not the same word inside a sentence or a longer word.
        EXPECT_NE(top.out.find("  " + command + " "), std::string::npos) << command;
        const ToolRun run = colortool({command, "--help"});
        EXPECT_EQ(run.exitCode, 0) << command;
        for (const std::string& word : words)
            EXPECT_NE(run.out.find(word), std::string::npos) << command << " " << word;
    }
}

} // namespace
