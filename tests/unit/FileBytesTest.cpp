#include "base/FileBytes.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace kwibo {
namespace {

namespace fs = std::filesystem;
using fixtures::readFile;
using fixtures::TempFolder;
using fixtures::writeFile;

struct stat statusOf(const fs::path& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

TEST(FileBytes, HeadStopsAtTheBoundAndTellsWhetherMoreFollows)
{
    TempFolder folder;
    const fs::path path = folder.path() / "file";
    const struct { std::size_t size; std::size_t limit; bool cut; } cases[] = {
        {0, 10, false}, {9, 10, false}, {10, 10, false}, {11, 10, true}, {10000, 4097, true}, {10000, 0, true},
    };
    for (const auto& c : cases) {
        std::string bytes;
        for (std::size_t i = 0; i < c.size; ++i)
            bytes += static_cast<char>('a' + i % 26);
        writeFile(path, bytes);
        const auto head = readFileHead(path, c.limit);
        ASSERT_TRUE(head) << c.size;
        EXPECT_EQ(head->bytes, bytes.substr(0, c.limit)) << c.size << " of " << c.limit;
        EXPECT_EQ(head->cut, c.cut) << c.size << " of " << c.limit;
    }
    EXPECT_FALSE(readFileHead(folder.path() / "missing", 10));
}

TEST(FileBytes, NewFileGetsTheGivenBitsWhateverTheUmask)
{
    TempFolder folder;
    const fs::path path = folder.path() / "file";
    const mode_t before = ::umask(077);
    EXPECT_TRUE(writeNewFile(path, "new", 0664));
    EXPECT_EQ(statusOf(path).st_mode & 07777, 0664u);
    fs::remove(path);
    EXPECT_TRUE(writeNewFile(path, "new", std::nullopt));
    EXPECT_EQ(statusOf(path).st_mode & 07777, 0600u) << "0644 less the umask";
    ::umask(before);
    EXPECT_EQ(readFile(path), "new");
}

TEST(FileBytes, OverwriteKeepsTheFileItselfAndCutsItToTheNewLength)
{
    TempFolder folder;
    const fs::path path = folder.path() / "file";
    writeFile(path, "a long old content of the file");
    fs::permissions(path, fs::perms(0620));
    const struct stat before = statusOf(path);

    EXPECT_TRUE(overwriteFile(path, "short"));
    EXPECT_EQ(readFile(path), "short");
    EXPECT_TRUE(overwriteFile(path, "a longer one than short"));
    EXPECT_EQ(readFile(path), "a longer one than short");

    const struct stat after = statusOf(path);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_FALSE(overwriteFile(folder.path() / "missing", "x")) << "never makes a new file";
    EXPECT_FALSE(fs::exists(folder.path() / "missing"));
}

TEST(FileBytes, WritesThatFailAreReported)
{
    // Every write to /dev/full fails as on a full disk, whatever the privileges.
    EXPECT_FALSE(overwriteFile("/dev/full", "x"));
    TempFolder folder;
    fs::create_symlink("/dev/full", folder.path() / "full");
    const mode_t deviceMode = statusOf("/dev/full").st_mode;
    EXPECT_FALSE(writeNewFile(folder.path() / "full", "x", 0600));
    EXPECT_EQ(statusOf("/dev/full").st_mode, deviceMode) << "bits go on regular files only";
}

}  // namespace
}  // namespace kwibo
