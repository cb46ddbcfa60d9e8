#pragma once

namespace kwibo {

// The name of a player who gave none at start-up.
inline constexpr const char* kDefaultPlayerName = "vriendje";

}  // namespace kwibo
