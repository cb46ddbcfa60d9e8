#pragma once

#include "base/FileBytes.h"
#include "base/RuntimeFolders.h"
#include "base/Warnings.h"

#include <filesystem>
#include <functional>

namespace kwibo {

// The folder of a player's own top-10: $XDG_DATA_HOME/kwibo when XDG_DATA_HOME
// is an absolute path (a relative one is ignored), else
// $HOME/.local/share/kwibo; empty when HOME is not an absolute path either.
// Null pointers stand for unset variables.
std::filesystem::path perUserScoreFolder(const char* xdgDataHome, const char* home);

// Whether this process may write into a folder or over a file: mayWrite, or
// a stand-in that tests give.
using WriteTest = std::function<bool(const std::filesystem::path&)>;

// The top-10 file of a program whose run-time folders are in `runtimeFolder`,
// a tree of the given kind.
// In a tree where the program stands beside the pictures (the build tree, a
// portable copy):
//  - Data/scores1.dat there when a save can land there: the file is writable
//    (replaced, or rewritten in place in a read-only folder), or there is no
//    file yet and the Data folder is writable. A read-only file is left alone
//    by saves, so it is not chosen;
//  - otherwise scores1.dat in `userFolder`, as below;
//  - the shipped file when `userFolder` is empty or cannot be made or
//    written: the top-10 then shows the shipped table and saves fail with a
//    warning, while the game plays on.
// In an installed tree the shipped file is never written, whoever runs the
// program, so the table is always scores1.dat in `userFolder`. The folder is
// made here, before the first save needs it; a new file starts with the
// shipped table's records when the shipped file holds any; a file that is
// there already is used also when its folder cannot be written (a read-only
// home): its records are shown, and saves fail with a warning. When `userFolder`
// is empty or cannot be made or written, the result is empty: no table is
// read or saved. Warnings go to `warnings`.
std::filesystem::path chooseScoreFile(const std::filesystem::path& runtimeFolder, TreeKind kind,
                                      const std::filesystem::path& userFolder,
                                      const WriteTest& writable, Warnings& warnings);

// chooseScoreFile for the run-time folder of `folders` and its kind, this
// process's XDG_DATA_HOME and HOME and mayWrite. The game's table asks once,
// at its first use.
std::filesystem::path scoreFilePath(const RuntimeFolders& folders, Warnings& warnings);

}  // namespace kwibo
