// Feeds arbitrary file bytes to the help text reader. Whatever it reads must
// stay within its bounds: at most 3000 lines of valid UTF-8, each without its
// line end and at most 500 characters long.

#include "base/TextEncoding.h"
#include "files/HelpFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kwibo;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const HelpFile help = readHelpText(bytes);
    if (help.status != HelpFileStatus::Read || help.lines.size() > static_cast<std::size_t>(kMaxHelpLines))
        std::abort();
    for (const std::string& line : help.lines) {
        const std::size_t characters = characterCount(line);
        if (!isValidUtf8(line) || characters > kMaxHelpLineCharacters || line.find('\n') != std::string::npos)
            std::abort();
        // A line keeps no CR of its line end (one cut at the bound may end in a CR of its own).
        if (characters < kMaxHelpLineCharacters && !line.empty() && line.back() == '\r')
            std::abort();
    }
    // A text with fewer line ends than the bound is read whole.
    if (!help.cut && help.lines.size() == static_cast<std::size_t>(kMaxHelpLines) && bytes.find('\n') == bytes.npos)
        std::abort();
    return 0;
}
