/*
 * Checks the ten-place score table: where a new score lands, what moves down, and how lines and
 * numbers are written out. The insertion tests fill a table, call InsertScore() and read the
 * entries it changed in place. Each test builds its own tables, so their order does not matter.
 */
#include "rules/HighScoreTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kwibo {
namespace {

// Entries e1..e10 with scores 100, 90, ..., 10.
HighScoreTable descendingTable()
{
    HighScoreTable table;
    for (int i = 0; i < 10; ++i)
        table.entries[i] = {"e" + std::to_string(i + 1), 100.0 - 10 * i, 1};
    return table;
}

std::vector<std::string> namesOf(const HighScoreTable& table)
{
    std::vector<std::string> names;
    for (const HighScoreEntry& entry : table.entries)
        names.push_back(entry.name);
    return names;
}

// A score has to beat the tenth entry and goes below those it ties with: 70 lands under e4, which
// also has 70, while 10 is turned away and 11 pushes e10 out.
TEST(HighScoreTable, InsertsAtItsPlaceWithTiesBelow)
{
    const struct {
        const char* what;
        HighScoreTable table;
        double score;
        bool enters;
        std::vector<std::string> names;
    } cases[] = {
        {"zero over zeros", HighScoreTable{}, 0, false, std::vector<std::string>(10)},
        {"tie with entry 4", descendingTable(), 70, true,
         {"e1", "e2", "e3", "e4", "new", "e5", "e6", "e7", "e8", "e9"}},
        {"new best", descendingTable(), 101, true,
         {"new", "e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9"}},
        {"equal to entry 10", descendingTable(), 10, false,
         {"e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9", "e10"}},
        {"just above entry 10", descendingTable(), 11, true,
         {"e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9", "new"}},
    };
    // Each case is copied, as the array is const and InsertScore() changes the table.
    for (auto c : cases) {
        std::string name = "new";
        EXPECT_EQ(c.table.InsertScore(name, c.score, 2), c.enters) << c.what;
        EXPECT_EQ(namesOf(c.table), c.names) << c.what;
    }
}

TEST(HighScoreTable, InsertedEntryCarriesScoreAndTypeAndMovesTheRestWhole)
{
    HighScoreTable table = descendingTable();
    // With a type unlike its neighbours', e5 would show a shift that moved names and scores but
    // left the types behind.
    table.entries[4].exercise = 2;
    std::string name = "Zo\xC3\xAB";
    ASSERT_TRUE(table.InsertScore(name, 70, 2));
    EXPECT_EQ(table.entries[4].score, 70);
    EXPECT_EQ(table.entries[4].exercise, 2);
    EXPECT_EQ(table.entries[5].name, "e5");
    EXPECT_EQ(table.entries[5].score, 60);
    EXPECT_EQ(table.entries[5].exercise, 2);
    EXPECT_EQ(table.entries[9].score, 20);
}

TEST(HighScoreTable, EmptyPlayerNameBecomesVriendje)
{
    HighScoreTable table;
    std::string name;
    ASSERT_TRUE(table.InsertScore(name, 3, 1));
    EXPECT_EQ(name, "vriendje");
    EXPECT_EQ(table.entries[0].name, "vriendje");

    // A score of 0 only ties with the bottom entry and is refused, yet the empty name passed in is
    // still filled.
    std::string unchanged;
    EXPECT_FALSE(table.InsertScore(unchanged, 0, 1));
    EXPECT_EQ(unchanged, "vriendje");
}

TEST(HighScoreTable, ListLinesKeepTheirColumns)
{
    HighScoreTable table;
    table.entries[0].name = "vriendje";
    table.entries[0].score = 12;
    table.entries[0].exercise = 1;
    table.entries[1].name = "Zo\xC3\xAB";
    table.entries[1].score = 7;
    table.entries[1].exercise = 2;
    table.entries[2].name = "Annemarie Van Den Broecke!";  // 26 characters
    table.entries[2].score = 5;
    table.entries[2].exercise = 2;
    table.entries[3].score = 2.5;
    table.entries[4].name = "Annemarie Sophie van den Broeck";  // 31 characters
    table.entries[4].score = 3;
    table.entries[4].exercise = 1;
    table.entries[5].name = "Zo\xC3\xAB" + std::string(252, 'x');  // 255 characters
    table.entries[5].score = 2;
    table.entries[5].exercise = 2;

    // The widest score, "2.5", sets where every type stands.
    const std::string blanks25(25, ' ');
    // The name column holds 25 characters, not bytes: the four bytes of the second name count as 3
    // and get 22 blanks. A longer name keeps 24 characters and an ellipsis.
    const struct { int place; std::string line; } cases[] = {
        {1, "1. vriendje" + std::string(17, ' ') + "  12     1"},
        {2, "2. Zo\xC3\xAB" + std::string(22, ' ') + "  7      2"},
        {3, "3. Annemarie Van Den Broeck\xE2\x80\xA6  5      2"},
        {4, "4. " + blanks25 + "  2.5    0"},
        {5, "5. Annemarie Sophie van den\xE2\x80\xA6  3      1"},
        {6, "6. Zo\xC3\xAB" + std::string(21, 'x') + "\xE2\x80\xA6  2      2"},
        {7, "7. " + blanks25 + "  0      0"},
        {10, "10." + blanks25 + "  0      0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.listLine(c.place - 1), c.line) << "place " << c.place;
    // Place 3, name 25, two blanks, score 3, four blanks and type 1 make 38; this line is all
    // ASCII, so bytes equal characters.
    EXPECT_EQ(table.listLine(0).size(), 38u);
    // A shortened name shown in its place keeps the columns by its own length.
    std::string shortened = "3. Annemarie\xE2\x80\xA6";
    // Nine letters and the ellipsis are 10 characters, so 15 blanks fill the 25.
    shortened += std::string(15, ' ') + "  5      2";
    EXPECT_EQ(table.listLine(2, "Annemarie\xE2\x80\xA6"), shortened);
}

TEST(HighScoreTable, NumbersAreWrittenWithoutBlanksOrNeedlessPoint)
{
    // Minus zero must lose its sign.
    const struct { double value; const char* text; } cases[] = {
        {0, "0"}, {-0.0, "0"}, {12, "12"}, {32768, "32768"}, {2.5, "2.5"}, {-3, "-3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatScoreNumber(c.value), c.text);
}

}  // namespace
}  // namespace kwibo
