#include "files/AnimalNames.h"

#include <string>
#include <vector>

#include "base/AssetFiles.h"
#include "base/FileBytes.h"
#include "base/OneLineName.h"
#include "base/TextEncoding.h"

namespace kwibo {
namespace {

// The blanks around a line and its two parts; a CR of a CR LF end stays on
// the line when the text is split on LF.
constexpr std::string_view kBlanks = " \t\r";

void addAnimalName(AnimalNames& names, std::string_view line)
{
    line = trimmed(line, kBlanks);
    const auto equals = line.find('=');
    if (line.empty() || line.front() == '#' || equals == std::string_view::npos)
        return;
    const std::string_view file = trimmed(line.substr(0, equals), kBlanks);
    const std::string name = oneLineName(trimmed(line.substr(equals + 1), kBlanks));
    if (!file.empty() && !trimmed(name, kBlanks).empty())
        names.emplace(file, name);
}

}  // namespace

std::filesystem::path animalNamesPath(const RuntimeFolders& folders)
{
    return folders.pictureFile(asset::kAnimalNames);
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
