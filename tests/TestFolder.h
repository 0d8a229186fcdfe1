// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// A fresh folder for the running test below the system's temporary folder,
// named after the process and the test, removed with all it holds at the end.
#include "tests/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

class TestFolder {
public:
    explicit TestFolder(std::string_view Prefix) {
        // A parameterised test's name holds a '/', which would nest one folder in another.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        fPath = std::filesystem::temp_directory_path() /
                (std::string(Prefix) + "-" + std::to_string(::getpid()) + "-" + test);
        std::filesystem::remove_all(fPath);
        std::filesystem::create_directories(fPath);
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(fPath, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return fPath; }
    /// The full name of a file in the folder.
    std::string File(const std::string& Name) const { return (fPath / Name).string(); }
    /// Writes a file of the folder from bytes; returns its full name.
    std::string Write(const std::string& Name, std::string_view Bytes) const {
        const std::string file = File(Name);
        writeFile(file, Bytes);
        return file;
    }
    /// The names of the files and folders it holds, sorted.
    std::vector<std::string> EntryNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(fPath))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    /// How many files and folders the folder holds.
    std::size_t EntryCount() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(fPath),
                                                      std::filesystem::directory_iterator()));
    }

private:
    std::filesystem::path fPath;
};
