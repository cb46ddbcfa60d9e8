#pragma once

#include <filesystem>
#include <string>

namespace kwibo {

// The folder that holds the program itself.
std::filesystem::path programFolder();

// main() sets it from the toolkit; tests point it at a fixture folder.
void setProgramFolder(const std::filesystem::path& folder);

// Where a program in `folder` finds its run-time folders Beeld, Geluid and
// Data: `folder` itself when it holds Beeld/ (the build tree, a portable
// copy), otherwise ../share/kwibo beside it when that holds Beeld/ (an
// installed program). When neither does, `folder` itself, so that missing
// files are looked for where a portable copy would keep them.
std::filesystem::path runtimeFolderOf(const std::filesystem::path& folder);

// runtimeFolderOf(programFolder()), worked out once per program folder.
std::filesystem::path runtimeFolder();

// Which kind of tree the run-time folders belong to.
enum class TreeKind {
    BesideProgram,  // the program stands in the folder itself (build tree, portable copy)
    Installed,      // ../share/kwibo beside the program's folder
};

// The kind of tree that runtimeFolder() belongs to.
TreeKind runtimeTreeKind();

// A file of one of the run-time folders, e.g. runtimeFile("Beeld", "rif1.jpg").
std::filesystem::path runtimeFile(const char* folder, const std::string& file);

}  // namespace kwibo
