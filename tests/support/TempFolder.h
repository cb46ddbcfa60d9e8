/*
 * Gives the running test a folder of its own, named after the process and the test, and reads and
 * writes whole files byte for byte.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace kwibo::fixtures {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    // Needs a running test, as current_test_info() is null outside one. A second TempFolder in the
    // same test gets the same path and empties the first.
    TempFolder()
        : path_(std::filesystem::temp_directory_path()
                / ("kwibo-" + std::to_string(::getpid()) + "-"
                   + ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-"
                   + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        std::filesystem::remove_all(path_);
        // Names of parameterised tests hold slashes, so several levels may have to be made.
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code error;
        // Entries a test has locked get their rights back first, as the contents of a closed
        // folder cannot be removed.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, error))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void writeFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string.
inline std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kwibo::fixtures
