#pragma once

#include <filesystem>
#include <string>

namespace kwibo {

// The folder that holds the program and its run-time folders Beeld, Geluid and Data.
std::filesystem::path programFolder();

// main() sets it from the toolkit; tests point it at a fixture folder.
void setProgramFolder(const std::filesystem::path& folder);

}  // namespace kwibo

namespace kwibo {

// A file of one of the run-time folders beside the program, e.g.
// runtimeFile("Beeld", "rif1.jpg").
std::filesystem::path runtimeFile(const char* folder, const std::string& file);

}  // namespace kwibo
