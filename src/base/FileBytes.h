#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace kwibo {

// The first bytes of a file, up to a bound.
struct FileHead {
    std::string bytes;
    bool cut = false;  // the file goes on beyond `bytes`
};

// At most `limit` bytes from the start of a file, or nullopt when it cannot be
// opened or read.
std::optional<FileHead> readFileHead(const std::filesystem::path& path, std::size_t limit);

// The whole content of a file, or nullopt when it cannot be opened or read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// Writes the bytes to a new file (replacing one of that name) and flushes them
// to disk before it is closed. The file gets the given permission bits, or
// 0644 less the umask when none are given.
bool writeNewFile(const std::filesystem::path& path, std::string_view bytes, std::optional<mode_t> mode);

// Writes the bytes over an existing file in place, from its start, cuts it to
// their length and flushes it to disk. The file keeps its inode, owner and
// permission bits. Overwriting before cutting leaves the old bytes whole when
// the first write already fails.
bool overwriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kwibo
