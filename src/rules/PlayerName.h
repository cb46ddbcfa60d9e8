#pragma once

#include <string>
#include <string_view>

namespace kwibo {

// The name of a player who gave none at start-up.
inline constexpr const char* kDefaultPlayerName = "vriendje";

// The name a player goes by: the name given, or kDefaultPlayerName when it is
// empty. A name of blanks is a name and is kept.
inline std::string playerNameOrDefault(std::string_view name)
{
    return name.empty() ? std::string(kDefaultPlayerName) : std::string(name);
}

}  // namespace kwibo
