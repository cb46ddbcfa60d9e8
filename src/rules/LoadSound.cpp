#include "rules/LoadSound.h"

#include "base/FileBytes.h"
#include "base/ProgramFolder.h"

namespace kwibo {
namespace {

constexpr std::size_t BlockSize = 1024;

}  // namespace

std::string LoadSound(const std::string& name)
{
    auto image = readFileBytes(programFolder() / "Geluid" / name);
    if (!image || image->empty())
        return {};
    // The file is taken in blocks of 1024 and its end shows only once a read
    // comes up short, so the last block always runs past the end: zero filler.
    image->resize((image->size() / BlockSize + 1) * BlockSize, '\0');
    // Leading blanks are trimmed. Trailing ones never are: the image always
    // ends in filler, so the WAV data that the header announces stays whole.
    image->erase(0, image->find_first_not_of(' '));
    return *image;
}

}  // namespace kwibo
