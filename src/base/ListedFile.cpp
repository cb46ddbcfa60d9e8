/*
 * Computes SHA-256 digests of bytes in memory and of files, and checks a file against a text list
 * of digests. Sha256 gathers input in a 64-byte block, mixes each full block into its eight state
 * words, and pads the rest when the digest is asked for. sha256Hex feeds it in one piece and
 * fileSha256 block by block, with the same result for the same bytes. listedWithItsHash reads the
 * list first and hashes the file only once a line names it.
 */
#include "base/ListedFile.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "base/FileBytes.h"

namespace kwibo {
namespace {

// A longer list is read only this far, so a name that stands beyond it is not found.
constexpr std::size_t kMaxListBytes = 64 * 1024;

// Fixed by the SHA-256 standard, one for each round; a single changed digit would give digests
// that no other tool agrees with.
constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr std::uint32_t rotateRight(std::uint32_t value, int bits)
{
    // Holds for 1 to 31 bits; with 0 the left shift would be by 32, which is undefined for a
    // 32-bit value.
    return (value >> bits) | (value << (32 - bits));
}

// SHA-256 fed in pieces of any length.
class Sha256 {
public:
    // A full block is compressed at once, so on return there is always room for at least one more
    // byte, which hex() relies on.
    void add(std::string_view bytes)
    {
        length_ += bytes.size();
        for (const char byte : bytes) {
            block_[filled_++] = static_cast<unsigned char>(byte);
            if (filled_ == block_.size())
                compress();
        }
    }

    // Ends the message: the padding goes into the state, so call it once and add nothing
    // afterwards.
    std::string hex()
    {
        const std::uint64_t bits = length_ * 8;
        block_[filled_++] = 0x80;
        // The last eight bytes of the final block hold the length. A message of 55 bytes fills 56
        // with its 0x80 mark and still fits; one of 56 bytes fills 57 and needs a further block.
        if (filled_ > 56) {
            while (filled_ < 64)
                block_[filled_++] = 0;
            compress();
        }
        while (filled_ < 56)
            block_[filled_++] = 0;
        // The highest byte goes first: a message of 3 bytes has 24 bits, so seven zeros and then
        // 24 are written.
        for (int i = 7; i >= 0; --i)
            block_[filled_++] = static_cast<unsigned char>(bits >> (8 * i));
        compress();
        std::string text;
        constexpr char kDigits[] = "0123456789abcdef";
        // Each word gives eight digits, leading zeros included, so the text is always 64
        // characters long.
        for (const std::uint32_t word : state_)
            for (int shift = 28; shift >= 0; shift -= 4)
                text += kDigits[(word >> shift) & 0xF];
        return text;
    }

private:
    void compress()
    {
        std::array<std::uint32_t, 64> w{};
        // Bytes are joined highest first whatever the machine's own order, and widened before the
        // shift so that a large byte cannot overflow a signed int.
        for (std::size_t i = 0; i < 16; ++i)
            w[i] = std::uint32_t{block_[4 * i]} << 24 | std::uint32_t{block_[4 * i + 1]} << 16
                   | std::uint32_t{block_[4 * i + 2]} << 8 | std::uint32_t{block_[4 * i + 3]};
        for (std::size_t i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotateRight(w[i - 15], 7) ^ rotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotateRight(w[i - 2], 17) ^ rotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        // This copies the state, so state_ keeps its old words until the results are added to them
        // after the rounds.
        auto [a, b, c, d, e, f, g, h] = state_;
        for (std::size_t i = 0; i < 64; ++i) {
            const std::uint32_t t1 = h + (rotateRight(e, 6) ^ rotateRight(e, 11) ^ rotateRight(e, 25))
                                     + ((e & f) ^ (~e & g)) + kRoundConstants[i] + w[i];
            const std::uint32_t t2 =
                (rotateRight(a, 2) ^ rotateRight(a, 13) ^ rotateRight(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            // The order matters: each word takes its neighbour's old value before that neighbour
            // is overwritten, and `e` needs `d` from before the shift.
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        const std::array<std::uint32_t, 8> added = {a, b, c, d, e, f, g, h};
        for (std::size_t i = 0; i < 8; ++i)
            state_[i] += added[i];
        filled_ = 0;
    }

    std::array<std::uint32_t, 8> state_ = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                           0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<unsigned char, 64> block_{};
    std::size_t filled_ = 0;
    std::uint64_t length_ = 0;
};

}  // namespace

std::string sha256Hex(std::string_view bytes)
{
    Sha256 hash;
    hash.add(bytes);
    return hash.hex();
}

std::string fileSha256(const std::filesystem::path& path)
{
    const int fd = openRegularFile(path, O_RDONLY);
    if (fd < 0)
        return {};
    Sha256 hash;
    char block[65536];
    for (;;) {
        const auto n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        // A read error gives an empty text and not the digest of the part read so far.
        if (n <= 0) {
            ::close(fd);
            return n == 0 ? hash.hex() : std::string();
        }
        hash.add(std::string_view(block, static_cast<std::size_t>(n)));
    }
}

bool listedWithItsHash(const std::filesystem::path& list, const std::filesystem::path& file)
{
    const auto text = readFileHead(list, kMaxListBytes);
    if (!text)
        return false;
    // Only the last part of the path is compared, so the file's folder plays no role.
    const std::string name = file.filename().string();
    std::istringstream lines(text->bytes);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('#'))
            continue;
        std::istringstream fields(line);
        std::string hash;
        std::string listedName;
        std::string extra;
        // Fields are split at blanks and there must be exactly two, so a file name with a blank in
        // it never matches.
        if (fields >> hash >> listedName && !(fields >> extra) && listedName == name) {
            // Digests in capitals are accepted too, since hex() writes small letters. The cast is
            // needed because tolower is undefined for negative values.
            for (char& digit : hash)
                digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
            // The first line with this name decides, and later ones are not read. For an
            // unreadable file fileSha256 gives an empty text, which never equals `hash`, as a
            // field that was read has at least one character.
            return hash == fileSha256(file);
        }
    }
    return false;
}

}  // namespace kwibo
