/*
 * Turns the help file into a bounded list of lines: readHelpLines reads its head and passes the
 * bytes to readHelpText, which decodes them before splitting, so the line bounds apply to decoded
 * text.
 */
#include "files/HelpFile.h"

#include "base/AssetFiles.h"
#include "base/FileBytes.h"
#include "base/TextEncoding.h"

#include <system_error>

namespace kwibo {

std::filesystem::path helpFilePath(const RuntimeFolders& folders)
{
    return folders.dataFile(asset::kHelpText);
}

HelpFile readHelpText(std::string_view bytes)
{
    HelpFile help;
    help.status = HelpFileStatus::Read;
    const std::string text = decodeText(bytes);
    std::string_view rest = text;
    while (!rest.empty() && help.lines.size() < kMaxHelpLines) {
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A line is shown centred, so a long one keeps its middle: the part
        // on screen is the part a whole line would show there.
        help.lines.emplace_back(middleCharacters(line, kMaxHelpLineCharacters));
    }
    // Text is left over only when the line bound stopped the loop: 3000 lines that end in LF leave
    // nothing and are not cut, while one more character sets the flag.
    help.cut = !rest.empty();
    return help;
}

HelpFile readHelpLines(const std::filesystem::path& path, Warnings& warnings)
{
    std::error_code error;
    // An error from exists() is not taken as absence; the read below then decides.
    if (!std::filesystem::exists(path, error) && !error)
        return {};
    const auto head = readTextHead(path, kMaxHelpFileBytes);
    if (!head)
        return {HelpFileStatus::Unreadable, {}, false};
    HelpFile help = readHelpText(head->bytes);
    help.cut = help.cut || head->cut;
    if (help.cut)
        warnings.warnOnce("long help " + path.string(),
                          path.string() + " goes past 1 MiB or 3000 lines; only its first part is shown");
    return help;
}

}  // namespace kwibo
