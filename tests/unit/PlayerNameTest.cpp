/*
 * Checks that playerNameOrDefault replaces only the empty string, by "vriendje", and hands back
 * other names unchanged, blanks included, since nothing is trimmed before the test for emptiness.
 */
#include "rules/PlayerName.h"

#include <gtest/gtest.h>

#include <string>

namespace kwibo {
namespace {

TEST(PlayerName, AnEmptyNameBecomesVriendjeAndEveryOtherNameStays)
{
    const struct { const char* what; std::string given; std::string goesBy; } cases[] = {
        {"no name", "", "vriendje"},
        {"a name", "Piet", "Piet"},
        {"a name of blanks is a name", "   ", "   "},
        {"a name with accents", "Zo\xC3\xAB", "Zo\xC3\xAB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(playerNameOrDefault(c.given), c.goesBy) << c.what;
}

}  // namespace
}  // namespace kwibo
