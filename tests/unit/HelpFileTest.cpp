/*
 * Checks how the help text comes from its file into lines ready to show. Each reading test writes
 * raw bytes at path(), calls readHelpLines and looks at the status, the lines and the mark that
 * tells whether text was left out at the end. Three bounds are tried apart from each other: the
 * number of lines, the characters in a line and the bytes read from the file. Warnings go through
 * the object of the fixture, which is what lets a repeated read stay quiet.
 */
#include "files/HelpFile.h"

#include "base/RuntimeFolders.h"
#include "base/Warnings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kwibo {
namespace {

using fixtures::TempFolder;
using fixtures::writeFile;
using Lines = std::vector<std::string>;

class HelpFileTest : public ::testing::Test {
protected:
    std::filesystem::path path() const { return folder.path() / "Data" / "Help.txt"; }
    TempFolder folder;
    Warnings warnings;
};

TEST_F(HelpFileTest, PathLiesInTheDataFolderOfTheProgram)
{
    EXPECT_EQ(helpFilePath(RuntimeFolders(folder.path())), path());
}

TEST_F(HelpFileTest, SplitsOnCrLfAndLf)
{
    // An end after the last line adds no empty line, while an empty line in between is kept. Two
    // CRs before an LF both go, but a CR in the middle of a line does not split it. The single
    // byte 0xEB is not valid UTF-8 and is read as Windows-1252.
    const struct { std::string bytes; Lines lines; } cases[] = {
        {"", {}},
        {"Welkom\r\n", {"Welkom"}},
        {"Welkom\r\n\r\nbij Kwibo", {"Welkom", "", "bij Kwibo"}},
        {"een\ntwee\r\ndrie\n", {"een", "twee", "drie"}},
        {"een\r\r\ntwee\rdrie", {"een", "twee\rdrie"}},
        {"Zo\xEB speelt\r\n", {"Zo\xC3\xAB speelt"}},
    };
    for (const auto& c : cases) {
        writeFile(path(), c.bytes);
        const HelpFile help = readHelpLines(path(), warnings);
        EXPECT_EQ(help.status, HelpFileStatus::Read);
        EXPECT_EQ(help.lines, c.lines) << c.bytes;
    }
}

TEST_F(HelpFileTest, ReadsAtMostThreeThousandLines)
{
    std::string bytes;
    // One line more than is kept. The last line read is then number 3000, which shows that it is
    // the end of the text that gets lost.
    for (int i = 1; i <= 3001; ++i)
        bytes += "regel " + std::to_string(i) + "\r\n";
    writeFile(path(), bytes);
    const HelpFile help = readHelpLines(path(), warnings);
    ASSERT_EQ(help.lines.size(), 3000u);
    EXPECT_EQ(help.lines.back(), "regel 3000");
    EXPECT_TRUE(help.cut);
}

TEST_F(HelpFileTest, LongLinesAreCutAt500Characters)
{
    // 600 characters in 1200 bytes. The 500 kept are 1000 bytes; a count in bytes would keep only
    // 250 of them.
    std::string umlauts;
    for (int i = 0; i < 600; ++i)
        umlauts += "\xC3\xAB";
    writeFile(path(), std::string(501, 'x') + "\r\n" + std::string(500, 'y') + "\r\n" + umlauts + "\r\nkort\r\n");
    const HelpFile help = readHelpLines(path(), warnings);
    ASSERT_EQ(help.lines.size(), 4u);
    EXPECT_EQ(help.lines[0], std::string(500, 'x'));
    EXPECT_EQ(help.lines[1], std::string(500, 'y'));
    EXPECT_EQ(help.lines[2], umlauts.substr(0, 1000)) << "counted in characters";
    EXPECT_EQ(help.lines[3], "kort");
    // A shortened line does not set the mark, which is about lines missing at the end of the text.
    EXPECT_FALSE(help.cut);
}

TEST_F(HelpFileTest, LongLinesKeepTheirMiddle500Characters)
{
    // A line is shown centred, so what stays of a long line is its middle.
    const std::string middle = std::string(247, 'm') + "MIDDEN" + std::string(247, 'm');
    // The middle has 247 + 6 + 247 = 500 characters. In the second case 1101 - 500 = 601 have to
    // go, 300 in front and 301 behind. In the third 801 - 500 = 301 go, 150 in front, so the kept
    // part starts with the two-byte character and loses the last "m" of the middle.
    const struct {
        const char* what;
        std::string line;
        std::string kept;
    } cases[] = {
        {"as much off at each end", std::string(300, '<') + middle + std::string(300, '>'), middle},
        {"one more off at the end", std::string(300, '<') + middle + std::string(301, '>'), middle},
        {"counted in characters", std::string(150, '<') + "\xC3\xAB" + middle + std::string(150, '>'),
         "\xC3\xAB" + middle.substr(0, 499)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path(), c.line + "\r\nkort\r\n");
        const HelpFile help = readHelpLines(path(), warnings);
        ASSERT_EQ(help.lines.size(), 2u);
        EXPECT_EQ(help.lines[0], c.kept);
        EXPECT_EQ(help.lines[1], "kort");
    }
}

TEST_F(HelpFileTest, FileOfTwoMebibytesIsReadUpToOneWithOneWarning)
{
    // 2 MiB of UTF-8 lines: the first MiB is read, and the cut through a
    // two-byte character does not turn the text into Windows-1252.
    std::string bytes;
    const std::string text = std::string(75, '-') + "\xC3\xAB" + std::string(421, '-');
    const std::string line = text + "\r\n";  // 500 bytes; 1 MiB ends after byte 76 of a line
    while (bytes.size() < 2 * 1024 * 1024)
        bytes += line;
    writeFile(path(), bytes);

    ::testing::internal::CaptureStderr();
    const HelpFile help = readHelpLines(path(), warnings);
    // Reads again with the same Warnings object, which has to hold back the second message. Both
    // reads must come before the next line, whose local variable hides that object.
    readHelpLines(path(), warnings);
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_NE(warnings.find("Help.txt"), std::string::npos) << warnings;

    EXPECT_EQ(help.status, HelpFileStatus::Read);
    EXPECT_TRUE(help.cut);
    // 2097 whole lines make 1,048,500 bytes, which leaves 76 of the 1,048,576: the 75 dashes and
    // the first byte of the two-byte character. That byte is dropped and the dashes are the 2098th
    // line.
    ASSERT_EQ(help.lines.size(), 2098u) << "1 MiB of 500-byte lines";
    EXPECT_EQ(help.lines.front(), text);
    EXPECT_EQ(help.lines.back(), std::string(75, '-'));
}

TEST_F(HelpFileTest, ReportsMissingAndUnreadableFiles)
{
    EXPECT_EQ(readHelpLines(path(), warnings).status, HelpFileStatus::Missing);
    // A folder in the place of the file is there but cannot be read as one. Unlike taking away the
    // read bits, this also works when the tests run as root.
    std::filesystem::create_directories(path());
    const HelpFile help = readHelpLines(path(), warnings);
    EXPECT_EQ(help.status, HelpFileStatus::Unreadable);
    EXPECT_TRUE(help.lines.empty());
}

}  // namespace
}  // namespace kwibo
