#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kwibo {

// Text files are read as UTF-8 when their bytes are valid UTF-8 and as
// Windows-1252 otherwise; in memory all text is UTF-8.

bool isValidUtf8(std::string_view bytes);

// The bytes of a file as UTF-8 text: unchanged when valid UTF-8, else each byte
// taken as a Windows-1252 character (all 256 byte values map to a character).
// A UTF-8 byte-order mark at the start is left out.
std::string decodeText(std::string_view bytes);

// Bytes cut at a bound may end inside a UTF-8 sequence; this leaves that
// partial character out, so that the rest still reads as UTF-8.
std::string_view withoutCutCharacter(std::string_view bytes);

// UTF-8 text as file bytes: Windows-1252 when every character has a byte there
// and those bytes read back as the same text; otherwise the UTF-8 unchanged.
std::string encodeText(std::string_view utf8);

// The number of characters (code points) of valid UTF-8 text.
std::size_t characterCount(std::string_view utf8);

// The first `count` characters of valid UTF-8 text (all of it when shorter).
std::string_view firstCharacters(std::string_view utf8, std::size_t count);

// The middle `count` characters of valid UTF-8 text (all of it when shorter):
// as many characters are left off at the start as at the end, or one fewer.
std::string_view middleCharacters(std::string_view utf8, std::size_t count);

}  // namespace kwibo
