#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kwibo {

// A player's name holds at most this many characters.
constexpr std::size_t kMaxNameCharacters = 255;

// A name as one line of plain text: every control character (C0 and C1,
// among them CR, LF and tab, and DEL) and the Unicode line and paragraph
// separators become a blank, and at most kMaxNameCharacters characters are
// kept. Other blanks are left as they are.
std::string oneLineName(std::string_view utf8);

}  // namespace kwibo
