#include "media/LoadSound.h"

#include "base/FileBytes.h"

namespace kwibo {
namespace {

constexpr std::size_t kBlockSize = 1024;

}  // namespace

std::string LoadSound(const std::filesystem::path& file)
{
    auto image = readFileBytes(file);
    if (!image || image->empty())
        return {};
    // Padded with zero bytes up to the next whole 1024-byte block, a whole
    // block of them when the size already is a multiple of 1024.
    image->resize((image->size() / kBlockSize + 1) * kBlockSize, '\0');
    // Leading blanks are trimmed. Trailing ones never are: the image always
    // ends in filler, so the WAV data that the header announces stays whole.
    image->erase(0, image->find_first_not_of(' '));
    return *image;
}

}  // namespace kwibo
