#include "files/HighScoreFile.h"

#include "base/FileBytes.h"
#include "base/OneLineName.h"
#include "base/TextEncoding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include <sys/stat.h>

namespace kwibo {
namespace {

// The blanks around a field and of an empty line; the lines are split on CR and LF.
constexpr std::string_view kBlanks = " \t";

// A whole field as a finite decimal number, or nullopt.
std::optional<double> readNumber(std::string_view field)
{
    double value = 0.0;
    const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
    if (result.ec != std::errc() || result.ptr != field.data() + field.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

struct Record {
    std::string name;
    double score = 0.0;
    double type = 0.0;
    bool clean = true;
    bool scoreInRange = true;
};

// Splits on the last two commas, so a name may hold commas with or without quotes.
std::optional<Record> readRecord(std::string_view line)
{
    const auto typeComma = line.rfind(',');
    if (typeComma == std::string_view::npos || typeComma == 0)
        return std::nullopt;
    const auto scoreComma = line.rfind(',', typeComma - 1);
    if (scoreComma == std::string_view::npos)
        return std::nullopt;

    const auto rawName = line.substr(0, scoreComma);
    const auto rawScore = line.substr(scoreComma + 1, typeComma - scoreComma - 1);
    const auto rawType = line.substr(typeComma + 1);
    auto name = trimmed(rawName, kBlanks);
    const auto scoreField = trimmed(rawScore, kBlanks);
    const auto typeField = trimmed(rawType, kBlanks);

    Record record;
    const bool quoted = name.size() >= 2 && name.front() == '"' && name.back() == '"';
    if (quoted)
        name = name.substr(1, name.size() - 2);
    record.name = oneLineName(name);
    const auto score = readNumber(scoreField);
    const auto type = readNumber(typeField);
    // A score no game can make is brought to the nearest one it can, so that
    // its row of the top-10 still has room for the name and the type.
    record.score = std::clamp(score.value_or(0.0), HighScoreTable::kLowestScore, HighScoreTable::kHighestScore);
    record.scoreInRange = record.score == score.value_or(0.0);
    record.type = type.value_or(0.0);
    record.clean = quoted && score && type && record.scoreInRange && rawName.size() == name.size() + 2
                   && rawScore.size() == scoreField.size() && rawType.size() == typeField.size();
    return record;
}

// The file that a path names, its symbolic links followed. A save replaces
// that file, so that the links stay.
std::filesystem::path linkTarget(std::filesystem::path path)
{
    std::error_code error;
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(path, error); ++hops) {
        const auto target = std::filesystem::read_symlink(path, error);
        if (error)
            break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

// Copies the table file to its backup name, made under a name of its own and
// renamed, so that a copy cut short by a full disk never replaces an older one.
void keepCopy(const std::filesystem::path& table, const std::filesystem::path& backup, Warnings& warnings)
{
    const TemporaryFile copy = copyToTemporaryFile(table, backup);
    std::error_code error;
    if (copy.error == 0)
        std::filesystem::rename(copy.path, backup, error);
    if (copy.error != 0 || error) {
        std::filesystem::remove(copy.path, error);
        warnings.warnOnce("table backup", "cannot keep a copy of " + table.string() + " as " + backup.string()
                                              + " (is the disk full?); the new table is saved without it");
    }
}

}  // namespace

HighScoreReadResult readHighScoreRecords(std::string_view text, HighScoreTable& table)
{
    HighScoreReadResult result;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        const auto line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (trimmed(line, kBlanks).empty())
            continue;
        const auto record = readRecord(line);
        if (!record) {
            result.clean = false;
            continue;
        }
        if (result.recordsRead == HighScoreTable::kEntryCount) {
            result.clean = false;
            break;
        }
        table.entries[result.recordsRead++] = {record->name, record->score, record->type};
        result.clean = result.clean && record->clean;
        result.scoresInRange = result.scoresInRange && record->scoreInRange;
    }
    // The game only ever writes the records highest first; InsertScore needs
    // that order to find the place of a new score.
    table.orderByScore(result.recordsRead);
    return result;
}

std::string formatHighScoreRecords(const HighScoreTable& table)
{
    std::string text;
    for (const HighScoreEntry& entry : table.entries) {
        std::string name = oneLineName(entry.name);
        for (char& c : name) {
            if (c == '"')
                c = '\'';
        }
        text += '"' + name + "\"," + formatScoreNumber(entry.score) + ',' + formatScoreNumber(entry.exercise) + "\r\n";
    }
    return encodeText(text);
}

HighScoreFile::HighScoreFile(std::filesystem::path path, Warnings& warnings)
    : path_(std::move(path)), warnings_(warnings)
{
}

bool HighScoreFile::load(HighScoreTable& table)
{
    std::error_code error;
    if (!std::filesystem::exists(path_, error) && !error) {
        keepCopyBeforeSave_ = false;
        return true;
    }
    const auto head = readTextHead(path_, kMaxHighScoreFileBytes);
    if (head && head->cut)
        warnings_.warnOnce("long table " + path_.string(),
                           path_.string() + " is larger than 64 KiB; only its first 64 KiB are read");
    const auto read = head ? std::optional(readHighScoreRecords(decodeText(head->bytes), table)) : std::nullopt;
    if (read && !read->scoresInRange)
        warnings_.warnOnce("score range " + path_.string(),
                           path_.string() + " holds scores outside " + formatScoreNumber(HighScoreTable::kLowestScore)
                               + " to " + formatScoreNumber(HighScoreTable::kHighestScore)
                               + "; each is read as the nearer of the two");
    const bool clean = read && read->clean && !head->cut;
    keepCopyBeforeSave_ = !clean;
    return clean;
}

SaveRoute chooseSaveRoute(const SaveSite& site)
{
    if (site.fileExists && site.fileReadOnly)
        return SaveRoute::LeaveAlone;
    if (site.folderWritable)
        return SaveRoute::ReplaceByRename;
    return site.fileExists ? SaveRoute::RewriteInPlace : SaveRoute::LeaveAlone;
}

FileLock HighScoreFile::lock() const
{
    constexpr std::chrono::seconds kPatience(3);
    if (path_.empty())
        return {};
    const std::filesystem::path target = linkTarget(path_);
    auto lockFile = target;
    lockFile += ".lock";
    FileLock lock(lockFile, true, kPatience);
    if (!lock.held())
        lock = FileLock(target, false, kPatience);
    std::error_code error;
    if (!lock.held() && std::filesystem::exists(target, error))
        warnings_.warnOnce("table lock",
                           "cannot lock " + path_.string()
                               + "; another copy of the game saving at the same moment may lose a record");
    return lock;
}

bool HighScoreFile::save(const HighScoreTable& table)
{
    if (path_.empty())
        return false;
    const std::filesystem::path target = linkTarget(path_);
    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode))
        return false;
    const SaveSite site{exists, exists && !mayWrite(target), mayWrite(target.parent_path())};
    const SaveRoute route = chooseSaveRoute(site);
    if (route == SaveRoute::LeaveAlone)
        return false;

