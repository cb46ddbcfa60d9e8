/*
 * Checks where RuntimeFolders looks for the game's files, using small directory trees under
 * temporary folders. The constructor gets the program's folder; from the Beeld folders it finds
 * there or in share/kwibo follow both the data paths and the kind of tree. Tunes have a rule of
 * their own, with the current directory coming first. The last test checks the folder reported for
 * the test program itself.
 */
#include "base/RuntimeFolders.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace kwibo {
namespace {

namespace fs = std::filesystem;

// Only Beeld counts as a sign of the run-time files. Data alone in share/kwibo leaves the choice
// at bin, and so does finding Beeld in both places.
TEST(RuntimeFolders, RuntimeFoldersLieBesideTheProgramOrInItsShareFolder)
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
        fixtures::TempFolder prefix;
        for (const auto& folder : c.folders)
            fs::create_directories(prefix.path() / folder);
        EXPECT_EQ(runtimeFolderOf(prefix.path() / "bin"), prefix.path() / c.expected);
    }
}

// The path and the tree kind must come from the same decision. Where both places have pictures,
// the files lie beside the program and the tree does not count as installed. Help.txt itself is
// never made, so its absence does not change the path.
TEST(RuntimeFolders, FilesComeFromTheTreeTheProgramBelongsTo)
{
    const struct {
        const char* what;
        std::vector<std::string> folders;  // made under a fresh prefix
        std::string helpFile;              // relative to the prefix
        TreeKind kind;
    } cases[] = {
        {"installed program", {"bin", "share/kwibo/Beeld"}, "share/kwibo/Data/Help.txt", TreeKind::Installed},
        {"build tree or portable copy", {"bin/Beeld", "share/kwibo/Beeld"}, "bin/Data/Help.txt",
         TreeKind::BesideProgram},
        {"nothing anywhere", {"bin"}, "bin/Data/Help.txt", TreeKind::BesideProgram},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::TempFolder prefix;
        for (const auto& folder : c.folders)
            fs::create_directories(prefix.path() / folder);
        const RuntimeFolders folders(prefix.path() / "bin");
        EXPECT_EQ(folders.dataFile("Help.txt"), prefix.path() / c.helpFile);
        EXPECT_EQ(folders.treeKind(), c.kind);
    }
}

// The tune ballet.mid is in both folders and must come from the current directory; duits.mid is
// only in the program folder, which serves as the second choice.
TEST(RuntimeFolders, TunesAreLookedUpInTheCurrentDirectoryFirst)
{
    fixtures::TempFolder folder;
    const fs::path currentDirectory = folder.path() / "elders";
    const fs::path programDirectory = folder.path() / "kwibo";
    fixtures::writeFile(currentDirectory / "Geluid" / "ballet.mid", "MThd");
    fixtures::writeFile(programDirectory / "Geluid" / "ballet.mid", "MThd");
    fixtures::writeFile(programDirectory / "Geluid" / "duits.mid", "MThd");
    // The current directory belongs to the whole process, so it is kept here and put back at the
    // end, before the temporary folder is destroyed.
    const fs::path previousCurrent = fs::current_path();
    fs::current_path(currentDirectory);
    const RuntimeFolders folders(programDirectory);
    EXPECT_EQ(folders.tuneFile("ballet.mid").string(), (currentDirectory / "Geluid" / "ballet.mid").string());
    EXPECT_EQ(folders.tuneFile("duits.mid").string(), (programDirectory / "Geluid" / "duits.mid").string());
    fs::current_path(previousCurrent);
}

TEST(RuntimeFolders, TheRunningProgramIsFoundInItsOwnFolder)
{
    // Only the file name is taken from program_invocation_name, because that holds the program as
    // it was called, possibly with a relative path.
    const fs::path program = runningProgramFolder() / fs::path(program_invocation_name).filename();
    // Compares the files themselves rather than the path texts; /proc/self/exe is Linux's link to
    // the running program.
    EXPECT_TRUE(fs::equivalent(program, "/proc/self/exe")) << program;
}

}  // namespace
}  // namespace kwibo
