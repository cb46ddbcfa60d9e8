#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kwibo {

// The whole content of a file, or nullopt when it cannot be opened or read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

}  // namespace kwibo