    const std::string bytes = formatHighScoreRecords(table);
    if (route == SaveRoute::RewriteInPlace) {
        // A folder that takes no new file takes no copy either.
        if (!overwriteFile(target, bytes))
            return false;
        keepCopyBeforeSave_ = false;
        return true;
    }

    auto backup = target;
    backup += ".bak";
    // What earlier saves cut short left behind; another copy's save takes far less than this.
    constexpr std::chrono::minutes kStaleAfter(1);
    removeStaleTemporaryFiles(target, kStaleAfter);
    removeStaleTemporaryFiles(backup, kStaleAfter);
    const std::optional<mode_t> mode = exists ? std::optional<mode_t>(status.st_mode & 07777) : std::nullopt;
    TemporaryFile newTable = writeTemporaryFile(target, bytes, mode);
    std::error_code error;
    if (isOutOfRoom(newTable.error) && std::filesystem::remove(backup, error))
        newTable = writeTemporaryFile(target, bytes, mode);
    if (newTable.error != 0)
        return false;
    if (keepCopyBeforeSave_ && exists)
        keepCopy(target, backup, warnings_);
    std::filesystem::rename(newTable.path, target, error);
    if (error) {
        std::filesystem::remove(newTable.path, error);
        return false;
    }
    keepCopyBeforeSave_ = false;
    return true;
}

}  // namespace kwibo
