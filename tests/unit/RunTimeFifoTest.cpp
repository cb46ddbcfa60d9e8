// A run-time file that is a FIFO, which nothing ever writes into, must not
// stop the game: it is refused without being opened for reading.

#include "base/RuntimeFolders.h"
#include "base/Warnings.h"
#include "files/AnimalNames.h"
#include "files/HelpFile.h"
#include "files/HighScoreFile.h"
#include "media/LoadSound.h"
#include "support/StuckReaderWatch.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace kwibo {
namespace {

namespace fs = std::filesystem;
using fixtures::StuckReaderWatch;
using fixtures::TempFolder;

// Opening a FIFO for reading normally blocks until something opens it for writing, so a reader
// that simply opened one of these files would hang. Each reader must instead report its usual
// failure: an empty list, Unreadable, an empty sound, or false.
TEST(RunTimeFiles, FifosAreRefusedWithoutBlocking)
{
    TempFolder folder;
    const RuntimeFolders folders(folder.path());
    Warnings warnings;
    const fs::path table = folder.path() / "Data" / "scores1.dat";
    // The lock file is a FIFO as well. The += works on a temporary copy, so table itself keeps its
    // name.
    const std::vector<fs::path> fifos = {animalNamesPath(folders), helpFilePath(folders), table,
                                         fs::path(table) += ".lock", folder.path() / "Geluid" / "goed.wav"};
    for (const fs::path& fifo : fifos) {
        fs::create_directories(fifo.parent_path());
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0) << fifo;
    }

    // Created once the FIFOs exist and before the first reader runs.
    StuckReaderWatch watch(fifos);
    EXPECT_TRUE(readAnimalNames(animalNamesPath(folders)).empty());
    const HelpFile help = readHelpLines(helpFilePath(folders), warnings);
    EXPECT_EQ(help.status, HelpFileStatus::Unreadable);
    EXPECT_TRUE(help.lines.empty());
    EXPECT_TRUE(LoadSound(folders.soundFile("goed.wav")).empty());
    HighScoreFile file(table, warnings);
    {
        // The inner block keeps the lock alive during load and save, and ends it before the watch
        // is asked for its result.
        const FileLock lock = file.lock();
        EXPECT_FALSE(lock.held()) << "neither the lock file nor the table is a regular file";
        HighScoreTable loaded;
        EXPECT_FALSE(file.load(loaded));
        EXPECT_FALSE(file.save(loaded));
    }
    EXPECT_FALSE(watch.finish()) << "a reader waited on a FIFO until its other end was opened";
    // Still being FIFOs shows that the refused save did not replace them with regular files.
    for (const fs::path& fifo : fifos)
        EXPECT_TRUE(fs::is_fifo(fifo)) << fifo << " is left as it was";
}

}  // namespace
}  // namespace kwibo
