#include "media/LoadSound.h"

#include "app/ProgramFolder.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace kwibo {
namespace {

constexpr std::size_t BlockSize = 1024;

// Where the WAV data that a RIFF header announces ends; 0 without such a header.
std::size_t announcedWavEnd(std::string_view image)
{
    if (image.size() < 8 || image.substr(0, 4) != "RIFF")
        return 0;
    std::uint32_t chunkSize = 0;
    for (int i = 7; i >= 4; --i)
        chunkSize = (chunkSize << 8) | static_cast<unsigned char>(image[i]);
    return 8 + static_cast<std::size_t>(chunkSize);
}

}  // namespace

std::string LoadSound(const std::string& name)
{
    std::ifstream file(programFolder() / "Geluid" / name, std::ios::binary);
    if (!file)
        return {};
    if (file.peek() == std::ifstream::traits_type::eof())
        return {};
    // The end shows only once a read comes up short, so the last block appended
    // always runs past the end of the file and carries filler.
    std::string image;
    char block[BlockSize];
    do {
        std::fill(std::begin(block), std::end(block), '\0');
        file.read(block, BlockSize);
        if (file.bad())
            return {};
        image.append(block, BlockSize);
    } while (file.gcount() == static_cast<std::streamsize>(BlockSize));

    image.erase(0, image.find_first_not_of(' '));
    std::size_t end = image.size();
    const std::size_t keep = announcedWavEnd(image);
    while (end > keep && image[end - 1] == ' ')
        --end;
    image.resize(end);
    return image;
}

}  // namespace kwibo
