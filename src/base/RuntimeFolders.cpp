/*
 * Works out once, in the constructor, which folder holds the run-time files, and then builds
 * picture, sound and data paths from that stored result. The path builders only join names and do
 * not check that a file exists; tuneFile alone looks at the disk, on each call.
 */
#include "base/RuntimeFolders.h"

#include "base/AssetFiles.h"

#include <system_error>

namespace kwibo {
namespace {

bool holdsPictures(const std::filesystem::path& folder)
{
    std::error_code error;
    return std::filesystem::is_directory(folder / asset::kPictureFolder, error);
}

}  // namespace

std::filesystem::path runtimeFolderOf(const std::filesystem::path& folder)
{
    if (holdsPictures(folder))
        return folder;
    const auto installed = (folder / ".." / "share" / "kwibo").lexically_normal();
    return holdsPictures(installed) ? installed : folder;
}

std::filesystem::path runningProgramFolder()
{
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : exe.parent_path();
}

// The initialisers run in the order the members are declared, so runtime_ must stay declared
// before kind_, which compares it with the program's folder.
RuntimeFolders::RuntimeFolders(const std::filesystem::path& programFolder)
    : runtime_(runtimeFolderOf(programFolder)),
      kind_(runtime_ == programFolder ? TreeKind::BesideProgram : TreeKind::Installed)
{
}

std::filesystem::path RuntimeFolders::pictureFile(std::string_view name) const
{
    return runtime_ / asset::kPictureFolder / name;
}

std::filesystem::path RuntimeFolders::soundFile(std::string_view name) const
{
    return runtime_ / asset::kSoundFolder / name;
}

std::filesystem::path RuntimeFolders::dataFile(std::string_view name) const
{
    return runtime_ / asset::kDataFolder / name;
}

std::filesystem::path RuntimeFolders::tuneFile(std::string_view name) const
{
    std::error_code error;
    const auto inCurrentDirectory = std::filesystem::current_path(error) / asset::kSoundFolder / name;
    // When the current directory cannot be read, its path is not tried and soundFile decides.
    if (!error && std::filesystem::exists(inCurrentDirectory, error))
        return inCurrentDirectory;
    return soundFile(name);
}

}  // namespace kwibo
