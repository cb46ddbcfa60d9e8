#pragma once

#include <string_view>

namespace kwibo {

// Writes "kwibo: <message>" to standard error the first time a cause is
// reported in this run; later reports of the same cause stay silent.
void warnOnce(std::string_view cause, std::string_view message);

}  // namespace kwibo
