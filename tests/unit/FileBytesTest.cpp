/*
 * Tries the byte-level file helpers and the file lock against a real file system, since what
 * matters here is what the system does with modes, links, devices and full disks. Most tests make
 * a file in a TempFolder of their own, call one helper and then look at the result by other means,
 * such as stat or a plain read. Several cases are chosen to give the same answer for root as for
 * an ordinary user. The umask and the file size limit belong to the whole process, so the tests
 * that change them put them back before they end.
 */
#include "base/FileBytes.h"
#include "base/FileLock.h"

#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>

namespace kwibo {
namespace {

namespace fs = std::filesystem;
using fixtures::FileSizeLimit;
using fixtures::readFile;
using fixtures::TempFolder;
using fixtures::writeFile;

// Follows links, so for a link it tells about the target. The status starts zeroed: when stat
// fails, the test is marked as failed and goes on with zeros instead of stray memory.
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
    // The edge is between 10 and 11 bytes with a limit of 10: a file that just fits is not cut,
    // one byte more is. With a limit of 0 the head is empty but still has to tell that more
    // follows.
    const struct { std::size_t size; std::size_t limit; bool cut; } cases[] = {
        {0, 10, false}, {9, 10, false}, {10, 10, false}, {11, 10, true}, {10000, 4097, true}, {10000, 0, true},
    };
    for (const auto& c : cases) {
        std::string bytes;
        // The letters repeat with a period of 26, so a block read twice or from a wrong offset
        // shows up in the comparison, which a file of equal bytes would hide.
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

TEST(FileBytes, TextHeadLeavesOutACharacterCutAtTheBound)
{
    TempFolder folder;
    const fs::path path = folder.path() / "file";
    // With limit 5 the third case keeps "ab" and three of the four bytes of the last character,
    // and all three have to go. The last case has the same kind of broken end, but the file ends
    // there by itself, so nothing was cut and the byte stays.
    const struct { const char* what; std::string bytes; std::size_t limit; std::string head; } cases[] = {
        {"cut inside a two-byte character", "a\xC3\xB1" "b", 2, "a"},
        {"cut after a whole character", "a\xC3\xB1" "b", 3, "a\xC3\xB1"},
        {"cut inside a four-byte character", "ab\xF0\x9F\x90\x9F", 5, "ab"},
        {"a whole file is kept as it is, also a broken end", "a\xC3", 2, "a\xC3"},
    };
    for (const auto& c : cases) {
        writeFile(path, c.bytes);
        const auto head = readTextHead(path, c.limit);
        ASSERT_TRUE(head) << c.what;
        EXPECT_EQ(head->bytes, c.head) << c.what;
        // Compared with the size of the file and not with that of the head: a head shortened to a
        // whole character still counts as cut.
        EXPECT_EQ(head->cut, c.bytes.size() > c.limit) << c.what;
    }
    EXPECT_FALSE(readTextHead(folder.path() / "missing", 10));
}

TEST(FileBytes, NewFileGetsTheGivenBitsWhateverTheUmask)
{
    TempFolder folder;
    const fs::path path = folder.path() / "file";
    // With this mask a plain creation with 0664 would give 0600, so the first check passes only if
    // the bits are set apart from the creation. The mask holds for the whole process; the checks
    // up to its return are EXPECT because a failing ASSERT would leave the test with 077 still in
    // force.
    const mode_t before = ::umask(077);
    EXPECT_TRUE(writeNewFile(path, "new", 0664));
    EXPECT_EQ(statusOf(path).st_mode & 07777, 0664u);
    // Without this the second call would meet the first file, whose 0664 bits say nothing about
    // how a new one is made.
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

    // Five bytes over thirty: without a cut to the new length the file would read "shortg old
    // content of the file". The longer text after it checks that the file can grow again.
    EXPECT_TRUE(overwriteFile(path, "short"));
    EXPECT_EQ(readFile(path), "short");
    EXPECT_TRUE(overwriteFile(path, "a longer one than short"));
    EXPECT_EQ(readFile(path), "a longer one than short");

    const struct stat after = statusOf(path);
    // The same inode shows that the bytes went into the old file and that no new one was put in
    // its place.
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
    // Taken through the real device and compared after the call. The link leads writeNewFile to
    // /dev/full, and a process run by root that set the bits 0600 there would change the device
    // for the whole machine.
    const mode_t deviceMode = statusOf("/dev/full").st_mode;
    EXPECT_FALSE(writeNewFile(folder.path() / "full", "x", 0600));
    EXPECT_EQ(statusOf("/dev/full").st_mode, deviceMode) << "bits go on regular files only";
}

TEST(FileBytes, AFileWithoutAnyWriteBitIsReadOnlyWhoeverAsks)
{
    TempFolder folder;
    const fs::path file = folder.path() / "file";
    writeFile(file, "x");
    // Root may write a file whatever its bits say, so a question to the system alone would answer
    // yes for 0444. The expected false means that the bits themselves count.
    const struct { const char* what; fs::perms mode; bool mayWrite; } cases[] = {
        {"everyone may read, the owner write", fs::perms(0644), true},
        {"only the owner", fs::perms(0600), true},
        {"no write bit", fs::perms(0444), false},
        {"no bit at all", fs::perms(0), false},
    };
    for (const auto& c : cases) {
        fs::permissions(file, c.mode);
        EXPECT_EQ(mayWrite(file), c.mayWrite) << c.what;
    }
    EXPECT_TRUE(mayWrite(folder.path()));
    EXPECT_FALSE(mayWrite(folder.path() / "missing"));
    // Compared with "." and not with true, because whether the current folder can be written
    // depends on where the tests are run.
    EXPECT_EQ(mayWrite(""), mayWrite(".")) << "an empty path is the current folder";
}

TEST(FileBytes, AFolderMayBeWrittenWhenAFileCanBeMadeInIt)
{
    // Root makes files in a folder without write bits; the test tells what
    // this process can do, whoever runs it.
    TempFolder folder;
    const fs::path locked = folder.path() / "locked";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms(0555));
    // The stream converts to true when its file could be opened, which is the plain attempt that
    // mayWrite has to agree with.
    const bool madeOne = static_cast<bool>(std::ofstream(locked / "probe"));
    EXPECT_EQ(mayWrite(locked), madeOne);
}

TEST(FileBytes, OnlyRegularFilesAreRead)
{
    TempFolder folder;
    const fs::path fifo = folder.path() / "fifo";
    // Opening a FIFO for reading normally waits until someone opens it for writing. As nobody
    // does, a reader that opens it in the plain way would hang the test here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    writeFile(folder.path() / "file", "bytes");
    // The target is relative and is looked up from the folder of the link, not from the current
    // one.
    fs::create_symlink("file", folder.path() / "link");

    EXPECT_FALSE(readFileHead(fifo, 100)) << "a FIFO nobody writes into";
    EXPECT_FALSE(readFileBytes(folder.path())) << "a folder";
    EXPECT_FALSE(readFileBytes("/dev/zero")) << "a device without an end";
    EXPECT_EQ(readFileBytes(folder.path() / "link"), "bytes") << "a link to a regular file";
    EXPECT_FALSE(fileStamp(fifo).regular);
    EXPECT_TRUE(fileStamp(folder.path() / "link").regular);
    EXPECT_EQ(fileStamp(folder.path() / "link"), fileStamp(folder.path() / "file"));
}

TEST(FileBytes, StampChangesWithTheFileButNotWithReading)
{
    TempFolder folder;
    const fs::path path = folder.path() / "picture";
    writeFile(path, "one");
    const FileStamp first = fileStamp(path);
    // Reading may move the access time of the file, so the stamp must not take that time into
    // account.
    readFileBytes(path);
    EXPECT_EQ(fileStamp(path), first);
    const fs::path replacement = folder.path() / "new";
    // Made while the first file still exists, so the two cannot share an inode number. Size and
    // bytes are equal on purpose: the stamp has to tell the files apart by something else.
    writeFile(replacement, "one");
    fs::rename(replacement, path);
    EXPECT_NE(fileStamp(path), first) << "another file of the same bytes under the same name";
    EXPECT_EQ(fileStamp(folder.path() / "missing"), FileStamp{});
}

TEST(FileBytes, EveryTemporaryFileHasANameOfItsOwn)
{
    TempFolder folder;
    const fs::path table = folder.path() / "scores1.dat";
    // Both calls name the same table, as two saves at the same moment would, and must still get
    // different files.
    const TemporaryFile first = writeTemporaryFile(table, "first", 0640);
    const TemporaryFile second = writeTemporaryFile(table, "second", std::nullopt);
    ASSERT_EQ(first.error, 0);
    ASSERT_EQ(second.error, 0);
    EXPECT_NE(first.path, second.path);
    // Lying in the folder of the table means lying on the same file system, which a rename onto
    // the table needs.
    EXPECT_EQ(first.path.parent_path(), folder.path());
    // A search for the last match that may start no later than 0 finds the text only at the front,
    // so this asks whether the name begins with that of the table.
    EXPECT_EQ(first.path.filename().string().rfind("scores1.dat", 0), 0u);
    EXPECT_EQ(readFile(first.path), "first");
    EXPECT_EQ(readFile(second.path), "second");
    EXPECT_EQ(statusOf(first.path).st_mode & 07777, 0640u);

    const TemporaryFile copy = copyToTemporaryFile(first.path, table);
    ASSERT_EQ(copy.error, 0);
    EXPECT_EQ(readFile(copy.path), "first");
    EXPECT_NE(copyToTemporaryFile(folder.path() / "missing", table).error, 0);
}

TEST(FileBytes, AWriteThatRunsOutOfRoomLeavesNoFileAndSaysSo)
{
    TempFolder folder;
    // Declared outside the block so that it outlives the limit: the checks run after the limit has
    // ended, when the process can write its own output files again.
    TemporaryFile written;
    {
        const FileSizeLimit limit(4);
        written = writeTemporaryFile(folder.path() / "table", "more than four bytes", std::nullopt);
    }

    EXPECT_TRUE(isOutOfRoom(written.error)) << written.error;
    EXPECT_TRUE(written.path.empty());
    // The first bytes did fit, so a file was begun; the failed write has to remove it as well as
    // report the error.
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(FileLock, HoldsOutEveryOtherHolderUntilItEnds)
{
    TempFolder folder;
    const fs::path lockFile = folder.path() / "scores1.dat.lock";
    // Held in an optional so that reset() can end the lock in the middle of the test, built in
    // place without moving a lock.
    std::optional<FileLock> first(std::in_place, lockFile, true, std::chrono::milliseconds(0));
    ASSERT_TRUE(first->held());
    // This rival lives in the same process, so a lock that belongs to the process as a whole would
    // let it through.
    EXPECT_FALSE(FileLock(lockFile, true, std::chrono::milliseconds(50)).held())
        << "another open of the lock file waits and gives up";
    first.reset();
    EXPECT_TRUE(FileLock(lockFile, true, std::chrono::milliseconds(0)).held());
    EXPECT_FALSE(FileLock(folder.path() / "missing", false, std::chrono::milliseconds(0)).held())
        << "nothing is made without `create`";
    EXPECT_FALSE(fs::exists(folder.path() / "missing"));
}

}  // namespace
}  // namespace kwibo
