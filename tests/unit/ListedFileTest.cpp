/*
 * Checks the SHA-256 functions and the lookup built around such hashes: a file counts as listed
 * when a line of the list pairs its name with the hash of its present content. The hash of a text
 * in memory is held against fixed values first; the later tests then use sha256Hex() to work out
 * what they expect of files.
 */
#include "base/ListedFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace kwibo {
namespace {

namespace fs = std::filesystem;
using fixtures::TempFolder;
using fixtures::writeFile;

// The messages end at different points of a 64-byte block, where padding can go wrong. After 56
// bytes, the marker byte and the 8-byte length would make 65, so a second block follows; a million
// bytes fill exactly 15625 blocks, and the padding gets one of its own.
TEST(ListedFile, Sha256OfTheStandardMessages)
{
    const struct {
        const char* what;
        std::string message;
        const char* hash;
    } cases[] = {
        {"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"one block", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"56 bytes: the length needs a second block", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"two whole blocks of text",
         "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrst"
         "nopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {"a million bytes", std::string(1'000'000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sha256Hex(c.message), c.hash) << c.what;
}

TEST(ListedFile, FileHashIsReadInBlocksAndEmptyForWhatIsNoRegularFile)
{
    TempFolder folder;
    writeFile(folder.path() / "big", std::string(1'000'000, 'a'));
    EXPECT_EQ(fileSha256(folder.path() / "big"), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    writeFile(folder.path() / "empty", "");
    // An empty file has a real hash, so an empty result is left to mean that nothing could be
    // hashed.
    EXPECT_EQ(fileSha256(folder.path() / "empty"), sha256Hex(""));
    EXPECT_EQ(fileSha256(folder.path() / "missing"), "");
    EXPECT_EQ(fileSha256(folder.path()), "");
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(fileSha256(folder.path() / "fifo"), "") << "a FIFO is refused without blocking";
}

TEST(ListedFile, AFileCountsAsListedOnlyWithTheHashOfItsContentNow)
{
    TempFolder folder;
    const fs::path tune = folder.path() / "tune.mid";
    const fs::path list = folder.path() / "list.txt";
    const std::string hash = sha256Hex("the tools' tune");
    std::string upper = hash;
    // The cast to unsigned char is needed because toupper() is undefined for negative values other
    // than EOF.
    for (char& digit : upper)
        digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
    const struct {
        const char* what;
        std::string content;  // of the file
        std::string list;     // null-free text; "-" for no list at all
        bool listed;
    } cases[] = {
        {"listed as it is", "the tools' tune", "0000  other.mid\n" + hash + "  tune.mid\n", true},
        {"lines ending in CR LF", "the tools' tune", hash + "  tune.mid\r\n", true},
        {"hash in capitals", "the tools' tune", upper + "  tune.mid\n", true},
        {"last line without an end", "the tools' tune", hash + "  tune.mid", true},
        {"replaced by other content", "a parent's own tune", hash + "  tune.mid\n", false},
        {"not named in the list", "the tools' tune", hash + "  other.mid\n", false},
        {"named only in a comment", "the tools' tune", "# " + hash + "  tune.mid\n", false},
        {"a line of three fields", "the tools' tune", hash + "  tune.mid extra\n", false},
        {"no list", "the tools' tune", "-", false},
    };
    for (const auto& c : cases) {
        writeFile(tune, c.content);
        // Removed each time so that the case without a list does not find the one before it.
        fs::remove(list);
        if (c.list != "-")
            writeFile(list, c.list);
        EXPECT_EQ(listedWithItsHash(list, tune), c.listed) << c.what;
    }
    fs::remove(tune);
    // The list entry is a valid one, so only the missing file can make the answer false.
    writeFile(list, hash + "  tune.mid\n");
    EXPECT_FALSE(listedWithItsHash(list, tune)) << "a missing file";
}

}  // namespace
}  // namespace kwibo
