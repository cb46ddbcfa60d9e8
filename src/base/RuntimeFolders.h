#pragma once

#include <filesystem>
#include <string_view>

namespace kwibo {

// Which kind of tree the run-time folders belong to.
enum class TreeKind {
    BesideProgram,  // the program stands in the folder itself (build tree, portable copy)
    Installed,      // ../share/kwibo beside the program's folder
};

// Where a program in `folder` finds its run-time folders Beeld, Geluid and
// Data: `folder` itself when it holds Beeld/ (the build tree, a portable
// copy), otherwise ../share/kwibo beside it when that holds Beeld/ (an
// installed program). When neither does, `folder` itself, so that missing
// files are looked for where a portable copy would keep them.
std::filesystem::path runtimeFolderOf(const std::filesystem::path& folder);

// The folder that holds the running program, read from /proc/self/exe; the
// current directory when that cannot be read.
std::filesystem::path runningProgramFolder();

// The run-time folders of a program, worked out once from the program's
// folder when the game is made: main() gives runningProgramFolder(), tests a
// folder of their own.
class RuntimeFolders {
public:
    explicit RuntimeFolders(const std::filesystem::path& programFolder);

    // runtimeFolderOf(programFolder).
    const std::filesystem::path& runtimeFolder() const { return runtime_; }
    TreeKind treeKind() const { return kind_; }

    // A file of Beeld, Geluid or Data, e.g. pictureFile("rif1.jpg").
    std::filesystem::path pictureFile(std::string_view name) const;
    std::filesystem::path soundFile(std::string_view name) const;
    std::filesystem::path dataFile(std::string_view name) const;
    // A tune: Geluid/<name> of the current directory when that file exists,
    // else soundFile(name), so that a tune of the folder the game was started
    // from plays instead of the game's own.
    std::filesystem::path tuneFile(std::string_view name) const;

private:
    std::filesystem::path runtime_;
    TreeKind kind_;
};

}  // namespace kwibo
