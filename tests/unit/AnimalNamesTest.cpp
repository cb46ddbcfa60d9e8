/*
 * Exercises the reader of the table that gives picture files their names, first as text in memory
 * and then as bytes on disk. The parser cases fix the line syntax; the file cases add what only a
 * real file can show, namely its encoding, the limit on bytes and the limit on lines. A reading
 * test writes its bytes at path(), reads them back and compares the whole result, so one entry too
 * many fails just as one too few does.
 */
#include "files/AnimalNames.h"

#include <gtest/gtest.h>

#include <string>

#include "base/RuntimeFolders.h"
#include "support/TempFolder.h"

namespace kwibo {
namespace {

using fixtures::TempFolder;
using fixtures::writeFile;

TEST(AnimalNames, ParsesOneFileAndNamePerLine)
{
    // The first equals sign splits a line, hence "dier7.gif=a=b" gives the name "a=b". In the last
    // case the tab, the escape character and the three bytes of U+2028 each become one blank. Its
    // literal is broken after \xA8 because the letters a and b are hex digits and would be read
    // into the escape.
    const struct {
        const char* what;
        std::string text;
        AnimalNames names;
    } cases[] = {
        {"lines with LF", "dier0.gif=vis\ndier1.gif=kogelvis\n", {{"dier0.gif", "vis"}, {"dier1.gif", "kogelvis"}}},
        {"lines with CR LF, no end after the last", "dierB0.gif=leeuw\r\ndierB1.gif=giraf",
         {{"dierB0.gif", "leeuw"}, {"dierB1.gif", "giraf"}}},
        {"blanks around the parts", "  dier3.gif = krab  \n\tdier4.gif\t=\tschildpad\n",
         {{"dier3.gif", "krab"}, {"dier4.gif", "schildpad"}}},
        {"names with blanks and accents", "dier5.gif=blije dolfijn\ndier6.gif=haaiïe\n",
         {{"dier5.gif", "blije dolfijn"}, {"dier6.gif", "haaiïe"}}},
        {"an equals sign in the name", "dier7.gif=a=b\n", {{"dier7.gif", "a=b"}}},
        {"comments, empty lines and lines without equals sign", "# bestand=naam\n\n   \nzomaar tekst\ndier8.gif=kwal\n",
         {{"dier8.gif", "kwal"}}},
        {"an empty file or name", "=vis\ndier0.gif=\ndier1.gif=  \n", {}},
        {"the first line for a file counts", "dier0.gif=vis\ndier0.gif=goudvis\n", {{"dier0.gif", "vis"}}},
        {"nothing at all", "", {}},
        {"control characters and separators in a name", "dier0.gif=gou\tdvis\x1B!\ndier1.gif=kr\xE2\x80\xA8" "ab\n",
         {{"dier0.gif", "gou dvis !"}, {"dier1.gif", "kr ab"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseAnimalNames(c.text), c.names) << c.what;
}

class AnimalNamesFile : public ::testing::Test {
protected:
    // Spelled out by hand and not taken from animalNamesPath, so that the first test has something
    // independent to compare that function with.
    std::filesystem::path path() const { return folder.path() / "Beeld" / "namen.txt"; }
    TempFolder folder;
};

TEST_F(AnimalNamesFile, LiesBesideThePictures)
{
    EXPECT_EQ(animalNamesPath(RuntimeFolders(folder.path())), path());
}

TEST_F(AnimalNamesFile, MissingFileGivesNoNames)
{
    EXPECT_TRUE(readAnimalNames(path()).empty());
}

TEST_F(AnimalNamesFile, ReadsUtf8AndFallsBackToWindows1252)
{
    writeFile(path(), "dier0.gif=cr\xc3\xa8me\r\n");
    EXPECT_EQ(readAnimalNames(path()), (AnimalNames{{"dier0.gif", "cr\xc3\xa8me"}}));
    // A lone 0xE8 before "m" is not valid UTF-8, so the line is read as Windows-1252 and gives the
    // same UTF-8 name as the file above.
    writeFile(path(), "dier0.gif=cr\xe8me\r\n");
    EXPECT_EQ(readAnimalNames(path()), (AnimalNames{{"dier0.gif", "cr\xc3\xa8me"}}));
}

TEST_F(AnimalNamesFile, ReadsNoFurtherThanTheLimitAndDropsTheLineCutThere)
{
    // A comment line up to five bytes before the limit, then a line that
    // crosses it, then one wholly beyond it.
    std::string text = "dier0.gif=vis\n";
    // The last 1 taken off makes room for the line feed, so the text now ends at the limit less
    // five and only "dier1" of the next line lies within it.
    text += std::string(kMaxAnimalNamesBytes - 5 - text.size() - 1, '#') + "\n";
    text += "dier1.gif=kogelvis\n";
    // The line just added has 19 bytes, 5 before the limit and 14 past it. Without this check a
    // shorter line could end inside the limit and the test would prove nothing.
    ASSERT_GT(text.size(), kMaxAnimalNamesBytes);
    text += "dier2.gif=octopus\n";
    writeFile(path(), text);

    EXPECT_EQ(readAnimalNames(path()), (AnimalNames{{"dier0.gif", "vis"}}));
}

TEST_F(AnimalNamesFile, AFileOfExactlyTheLimitIsReadWhole)
{
    std::string text = "dier0.gif=vis\n";
    // The 14 bytes left free are this line's line feed and the 13 of "dier1.gif=aap", so the file
    // ends exactly at the limit without a line end.
    text += std::string(kMaxAnimalNamesBytes - text.size() - 14, '#') + "\n";
    text += "dier1.gif=aap";
    ASSERT_EQ(text.size(), kMaxAnimalNamesBytes);
    writeFile(path(), text);

    EXPECT_EQ(readAnimalNames(path()), (AnimalNames{{"dier0.gif", "vis"}, {"dier1.gif", "aap"}}));
}

TEST_F(AnimalNamesFile, Utf16FromAnEditorIsRead)
{
    std::string bytes = "\xFF\xFE";
    // Characters below 0x100 have the same value in UTF-16, so a zero byte after each one makes
    // the little-endian unit that the mark FF FE announces.
    for (const char c : std::string("# namen\r\ndier0.gif=vis\r\ndier1.gif=cr\xE8me\r\n"))
        bytes += std::string{c, '\0'};
    writeFile(path(), bytes);
    EXPECT_EQ(readAnimalNames(path()), (AnimalNames{{"dier0.gif", "vis"}, {"dier1.gif", "cr\xc3\xa8me"}}));
}

TEST_F(AnimalNamesFile, NamesAfterLongCommentsAreRead)
{
    std::string text;
    // Each line takes 73 bytes, so the loop stops after 281 of them and the entry starts at byte
    // 20513.
    while (text.size() < 20 * 1024)
        text += "# " + std::string(70, '-') + "\n";
    text += "dier0.gif=vis\n";
    writeFile(path(), text);
    EXPECT_EQ(readAnimalNames(path()), (AnimalNames{{"dier0.gif", "vis"}}));
}

TEST_F(AnimalNamesFile, ReadsAtMostTheBoundOfLines)
{
    std::string text;
    // Makes one comment line less than the bound. The vis line is then the last one read and the
    // kogelvis line the first one beyond, which shows that comments count as lines too.
    for (std::size_t i = 1; i < kMaxAnimalNamesLines; ++i)
        text += "#\n";
    text += "dier0.gif=vis\ndier1.gif=kogelvis\n";
    writeFile(path(), text);
    EXPECT_EQ(readAnimalNames(path()), (AnimalNames{{"dier0.gif", "vis"}}));
}

TEST_F(AnimalNamesFile, ABrokenLineCostsThatLineOnly)
{
    // Only the middle line is not valid UTF-8. Were the whole text taken for Windows-1252 because
    // of it, the two bytes of the accents in the other lines would turn into two characters each.
    writeFile(path(), "dier0.gif=cr\xc3\xa8me\ndier1.gif=cr\xe8me\ndier2.gif=h\xc3\xa9\n");
    EXPECT_EQ(readAnimalNames(path()), (AnimalNames{{"dier0.gif", "cr\xc3\xa8me"},
                                                    {"dier1.gif", "cr\xc3\xa8me"},
                                                    {"dier2.gif", "h\xc3\xa9"}}));
}

}  // namespace
}  // namespace kwibo
