#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kwibo {

// Text files are read as UTF-16 when they start with its byte-order mark (as
// editors write "Unicode" text), as UTF-8 when their bytes are valid UTF-8 and
// as Windows-1252 otherwise; in memory all text is UTF-8.

bool isValidUtf8(std::string_view bytes);

// The bytes of a file as UTF-8 text: unchanged when valid UTF-8, else each byte
// taken as a Windows-1252 character (all 256 byte values map to a character).
// A UTF-8 byte-order mark at the start is left out. After a UTF-16
// byte-order mark (FF FE or FE FF) the bytes are UTF-16 of that byte order.
std::string decodeText(std::string_view bytes);

// The first `maxLines` lines of a text file's bytes as UTF-8, without their
// CR LF or LF ends. UTF-16 text is decoded as a whole; otherwise each line is
// decoded on its own, so a line that is not valid UTF-8 is read as
// Windows-1252 without changing how the other lines read.
std::vector<std::string> decodeTextLines(std::string_view bytes, std::size_t maxLines);

// Bytes cut at a bound may end inside a UTF-8 sequence; this leaves that
// partial character out, so that the rest still reads as UTF-8.
std::string_view withoutCutCharacter(std::string_view bytes);

// UTF-8 text as file bytes: Windows-1252 when every character has a byte there
// and those bytes read back as the same text; otherwise the UTF-8 unchanged.
std::string encodeText(std::string_view utf8);

// The text without the characters of `blanks` at its start and at its end.
std::string_view trimmed(std::string_view text, std::string_view blanks);

// The number of characters (code points) of valid UTF-8 text.
std::size_t characterCount(std::string_view utf8);

// The first `count` characters of valid UTF-8 text (all of it when shorter).
std::string_view firstCharacters(std::string_view utf8, std::size_t count);

// The middle `count` characters of valid UTF-8 text (all of it when shorter):
// as many characters are left off at the start as at the end, or one fewer.
std::string_view middleCharacters(std::string_view utf8, std::size_t count);

}  // namespace kwibo
