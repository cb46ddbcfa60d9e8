/*
 * Reads, writes, copies and cleans up files through POSIX descriptors, and reports why something
 * failed through errno or a returned error number. Reading starts at openRegularFile, which turns
 * away whatever is not a regular file, and bounded reads then go through readUpTo. New files,
 * under the caller's name or a random temporary one, are made by fillNewFile, which flushes them
 * before it reports success and unlinks them after a failure. The names that randomEnding builds
 * are the ones isTemporaryNameOf recognises for the later clean-up, so the two must change
 * together.
 */
#include "base/FileBytes.h"

#include "base/TextEncoding.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kwibo {
namespace {

bool writeAll(int fd, std::string_view bytes)
{
    // One write may take fewer bytes than it was offered, so each round goes on from what has been
    // written so far. Empty input makes no call and succeeds.
    for (std::size_t written = 0; written < bytes.size();) {
        const auto n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        // A write that takes nothing sets no errno. Without this branch the loop could spin for
        // ever, and the callers that read errno after a failure would find an old value.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads up to `limit` bytes; nullopt on a read error.
std::optional<FileHead> readUpTo(int fd, std::size_t limit)
{
    FileHead head;
    char block[65536];
    for (;;) {
        // At the limit one more byte tells whether the file goes on.
        const std::size_t room = limit - head.bytes.size();
        const auto n = ::read(fd, block, room == 0 ? 1 : std::min(sizeof block, room));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return head;
        // With a limit of 10, a file of 10 bytes ends at the extra read and is not cut; a file of
        // 11 bytes arrives here, and its eleventh byte is dropped.
        if (room == 0) {
            head.cut = true;
            return head;
        }
        head.bytes.append(block, static_cast<std::size_t>(n));
    }
}

// Given bits are set after the open, so that they do not pass through the umask.
bool setMode(int fd, std::optional<mode_t> mode)
{
    return !mode || ::fchmod(fd, *mode) == 0;
}

// Makes the file `path`, which must not exist yet, fills it by `fill(fd)`,
// sets the permission bits and flushes it to disk. Returns 0, or the errno
// of the failure; a file that was made is then removed.
template <typename Fill>
int fillNewFile(const std::filesystem::path& path, std::optional<mode_t> mode, Fill fill)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    // The steps stop at the first failure and errno is read at once, so `fill` must leave errno
    // set when it returns false.
    int error = setMode(fd, mode) && fill(fd) ? 0 : errno;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    // The descriptor is closed whatever happened before, but an earlier error is the one that is
    // reported.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // A file that was there before made the exclusive open fail above, so it never gets as far as
    // this removal.
    if (error != 0)
        ::unlink(path.c_str());
    return error;
}

// A temporary file is named after its neighbour, then kTemporaryMark and
// kRandomLength of kRandomCharacters.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kRandomLength = 8;
// Eight picks from these 36 characters give about 2.8 million million endings, so a clash is rare.
constexpr std::string_view kRandomCharacters = "0123456789abcdefghijklmnopqrstuvwxyz";

std::string randomEnding()
{
    std::random_device source;
    // Both ends of the distribution are included, hence the size less one.
    std::uniform_int_distribution<std::size_t> pick(0, kRandomCharacters.size() - 1);
    std::string ending(kTemporaryMark);
    for (std::size_t i = 0; i < kRandomLength; ++i)
        ending += kRandomCharacters[pick(source)];
    return ending;
}

// For the neighbour scores1.dat, the name scores1.dat.tmp-0a1b2c3d matches; an ending of seven or
// nine characters, or one with a capital letter, does not.
bool isTemporaryNameOf(std::string_view name, std::string_view neighbourName)
{
    if (!name.starts_with(neighbourName))
        return false;
    name.remove_prefix(neighbourName.size());
    if (!name.starts_with(kTemporaryMark) || name.size() != kTemporaryMark.size() + kRandomLength)
        return false;
    name.remove_prefix(kTemporaryMark.size());
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return kRandomCharacters.find(c) != std::string_view::npos; });
}

// A file of a fresh name beside `neighbour`, filled by `fill`.
template <typename Fill>
TemporaryFile makeTemporaryFile(const std::filesystem::path& neighbour, std::optional<mode_t> mode, Fill fill)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path path = neighbour;
        // This appends to the file name itself. Joining with /= would look for a folder named
        // after the neighbour.
        path += randomEnding();
        const int error = fillNewFile(path, mode, fill);
        if (error == 0)
            return {path, 0};
        // Only a name already taken is worth another try; any other error is handed back at once.
        if (error != EEXIST)
            return {{}, error};
    }
    return {{}, EEXIST};
}

}  // namespace

