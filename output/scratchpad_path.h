// The scratchpad file's name, derived from the active dictionary's path.
//
// Each dictionary has its own scratchpad beside it: the dictionary path
// without its extension, followed by "_pad.txt". A path whose last "." comes
// after its last folder separator ("/", or "\" in a path written on the
// handheld) loses that extension; otherwise the whole path is kept. A path
// holding neither gives no name.
//
// A dictionary in a folder the user cannot write (a system word list) has
// its scratchpad in the data folder instead: the program folder's
// "scratchpads/" for a copy run from where it was built, and
// $XDG_DATA_HOME/wordferret/scratchpads/ for an installed one, under the
// same file name. A scratchpad that exists beside the dictionary is used
// all the same. Every command that uses the scratchpad finds it this way.
#pragma once

#include <cstddef>

namespace wf {

// Room of a buffer handed to ScratchpadPath (WideScratch, or a path buffer of
// the same size).
inline constexpr std::size_t kScratchpadPathUnits = 1024;

inline constexpr int kNoScratchpadName = -1;
inline constexpr int kScratchpadMissing = 0;
inline constexpr int kScratchpadExists = 1;

// Writes the scratchpad name for DictionaryPath, zero-terminated, into
// `buffer` (kScratchpadPathUnits units). Returns kNoScratchpadName when the
// path gives no name (the buffer is then left empty), else kScratchpadExists
// when the file opens for reading and kScratchpadMissing when it does not.
int ScratchpadPath(char16_t* buffer);

// The same rule for any zero-terminated path; false when it gives no name.
bool BuildScratchpadPath(const char16_t* dictionaryPath, char16_t* buffer);

// The data folder's place for the scratchpad named `besidePath` (the name
// beside the dictionary); false when there is no data folder or no room.
bool BuildDataFolderScratchpadPath(const char16_t* besidePath, char16_t* buffer);

}  // namespace wf
