/*
 * Runs LoadSound on real files in a temporary folder and compares the returned string byte for
 * byte. The result is the file filled up with zero bytes to whole 1024-byte blocks, less its
 * leading blanks, and an empty string means no sound. Small helpers build the paths, the files and
 * a WAV image to compare with.
 */
#include "media/LoadSound.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kwibo {
namespace {

using fixtures::TempFolder;
using fixtures::writeFile;

class LoadSoundTest : public ::testing::Test {
protected:
    std::filesystem::path soundFile(const std::string& name) const { return folder.path() / "Geluid" / name; }
    void writeSound(const std::string& name, const std::string& bytes) const { writeFile(soundFile(name), bytes); }

    TempFolder folder;
};

std::string littleEndian32(std::uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A mono 8-bit WAV file whose samples are the given bytes.
std::string wavFile(const std::string& samples)
{
    // The explicit length 4 is needed because these literals hold zero bytes, at which a plain C
    // string would end.
    const std::string format = std::string("fmt ") + littleEndian32(16) + std::string("\x01\x00\x01\x00", 4)
                               + littleEndian32(8000) + littleEndian32(8000) + std::string("\x01\x00\x08\x00", 4);
    const std::string data = "data" + littleEndian32(static_cast<std::uint32_t>(samples.size())) + samples;
    // The RIFF size leaves out its own 8-byte head: with 7 samples it is 4 + 24 + 15 = 43, in a
    // file of 51 bytes.
    return "RIFF" + littleEndian32(static_cast<std::uint32_t>(4 + format.size() + data.size())) + "WAVE" + format
           + data;
}

TEST_F(LoadSoundTest, ReadsWholeBlocksWithZeroFillerAfterTheEnd)
{
    // The size is (fileSize / 1024 + 1) * 1024, so an exact multiple still gains a whole block of
    // zeros: 1024 gives 2048.
    const struct { std::size_t fileSize; std::size_t imageSize; } cases[] = {
        {1, 1024}, {1023, 1024}, {1024, 2048}, {1500, 2048}, {2048, 3072},
    };
    for (const auto& c : cases) {
        const std::string bytes(c.fileSize, 'x');
        writeSound("sound.wav", bytes);
        const std::string image = LoadSound(soundFile("sound.wav"));
        ASSERT_EQ(image.size(), c.imageSize) << c.fileSize << " bytes";
        EXPECT_EQ(image.substr(0, c.fileSize), bytes);
        EXPECT_EQ(image.substr(c.fileSize), std::string(c.imageSize - c.fileSize, '\0')) << c.fileSize << " bytes";
    }
}

TEST_F(LoadSoundTest, MissingEmptyOrUnreadableFileGivesNoSound)
{
    EXPECT_EQ(LoadSound(soundFile("goed.wav")), "");
    writeSound("leeg.wav", "");
    EXPECT_EQ(LoadSound(soundFile("leeg.wav")), "");
    // A directory under the sound's name exists but cannot be read as a file.
    std::filesystem::create_directories(folder.path() / "Geluid" / "map.wav");
    EXPECT_EQ(LoadSound(soundFile("map.wav")), "");
}

TEST_F(LoadSoundTest, LeadingBlanksAreTrimmed)
{
    writeSound("blanks.wav", "   RIFF");
    // The 7 bytes are filled up to 1024 before the trimming, so 1017 zeros follow and 1021 bytes
    // remain.
    EXPECT_EQ(LoadSound(soundFile("blanks.wav")), "RIFF" + std::string(1024 - 7, '\0'));
}

TEST_F(LoadSoundTest, WavDataEndingInBlanksKeepsThem)
{
    const std::string wav = wavFile("\x80\x90\xA0    ");
    writeSound("fout.wav", wav);
    const std::string image = LoadSound(soundFile("fout.wav"));
    ASSERT_GE(image.size(), wav.size());
    EXPECT_EQ(image.substr(0, wav.size()), wav);
}

}  // namespace
}  // namespace kwibo
