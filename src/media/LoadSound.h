#pragma once

#include <string>

namespace kwibo {

// The sound image of programFolder()/Geluid/<name>: the file's bytes read in
// blocks of 1024, the last block filled up with zero bytes (a whole block of
// them when the size is a multiple of 1024), leading and trailing blanks
// removed but never inside the WAV data that the file's header announces.
// The empty string when the file cannot be read.
std::string LoadSound(const std::string& name);

}  // namespace kwibo
