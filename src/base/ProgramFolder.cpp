/*
 * Finds the folder of the running program and, from it, the folder that holds its run-time files.
 * Both paths sit in one function-local static, filled on first use and replaced as a pair by
 * setProgramFolder, so every getter and runtimeFile read the same state.
 */
#include "base/ProgramFolder.h"

#include <system_error>

namespace kwibo {
namespace {

bool holdsPictures(const std::filesystem::path& folder)
{
    std::error_code error;
    return std::filesystem::is_directory(folder / "Beeld", error);
}

struct Folders {
    std::filesystem::path program;
    std::filesystem::path runtime;
};

Folders& storedFolders()
{
    static Folders folders = [] {
        std::error_code error;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
        const auto program = error ? std::filesystem::current_path() : exe.parent_path();
        return Folders{program, runtimeFolderOf(program)};
    }();
    return folders;
}

}  // namespace

std::filesystem::path programFolder()
{
    return storedFolders().program;
}

void setProgramFolder(const std::filesystem::path& folder)
{
    // Both paths are replaced together, so the runtime folder always matches the program folder it
    // was derived from.
    storedFolders() = Folders{folder, runtimeFolderOf(folder)};
}

std::filesystem::path runtimeFolderOf(const std::filesystem::path& folder)
{
    if (holdsPictures(folder))
        return folder;
    // A program in /usr/bin gives /usr/share/kwibo, with the ".." folded away.
    const auto installed = (folder / ".." / "share" / "kwibo").lexically_normal();
    return holdsPictures(installed) ? installed : folder;
}

std::filesystem::path runtimeFolder()
{
    return storedFolders().runtime;
}

TreeKind runtimeTreeKind()
{
    const auto& folders = storedFolders();
    return folders.runtime == folders.program ? TreeKind::BesideProgram : TreeKind::Installed;
}

std::filesystem::path runtimeFile(const char* folder, const std::string& file)
{
    return runtimeFolder() / folder / file;
}

}  // namespace kwibo
