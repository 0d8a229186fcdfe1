// colortool run as a separate program, the way a script runs it: without a
// display and without QT_QPA_PLATFORM.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct ToolRun {
    int exitCode{-1};
    std::string out;
    std::string err;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ToolRun colortool(std::vector<std::string> args) {
    const std::string dir = ::testing::TempDir();
    const std::string outPath = dir + "colortool_out_" + std::to_string(getpid());
    const std::string errPath = dir + "colortool_err_" + std::to_string(getpid());

    args.insert(args.begin(), COLORTOOL_PATH);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<char*> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view var(*e);
        if (!var.starts_with("QT_QPA_PLATFORM=") && !var.starts_with("DISPLAY=") &&
            !var.starts_with("WAYLAND_DISPLAY="))
            env.push_back(*e);
    }
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    ToolRun run;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return run;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(outPath);
    run.err = readFile(errPath);
    unlink(outPath.c_str());
    unlink(errPath.c_str());
    return run;
}

TEST(Colortool, SchemeRedJsonIsTheWorkedExample) {
    const ToolRun run = colortool({"scheme", "red", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["base"], "#FF0000");
    EXPECT_EQ(json["hsv"], nlohmann::json({0, 99, 99}));

    const std::vector<std::string> wheel{"#FF0000", "#FF8100", "#FFFF00", "#81FF00",
                                         "#00FF00", "#00FF81", "#00FFFF", "#0081FF",
                                         "#0000FF", "#8100FF", "#FF00FF", "#FF0081"};
    const std::vector<std::string> roles{"Original Color",         "Analogous Color 1",
                                         "Less Analogous Color 1", "Tetradic Color 1",
                                         "Triadic Color 1",        "Split Complementary Color 1",
                                         "Complementary Color",    "Split Complementary Color 2",
                                         "Triadic Color 2",        "Tetradic Color 2",
                                         "Less Analogous Color 2", "Analogous Color 2"};
    ASSERT_EQ(json["wheel"].size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(json["wheel"][i]["index"], i);
        EXPECT_EQ(json["wheel"][i]["role"], roles[i]);
        EXPECT_EQ(json["wheel"][i]["color"], wheel[i]);
    }

    const std::vector<std::pair<std::string, std::string>> harmonies{
        {"Complementary Color:", "#00FFFF"},
        {"Analogous Color 1:", "#FF8100"},
        {"Analogous Color 2:", "#FF0081"},
        {"Split Complementary 1 Color:", "#00FF81"},
        {"Split Complementary 2 Color:", "#0081FF"},
        {"Triadic Color 1:", "#00FF00"},
        {"Triadic Color 2:", "#0000FF"},
        {"Tetradic Color 1:", "#81FF00"},
        {"Tetradic Color 2:", "#8100FF"}};
    ASSERT_EQ(json["harmonies"].size(), 9u);
    for (std::size_t n = 0; n < 9; ++n) {
        EXPECT_EQ(json["harmonies"][n]["name"], harmonies[n].first);
        EXPECT_EQ(json["harmonies"][n]["color"], harmonies[n].second);
    }
    EXPECT_EQ(json["shades"], nlohmann::json({"#FFE3E3", "#FFC6C6", "#FFAAAA", "#FF8E8E", "#FF7171",
                                              "#FF5555", "#FF3939", "#FF1C1C", "#FF0000"}));
    EXPECT_EQ(json["selectedShade"], 8);
}

TEST(Colortool, SchemeCombinationByNameOrIndexBlanksOtherCells) {
    for (const char* combination : {"4", "triadic colors", "TRIADIC COLORS"}) {
        const ToolRun run =
            colortool({"scheme", "#FF0000", "--combination", combination, "--json"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto json = nlohmann::json::parse(run.out);
        for (std::size_t i = 0; i < 12; ++i) {
            if (i == 0 || i == 4 || i == 8)
                EXPECT_TRUE(json["wheel"][i]["color"].is_string()) << i;
            else
                EXPECT_TRUE(json["wheel"][i]["color"].is_null()) << i;
        }
    }
}

TEST(Colortool, SchemeTextShowsHuesAndTheSelectedShade) {
    const ToolRun run = colortool({"scheme", "0x3C14DC", "-c", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("hsv: 349 89 85\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("   0  Original Color               349  #DB173B\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("   1  Analogous Color 1             19  -\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("  7  #DB1A3E  selected\n"), std::string::npos) << run.out;
}

TEST(Colortool, InfoShowsEveryForm) {
    const ToolRun run = colortool({"info", "255 129 0", "--hint",
                                   "%HTML% (R: %RGB_R%, G: %RGB_G%, B: %RGB_B%) %HSV_H% %INDEX%"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "value: 000081FF\n"
                       "name: $000081FF\n"
                       "html: #FF8100\n"
                       "rgb: 255 129 0\n"
                       "hsl: 21 255 128\n"
                       "hsv: 30 99 99\n"
                       "cmyk: 0 0 129 255\n"
                       "hint: #FF8100 (R: 255, G: 129, B: 0) 30 0\n");
}

TEST(Colortool, InfoOfASystemColorReadsRawBytesAndResolves) {
    const ToolRun run = colortool({"info", "-16777201"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("value: FF00000F\nname: clBtnFace\nhtml: #0F0000\nresolved: #"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("rgb: 15 0 0\n"), std::string::npos);
    EXPECT_NE(run.out.find("cmyk: 255 0 0 15\n"), std::string::npos);
}

TEST(Colortool, ColorArgumentForms) {
    for (const char* text :
         {"clRed", "red", "RED", "#FF0000", "#F00", "255 0 0", "$000000FF", "255"}) {
        const ToolRun run = colortool({"info", text});
        ASSERT_EQ(run.exitCode, 0) << text << ": " << run.err;
        EXPECT_TRUE(run.out.starts_with("value: 000000FF\nname: clRed\nhtml: #FF0000\n"))
            << text << ": " << run.out;
    }
}

TEST(Colortool, BadColorFailsWithTheSystemsMessage) {
    for (const char* text : {"FF0000", "255  0 0", "nocolor", ""}) {
        for (const char* command : {"scheme", "info"}) {
            const ToolRun run = colortool({command, text});
            EXPECT_EQ(run.exitCode, 1) << command << " " << text;
            EXPECT_EQ(run.err, "colortool: Invalid RGB format\n");
            EXPECT_EQ(run.out, "");
        }
    }
}

TEST(Colortool, UsageErrorsExitWithTwo) {
    const std::vector<std::vector<std::string>> cases{
        {},
        {"paint"},
        {"scheme"},
        {"scheme", "red", "--combination", "7"},
        {"scheme", "red", "--combination", "Mostly Colors"},
        {"info", "red", "--bogus"},
        {"scheme", "red", "extra"}};
    for (const auto& args : cases) {
        const ToolRun run = colortool(args);
        std::string shown;
        for (const auto& a : args)
            shown += a + " ";
        EXPECT_EQ(run.exitCode, 2) << shown;
        EXPECT_TRUE(run.err.starts_with("colortool: ")) << shown << run.err;
        EXPECT_NE(run.err.find("\nUsage: colortool"), std::string::npos) << shown << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(Colortool, HelpForTheProgramAndEachCommand) {
    const ToolRun top = colortool({"--help"});
    EXPECT_EQ(top.exitCode, 0);
    EXPECT_NE(top.out.find("scheme"), std::string::npos);
    EXPECT_NE(top.out.find("info"), std::string::npos);
    const ToolRun scheme = colortool({"scheme", "--help"});
    EXPECT_EQ(scheme.exitCode, 0);
    EXPECT_NE(scheme.out.find("--combination"), std::string::npos);
    EXPECT_NE(scheme.out.find("--json"), std::string::npos);
    const ToolRun version = colortool({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.starts_with("colortool ")) << version.out;
    const ToolRun info = colortool({"info", "--help"});
    EXPECT_EQ(info.exitCode, 0);
    EXPECT_NE(info.out.find("--hint"), std::string::npos);
}

} // namespace
