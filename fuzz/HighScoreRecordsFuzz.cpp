// Feeds arbitrary file bytes to the high-score reader. Whatever it reads must
// be names of one line, and format into ten lines of records that read back
// cleanly as the same table.

#include "base/OneLineName.h"
#include "base/TextEncoding.h"
#include "files/HighScoreFile.h"
#include "rules/HighScoreTable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The name as the check below expects it after a save and reload: each double quote has become a
// single one, so a"b has to come back as a'b.
std::string asStored(std::string name)
{
    for (char& c : name) {
        if (c == '"')
            c = '\'';
    }
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kwibo;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    HighScoreTable table;
    const HighScoreReadResult result = readHighScoreRecords(decodeText(bytes), table);
    if (result.recordsRead < 0 || result.recordsRead > HighScoreTable::kEntryCount)
        std::abort();
    for (int i = 0; i < HighScoreTable::kEntryCount; ++i) {
        // Passing the name through oneLineName again must change nothing, so a name that still
        // holds a control character or runs past 255 characters stops the run here.
        if (table.listLine(i).empty() || oneLineName(table.entries[i].name) != table.entries[i].name)
            std::abort();
    }

    const std::string saved = formatHighScoreRecords(table);
    // Both counts must be exact, so a line break that slipped out of a name into the saved text
    // shows up as one too many.
    if (std::count(saved.begin(), saved.end(), '\n') != HighScoreTable::kEntryCount
        || std::count(saved.begin(), saved.end(), '\r') != HighScoreTable::kEntryCount)
        std::abort();
    HighScoreTable reloaded;
    const HighScoreReadResult again = readHighScoreRecords(decodeText(saved), reloaded);
    // The first read may report input that is not clean; text the program formatted itself gets no
    // such allowance and must yield the full table.
    if (!again.clean || again.recordsRead != HighScoreTable::kEntryCount)
        std::abort();
    for (int i = 0; i < HighScoreTable::kEntryCount; ++i) {
        const HighScoreEntry& before = table.entries[i];
        const HighScoreEntry& after = reloaded.entries[i];
        if (after.name != asStored(before.name) || after.score != before.score || after.exercise != before.exercise)
            std::abort();
    }
    return 0;
}
