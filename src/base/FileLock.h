#pragma once

#include <chrono>
#include <filesystem>

namespace kwibo {

// An advisory lock (flock) on a file, held while the object lives. The kernel
// releases it when the process ends in any way, so a crashed copy never
// leaves the lock behind.
class FileLock {
public:
    FileLock() = default;
    // Takes the lock on `path`, waiting at most `patience` for another holder
    // to let go. With `create` a missing file is made (empty, 0644 less the
    // umask). Holds nothing when the path is not a regular file, cannot be
    // opened, or stays locked longer than `patience`.
    FileLock(const std::filesystem::path& path, bool create, std::chrono::milliseconds patience);
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace kwibo
