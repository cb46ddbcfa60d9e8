#include "files/AnimalNames.h"

#include <string>
#include <vector>

#include "base/FileBytes.h"
#include "base/OneLineName.h"
#include "base/TextEncoding.h"

namespace kwibo {
namespace {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void addAnimalName(AnimalNames& names, std::string_view line)
{
    line = trimmed(line);
    const auto equals = line.find('=');
    if (line.empty() || line.front() == '#' || equals == std::string_view::npos)
        return;
    const std::string_view file = trimmed(line.substr(0, equals));
    const std::string name = oneLineName(trimmed(line.substr(equals + 1)));
    if (!file.empty() && !trimmed(name).empty())
        names.emplace(file, name);
}

}  // namespace

std::filesystem::path animalNamesPath(const RuntimeFolders& folders)
{
    return folders.file("Beeld", "namen.txt");
}

AnimalNames parseAnimalNames(std::string_view text)
{
    AnimalNames names;
    while (!text.empty()) {
        const auto end = text.find('\n');
        addAnimalName(names, text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return names;
}

AnimalNames readAnimalNames(const std::filesystem::path& path)
{
    const auto head = readFileHead(path, kMaxAnimalNamesBytes);
    if (!head)
        return {};
    // One line past the bound tells whether the last line read was cut off.
    std::vector<std::string> lines = decodeTextLines(head->bytes, kMaxAnimalNamesLines + 1);
    if ((head->cut || lines.size() > kMaxAnimalNamesLines) && !lines.empty())
        lines.pop_back();
    AnimalNames names;
    for (const std::string& line : lines)
        addAnimalName(names, line);
    return names;
}

}  // namespace kwibo