int openRegularFile(const std::filesystem::path& path, int flags)
{
    // Non-blocking, so that opening a FIFO returns at once; it is refused below.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    struct stat status {};
    // The test is made on the open descriptor, not on the path, so the file that was tested is the
    // one that gets used.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        // Set after the close, which may change errno itself. A failed fstat is reported as EINVAL
        // too.
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

FileStamp fileStamp(const std::filesystem::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005. The LL factor keeps
    // the product in 64 bits.
    return {true, status.st_dev, status.st_ino, status.st_size,
            status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

std::optional<FileHead> readFileHead(const std::filesystem::path& path, std::size_t limit)
{
    const int fd = openRegularFile(path, O_RDONLY);
    if (fd < 0)
        return std::nullopt;
    auto head = readUpTo(fd, limit);
    ::close(fd);
    return head;
}

std::optional<FileHead> readTextHead(const std::filesystem::path& path, std::size_t limit)
{
    auto head = readFileHead(path, limit);
    // Only a head that was cut is trimmed; a file that itself ends in a broken character keeps
    // those bytes.
    if (head && head->cut)
        head->bytes.resize(withoutCutCharacter(head->bytes).size());
    return head;
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path)
{
    // In practice no bound at all, which is why `cut` is not looked at here.
    auto head = readFileHead(path, std::numeric_limits<std::size_t>::max() - 1);
    if (!head)
        return std::nullopt;
    return std::move(head->bytes);
}

bool writeNewFile(const std::filesystem::path& path, std::string_view bytes, std::optional<mode_t> mode)
{
    const int error = fillNewFile(path, mode, [bytes](int fd) { return writeAll(fd, bytes); });
    // Set last, because the close and unlink in fillNewFile may have changed errno since the
    // failure. On success it becomes 0.
    errno = error;
    return error == 0;
}

TemporaryFile writeTemporaryFile(const std::filesystem::path& neighbour, std::string_view bytes,
                                 std::optional<mode_t> mode)
{
    return makeTemporaryFile(neighbour, mode, [bytes](int fd) { return writeAll(fd, bytes); });
}

TemporaryFile copyToTemporaryFile(const std::filesystem::path& source, const std::filesystem::path& neighbour)
{
    const int in = openRegularFile(source, O_RDONLY);
    if (in < 0)
        return {{}, errno};
    // A retry after a name clash still copies from the start, since the clash shows at the open,
    // before `in` has been read. With no mode given, the copy gets the default bits and not those
    // of the source.
    const TemporaryFile copy = makeTemporaryFile(neighbour, std::nullopt, [in](int out) {
        char block[65536];
        for (;;) {
            const auto n = ::read(in, block, sizeof block);
            if (n < 0 && errno == EINTR)
                continue;
            // Zero is the end of the source and means success; a negative count returns false with
            // the errno of the read still in place.
            if (n <= 0)
                return n == 0;
            if (!writeAll(out, std::string_view(block, static_cast<std::size_t>(n))))
                return false;
        }
    });
    ::close(in);
    return copy;
}

void removeStaleTemporaryFiles(const std::filesystem::path& neighbour, std::chrono::seconds age)
{
    const std::string neighbourName = neighbour.filename().string();
    // A bare file name has no parent path, and its neighbours are then in the current folder.
    const std::filesystem::path folder = neighbour.has_parent_path() ? neighbour.parent_path() : ".";
    std::error_code error;
    // With the error code passed in, a folder that is missing or cannot be read ends the loop
    // quietly instead of throwing.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        struct stat status {};
        // lstat does not follow links, so a symbolic link with a matching name is not a regular
        // file and stays. With an age of 60 seconds, a file written 59 seconds ago stays and one
        // written 60 seconds ago goes.
        if (isTemporaryNameOf(path.filename().string(), neighbourName) && ::lstat(path.c_str(), &status) == 0
            && S_ISREG(status.st_mode) && ::time(nullptr) - status.st_mtime >= age.count())
            ::unlink(path.c_str());
    }
}

bool overwriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    const int fd = openRegularFile(path, O_WRONLY);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
    ok = ok && ::fsync(fd) == 0;
    // The close stands first so that it also runs when `ok` is already false.
    return ::close(fd) == 0 && ok;
}

bool isOutOfRoom(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

bool mayWrite(const std::filesystem::path& path)
{
    // stat and access fail on an empty string, so the current folder is named explicitly.
    const char* name = path.empty() ? "." : path.c_str();
    struct stat status {};
    if (::stat(name, &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 0222) == 0)
        return false;
    return ::access(name, W_OK) == 0;
}

}  // namespace kwibo
