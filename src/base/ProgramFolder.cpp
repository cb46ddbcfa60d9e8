#include "base/ProgramFolder.h"

#include <system_error>

namespace kwibo {
namespace {

std::filesystem::path& storedFolder()
{
    static std::filesystem::path folder = [] {
        std::error_code error;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::filesystem::current_path() : exe.parent_path();
    }();
    return folder;
}

}  // namespace

std::filesystem::path programFolder()
{
    return storedFolder();
}

void setProgramFolder(const std::filesystem::path& folder)
{
    storedFolder() = folder;
}

}  // namespace kwibo

namespace kwibo {

std::filesystem::path runtimeFile(const char* folder, const std::string& file)
{
    return programFolder() / folder / file;
}

}  // namespace kwibo
