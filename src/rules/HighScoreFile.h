#pragma once

#include "rules/HighScoreTable.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kwibo {

// runtimeFile("Data", "scores1.dat")
std::filesystem::path highScoreFilePath();

struct HighScoreReadResult {
    int recordsRead = 0;  // entries 1..recordsRead were filled (at most 10)
    bool clean = true;    // false when anything was read leniently, skipped or ignored
};

// Reads the records of a score file's text (already decoded to UTF-8) into the
// table. One record a line: "name",score,type. Hand-edited lines are read
// leniently: blanks around fields, a name without quotes, a number field that
// is not a number (read as 0). A line without two commas is skipped; records
// past the tenth are ignored. Entries after the last record keep their values.
HighScoreReadResult readHighScoreRecords(std::string_view text, HighScoreTable& table);

// The file bytes of all ten entries: "name",score,type CR LF each, with every
// double quote of a name stored as a single quote; Windows-1252 when every
// character fits, else UTF-8.
std::string formatHighScoreRecords(const HighScoreTable& table);

// The high-score file of one screen. Loads read leniently; a missing file is an
// empty read. A save writes a temporary file beside the target and renames it
// over the old one. The first save after a load that was not clean first keeps
// a copy of the old file as scores1.dat.bak.
class HighScoreFile {
public:
    explicit HighScoreFile(std::filesystem::path path = highScoreFilePath());

    // Returns whether the file read cleanly (a missing file does).
    bool load(HighScoreTable& table);
    // Returns false when the file could not be replaced; the old file is then
    // left as it was.
    bool save(const HighScoreTable& table);

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    bool keepCopyBeforeSave_ = false;
};

}  // namespace kwibo
