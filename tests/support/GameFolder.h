#pragma once

#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace kwibo::fixtures {

// A program folder of the test's own: the game's pictures and sounds linked
// from the source tree, and an empty Data folder, so that a check saves its
// top-10 here and never into the source tree.
class GameFolder : public TempFolder {
public:
    GameFolder()
    {
        for (const char* folder : {"Beeld", "Geluid"})
            std::filesystem::create_directory_symlink(KWIBO_SOURCE_DIR "/assets/" + std::string(folder),
                                                      path() / folder);
        std::filesystem::create_directories(path() / "Data");
    }
};

}  // namespace kwibo::fixtures
