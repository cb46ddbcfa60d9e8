#include "base/ScoreFileLocation.h"

#include "base/AssetFiles.h"
#include "base/FileBytes.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

namespace kwibo {
namespace {

std::filesystem::path absoluteOrEmpty(const char* value)
{
    if (value == nullptr)
        return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

bool holdsRecords(const std::optional<std::string>& bytes)
{
    return bytes && bytes->find_first_not_of(" \t\r\n") != std::string::npos;
}

// Makes the per-user folder and, for a new table, copies the shipped records
// in. Returns false when the folder cannot be used.
bool preparePerUserFile(const std::filesystem::path& shipped, const std::filesystem::path& userFile,
                        const WriteTest& writable, Warnings& warnings)
{
    std::error_code error;
    std::filesystem::create_directories(userFile.parent_path(), error);
    // A table of the player's own that can be read is shown as it is, also
    // where it cannot be saved (a read-only home): saves then fail with a
    // warning and the game plays on.
    if ((error || !writable(userFile.parent_path())) && fileStamp(userFile).regular)
        return true;
    if (error || !writable(userFile.parent_path())) {
        warnings.warnOnce("score folder", "cannot use " + userFile.parent_path().string() + " for the top-10"
                                              + (error ? " (" + error.message() + ")" : std::string()));
        return false;
    }
    if (std::filesystem::exists(userFile, error) || error)
        return true;
    const auto records = readFileBytes(shipped);
    if (!holdsRecords(records))
        return true;
    // Written anew rather than copied, so that the player's file does not take
    // over the read-only mode of the installed one.
    std::ofstream out(userFile, std::ios::binary);
    if (!(out << *records) || !out.flush())
        warnings.warnOnce("score seed", "cannot start " + userFile.string() + " from the shipped top-10");
    return true;
}

}  // namespace

std::filesystem::path perUserScoreFolder(const char* xdgDataHome, const char* home)
{
    if (auto data = absoluteOrEmpty(xdgDataHome); !data.empty())
        return data / "kwibo";
    if (auto homeFolder = absoluteOrEmpty(home); !homeFolder.empty())
        return homeFolder / ".local" / "share" / "kwibo";
    return {};
}

std::filesystem::path chooseScoreFile(const std::filesystem::path& runtimeFolder, TreeKind kind,
                                      const std::filesystem::path& userFolder,
                                      const WriteTest& writable, Warnings& warnings)
{
    const auto dataFolder = runtimeFolder / asset::kDataFolder;
    const auto shipped = dataFolder / asset::kScoreTable;
    const bool installed = kind == TreeKind::Installed;
    std::error_code error;
    if (!installed && (std::filesystem::exists(shipped, error) ? writable(shipped) : writable(dataFolder)))
        return shipped;
    // An installed tree belongs to the package manager: leaving the table out
    // is better than changing a file it owns.
    const auto fallback = installed ? std::filesystem::path() : shipped;
    if (userFolder.empty()) {
        warnings.warnOnce("score folder",
                          "no folder for this user's top-10 (neither XDG_DATA_HOME nor HOME is an absolute path)");
        return fallback;
    }
    const auto userFile = userFolder / asset::kScoreTable;
    return preparePerUserFile(shipped, userFile, writable, warnings) ? userFile : fallback;
}

std::filesystem::path scoreFilePath(const RuntimeFolders& folders, Warnings& warnings)
{
    const auto userFolder = perUserScoreFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    return chooseScoreFile(folders.runtimeFolder(), folders.treeKind(), userFolder, mayWrite, warnings);
}

}  // namespace kwibo
