/*
 * Moves a score table to and from a text file with one comma-separated record a line. load decodes
 * the file and readHighScoreRecords splits it into lines, each taken apart by readRecord; save
 * goes the other way through formatHighScoreRecords and writeNewFile. The two share
 * keepCopyBeforeSave_: a load that was not clean sets it, and the next save must then copy the old
 * file before replacing it.
 */
#include "rules/HighScoreFile.h"

#include "base/FileBytes.h"
#include "base/ProgramFolder.h"
#include "base/TextEncoding.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace kwibo {
namespace {

// Trims spaces and tabs only; text of nothing else gives an empty view.
std::string_view trimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A whole field as a finite decimal number, or nullopt.
std::optional<double> readNumber(std::string_view field)
{
    double value = 0.0;
    const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops at the first character it cannot use and accepts "inf" and "nan", so "12x"
    // is caught by the end pointer and "inf" by the finite check.
    if (result.ec != std::errc() || result.ptr != field.data() + field.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// One parsed line; clean turns false when any field had to be read leniently.
struct Record {
    std::string name;
    double score = 0.0;
    double type = 0.0;
    bool clean = true;
};

// Splits on the last two commas, so a name may hold commas with or without quotes.
std::optional<Record> readRecord(std::string_view line)
{
    const auto typeComma = line.rfind(',');
    // With the comma at 0, typeComma - 1 would wrap round and the next search would find the same
    // comma again.
    if (typeComma == std::string_view::npos || typeComma == 0)
        return std::nullopt;
    // For "A,B",12,1 this finds the comma before 12, and the one inside the name stays in the
    // name.
    const auto scoreComma = line.rfind(',', typeComma - 1);
    if (scoreComma == std::string_view::npos)
        return std::nullopt;

    const auto rawName = line.substr(0, scoreComma);
    const auto rawScore = line.substr(scoreComma + 1, typeComma - scoreComma - 1);
    const auto rawType = line.substr(typeComma + 1);
    auto name = trimBlanks(rawName);
    const auto scoreField = trimBlanks(rawScore);
    const auto typeField = trimBlanks(rawType);

    Record record;
    // The length check keeps a lone quote from serving as both the opening and the closing one.
    const bool quoted = name.size() >= 2 && name.front() == '"' && name.back() == '"';
    if (quoted)
        name = name.substr(1, name.size() - 2);
    record.name = std::string(name);
    const auto score = readNumber(scoreField);
    const auto type = readNumber(typeField);
    record.score = score.value_or(0.0);
    record.type = type.value_or(0.0);
    // The raw sizes show whether blanks were trimmed: "Jan" with its quotes is 5 = 3 + 2, while
    // one blank before it makes 6 and the record is not clean.
    record.clean = quoted && score && type && rawName.size() == name.size() + 2
                   && rawScore.size() == scoreField.size() && rawType.size() == typeField.size();
    return record;
}

// Writes the bytes to a new file and flushes them to disk before it is closed.
bool writeNewFile(const std::filesystem::path& path, std::string_view bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = true;
    // write may take only part of the bytes, so the loop goes on from where it stopped. An
    // interrupted call is repeated; a result of 0 counts as failure, which keeps the loop from
    // running forever.
    for (std::size_t written = 0; ok && written < bytes.size();) {
        const auto n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            written += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before save renames this file over the old one.
    ok = ok && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when an earlier step failed.
    return ::close(fd) == 0 && ok;
}

}  // namespace

std::filesystem::path highScoreFilePath()
{
    return runtimeFile("Data", "scores1.dat");
}

HighScoreReadResult readHighScoreRecords(std::string_view text, HighScoreTable& table)
{
    HighScoreReadResult result;
    while (!text.empty()) {
        // CR and LF each end a line, so CR LF leaves an empty line between them, which the blank
        // test skips.
        const auto end = text.find_first_of("\r\n");
        const auto line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (trimBlanks(line).empty())
            continue;
        const auto record = readRecord(line);
        if (!record) {
            result.clean = false;
            continue;
        }
        // An eleventh record makes the read unclean, so the next save keeps a copy before the
        // extra records are lost.
        if (result.recordsRead == HighScoreTable::kEntryCount) {
            result.clean = false;
            break;
        }
        const int i = ++result.recordsRead;
        table.HighNames[i] = record->name;
        table.HighScores[i] = record->score;
        table.HighTypes[i] = record->type;
        result.clean = result.clean && record->clean;
    }
    return result;
}

std::string formatHighScoreRecords(const HighScoreTable& table)
{
    std::string text;
    for (int i = 1; i <= HighScoreTable::kEntryCount; ++i) {
        std::string name = table.HighNames[i];
        for (char& c : name) {
            if (c == '"')
                c = '\'';
        }
        text += '"' + name + "\"," + formatScoreNumber(table.HighScores[i]) + ','
                + formatScoreNumber(table.HighTypes[i]) + "\r\n";
    }
    return encodeText(text);
}

HighScoreFile::HighScoreFile(std::filesystem::path path)
    : path_(std::move(path))
{
}

bool HighScoreFile::load(HighScoreTable& table)
{
    std::error_code error;
    if (!std::filesystem::exists(path_, error) && !error) {
        // There is nothing to copy, and a flag left set would make save fail at copy_file.
        keepCopyBeforeSave_ = false;
        return true;
    }
    const auto bytes = readFileBytes(path_);
    // An unreadable file leaves the table untouched, but an unclean one has still filled in what
    // could be read.
    const bool clean = bytes && readHighScoreRecords(decodeText(*bytes), table).clean;
    keepCopyBeforeSave_ = !clean;
    return clean;
}

bool HighScoreFile::save(const HighScoreTable& table)
{
    if (keepCopyBeforeSave_) {
        std::error_code error;
        auto backup = path_;
        backup += ".bak";
        std::filesystem::copy_file(path_, backup, std::filesystem::copy_options::overwrite_existing, error);
        // Without the copy, the save stops here and the old file stays in place.
        if (error)
            return false;
    }
    // The temporary file sits in the target's folder, so the rename need not cross file systems.
    auto temporary = path_;
    temporary += ".tmp";
    std::error_code error;
    if (!writeNewFile(temporary, formatHighScoreRecords(table))) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, path_, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    // Cleared only after the rename, so a failed save copies again next time, and later saves
    // leave the copy alone.
    keepCopyBeforeSave_ = false;
    return true;
}

}  // namespace kwibo
