#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace kwibo {

// Opens a file only when it is a regular file, its symbolic links followed;
// a FIFO, device or folder is refused without blocking. `flags` are open(2)
// flags (O_RDONLY, O_WRONLY, O_CREAT); a created file gets 0644 less the
// umask. Returns the descriptor (close-on-exec, blocking), or -1.
int openRegularFile(const std::filesystem::path& path, int flags);

// What tells one version of a file from another without reading it: the
// file it is (device and inode), its size and its modification time, its
// symbolic links followed. A missing file and one that is not a regular
// file have the stamp of nothing.
struct FileStamp {
    bool regular = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStamp(const std::filesystem::path& path);

// The first bytes of a file, up to a bound.
struct FileHead {
    std::string bytes;
    bool cut = false;  // the file goes on beyond `bytes`
};

// At most `limit` bytes from the start of a regular file, or nullopt when it
// is not one or cannot be opened or read.
std::optional<FileHead> readFileHead(const std::filesystem::path& path, std::size_t limit);

// readFileHead for a text file: when the file goes on past the bound, a
// UTF-8 character cut there is left out, so the bytes still read as UTF-8.
std::optional<FileHead> readTextHead(const std::filesystem::path& path, std::size_t limit);

// The whole content of a regular file, or nullopt when it is not one or
// cannot be opened or read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// Writes the bytes to a file of that name that does not exist yet (no link
// is followed) and flushes them to disk before it is closed. The file gets
// the given permission bits, or 0644 less the umask when none are given.
// On failure errno tells why, and a file that was made is removed again.
bool writeNewFile(const std::filesystem::path& path, std::string_view bytes, std::optional<mode_t> mode);

// A new file beside `neighbour`, named after it with a random ending of its
// own, so that any number of writers never share one. `error` is 0 on
// success, else the errno of the failure, and no file is left.
struct TemporaryFile {
    std::filesystem::path path;
    int error = 0;
};
// ... holding `bytes`, flushed to disk, with the given permission bits.
TemporaryFile writeTemporaryFile(const std::filesystem::path& neighbour, std::string_view bytes,
                                 std::optional<mode_t> mode);
// ... holding a copy of the regular file `source`, flushed to disk.
TemporaryFile copyToTemporaryFile(const std::filesystem::path& source, const std::filesystem::path& neighbour);

// Removes the temporary files beside `neighbour` whose writer was stopped
// before it could rename them (killed, or the machine went down): regular
// files of exactly the names given above, last written at least `age` ago.
// A younger one may still be in the hands of its writer and stays.
void removeStaleTemporaryFiles(const std::filesystem::path& neighbour, std::chrono::seconds age);

// Writes the bytes over an existing regular file in place, from its start,
// cuts it to their length and flushes it to disk. The file keeps its inode,
// owner and permission bits. Overwriting before cutting leaves the old bytes
// whole when the first write already fails.
bool overwriteFile(const std::filesystem::path& path, std::string_view bytes);

// Whether an errno says that the disk or the user's share of it is full.
bool isOutOfRoom(int error);

// Whether this process may write into a folder or over a file (an empty path
// stands for the current folder). A regular file without any write bit is
// read-only by intent, also for a user whose privileges would let it be
// written (root).
bool mayWrite(const std::filesystem::path& path);

}  // namespace kwibo
