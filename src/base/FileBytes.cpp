#include "base/FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kwibo {
namespace {

bool writeAll(int fd, std::string_view bytes)
{
    for (std::size_t written = 0; written < bytes.size();) {
        const auto n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Given bits are set after the open, so that they do not pass through the
// umask; only on a regular file, never on a device the name may lead to.
bool setMode(int fd, std::optional<mode_t> mode)
{
    struct stat status {};
    if (!mode || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return true;
    return ::fchmod(fd, *mode) == 0;
}

}  // namespace

std::optional<FileHead> readFileHead(const std::filesystem::path& path, std::size_t limit)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    FileHead head;
    char block[4096];
    while (head.bytes.size() < limit) {
        const std::size_t wanted = std::min(sizeof block, limit - head.bytes.size());
        in.read(block, static_cast<std::streamsize>(wanted));
        head.bytes.append(block, static_cast<std::size_t>(in.gcount()));
        if (!in)
            break;
    }
    if (in.bad())
        return std::nullopt;
    head.cut = in && in.peek() != std::ifstream::traits_type::eof();
    return head;
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path)
{
    auto head = readFileHead(path, std::numeric_limits<std::size_t>::max());
    if (!head)
        return std::nullopt;
    return std::move(head->bytes);
}

bool writeNewFile(const std::filesystem::path& path, std::string_view bytes, std::optional<mode_t> mode)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = setMode(fd, mode) && writeAll(fd, bytes);
    ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool overwriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
    ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

}  // namespace kwibo
