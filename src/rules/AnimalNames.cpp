/*
 * Builds the picture-name table from a text file: a bounded read of raw bytes, a cut at a line
 * end, decoding to UTF-8, then parsing line by line. A failed read and a table without usable
 * lines both come out as an empty map.
 */
#include "rules/AnimalNames.h"

#include <fstream>
#include <string>

#include "base/ProgramFolder.h"
#include "base/TextEncoding.h"

namespace kwibo {
namespace {

std::string_view trimmed(std::string_view text)
{
    // Carriage returns count as blanks, so files with CRLF line ends parse alike.
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::filesystem::path animalNamesPath()
{
    return runtimeFile("Beeld", "namen.txt");
}

AnimalNames parseAnimalNames(std::string_view text)
{
    AnimalNames names;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // A last line without a line end leaves an empty rest, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);

        // The first '=' divides the line, so "a.gif=b=c" names a.gif "b=c".
        const auto equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string_view::npos)
            continue;
        const std::string_view file = trimmed(line.substr(0, equals));
        const std::string_view name = trimmed(line.substr(equals + 1));
        if (!file.empty() && !name.empty())
            names.emplace(file, name);
    }
    return names;
}

AnimalNames readAnimalNames(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    // One byte past the limit tells whether the file goes on beyond it.
    std::string bytes(kMaxAnimalNamesBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets the end and fail flags but not bad, so it passes here,
    // and gcount gives its real length.
    if (in.bad())
        return {};
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxAnimalNamesBytes) {
        // The search starts at the last byte within the limit. Without a line end there, nothing
        // is kept.
        const auto lastLineEnd = bytes.rfind('\n', kMaxAnimalNamesBytes - 1);
        bytes.resize(lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1);
    }
    return parseAnimalNames(decodeText(bytes));
}

}  // namespace kwibo
