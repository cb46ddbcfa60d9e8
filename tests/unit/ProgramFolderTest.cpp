/*
 * Checks how the folder for run-time files is derived from the program's folder, using directory
 * trees made under a temporary prefix. The presence of Beeld decides: beside the program first,
 * then in share/kwibo, and otherwise beside the program after all. The program folder is
 * process-wide state, so the test that sets it also puts it back.
 */
#include "base/ProgramFolder.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kwibo {
namespace {

namespace fs = std::filesystem;

TEST(ProgramFolder, RuntimeFoldersLieBesideTheProgramOrInItsShareFolder)
{
    const struct {
        const char* what;
        std::vector<std::string> folders;  // made under a fresh prefix
        std::string expected;              // relative to the prefix
    } cases[] = {
        {"build tree or portable copy", {"bin/Beeld", "bin/Data"}, "bin"},
        {"installed program", {"bin", "share/kwibo/Beeld", "share/kwibo/Data"}, "share/kwibo"},
        {"pictures beside the program win over an installed copy", {"bin/Beeld", "share/kwibo/Beeld"}, "bin"},
        {"a share folder without pictures is not an installation", {"bin", "share/kwibo/Data"}, "bin"},
        {"nothing anywhere: beside the program", {"bin"}, "bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new prefix for each case, so that a Beeld folder from one case cannot decide the next.
        fixtures::TempFolder prefix;
        for (const auto& folder : c.folders)
            fs::create_directories(prefix.path() / folder);
        EXPECT_EQ(runtimeFolderOf(prefix.path() / "bin"), prefix.path() / c.expected);
    }
}

TEST(ProgramFolder, RuntimeFilesOfAnInstalledProgramComeFromTheShareFolder)
{
    fixtures::TempFolder prefix;
    fs::create_directories(prefix.path() / "bin");
    fs::create_directories(prefix.path() / "share" / "kwibo" / "Beeld");
    const fs::path before = programFolder();

    setProgramFolder(prefix.path() / "bin");
    EXPECT_EQ(programFolder(), prefix.path() / "bin");
    // Help.txt was never made: the path follows from the folders alone, while programFolder()
    // still gives bin.
    EXPECT_EQ(runtimeFile("Data", "Help.txt"), prefix.path() / "share" / "kwibo" / "Data" / "Help.txt");
    setProgramFolder(before);
}

}  // namespace
}  // namespace kwibo
