#pragma once

#include "base/FileLock.h"
#include "base/Warnings.h"
#include "rules/HighScoreTable.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kwibo {

// The reader reads at most this much of a table file: ten records with long
// names fit many times over.
constexpr std::size_t kMaxHighScoreFileBytes = 64 * 1024;

struct HighScoreReadResult {
    int recordsRead = 0;        // entries 1..recordsRead were filled (at most 10)
    bool clean = true;          // false when anything was read leniently, skipped or ignored
    bool scoresInRange = true;  // false when a score was brought within the scores a game can make
};

// Reads the records of a score file's text (already decoded to UTF-8) into the
// table. One record a line: "name",score,type. Hand-edited lines are read
// leniently: blanks around fields, a name without quotes, a number field that
// is not a number (read as 0), a score below kLowestScore or above
// kHighestScore (read as that bound). A line without two commas is skipped;
// records past the tenth are ignored. The records read are ordered by score,
// highest first, equal scores in file order; entries after the last record
// keep their values. A name is kept as one line of at most 255 characters
// (oneLineName).
HighScoreReadResult readHighScoreRecords(std::string_view text, HighScoreTable& table);

// The file bytes of all ten entries: "name",score,type CR LF each, with every
// double quote of a name stored as a single quote and every name made one
// line (oneLineName), so that a name can never hold a record of its own;
// Windows-1252 when every character fits, else UTF-8.
std::string formatHighScoreRecords(const HighScoreTable& table);

// How a save can replace the table file, by what the file system allows.
enum class SaveRoute {
    ReplaceByRename,  // a temporary file beside the old one, renamed over it
    RewriteInPlace,   // the folder takes no new file, but the file can be written
    LeaveAlone,       // a read-only file, or no file and a folder that takes none
};

struct SaveSite {
    bool fileExists = false;
    bool fileReadOnly = false;
    bool folderWritable = false;
};

SaveRoute chooseSaveRoute(const SaveSite& site);

// The high-score file of one screen. Loads read leniently, at most
// kMaxHighScoreFileBytes; a missing file is an empty read, and a path that
// leads to anything but a regular file is never opened. A save replaces the
// file that the path leads to (through symbolic links, which stay), by the
// route chooseSaveRoute gives: a new file of a name of its own, renamed over
// the old one, keeps the old one's permission bits. The first save after a
// load that was not clean also keeps a copy of the old file beside it as
// scores1.dat.bak, when there is room for it beside the new table; the table
// always comes first, and an old copy is removed when the table needs its room.
// A save by rename also removes the temporary files of both that a save cut
// short left beside them, once they are a minute old.
// An empty path is a table that is never read or saved. A file too long to
// read whole, a copy that cannot be kept and a lock that cannot be taken are
// reported to `warnings`, and so are scores brought within range.
// Several copies of the game may share one file: each holds lock() around its
// load, insert and save.
class HighScoreFile {
public:
    HighScoreFile(std::filesystem::path path, Warnings& warnings);

    // Returns whether the file read cleanly (a missing file does).
    bool load(HighScoreTable& table);
    // Returns false when the file could not be replaced; the old file is then
    // left as it was (a rewrite in place that fails halfway excepted).
    bool save(const HighScoreTable& table);

    const std::filesystem::path& path() const { return path_; }

    // Holds the table for one load-insert-save, so that another copy of the
    // game waits and then inserts into the table as this one left it. The
    // lock is on scores1.dat.lock beside the table (made when missing), or on
    // the table itself where its folder takes no new file; it is given up
    // after some seconds of waiting, so a stuck copy never stops this one.
    FileLock lock() const;

private:
    std::filesystem::path path_;
    Warnings& warnings_;
    bool keepCopyBeforeSave_ = false;
};

}  // namespace kwibo
