// The start-up paths: the program's own path and folder, the settings file
// and the active dictionary file.
//
// The program path is the path of the windowed `wordferret` executable. The
// command-line tool lives beside it and reports the same program path, so
// that both find the same settings file and default dictionary.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace wf {

inline constexpr std::size_t kMaxPathUnits = 260;  // including the terminator
inline constexpr std::size_t kMaxRelativePathUnits = 1023;
inline constexpr char16_t kPathSeparator = u'/';
inline constexpr char16_t kProgramFileName[] = u"wordferret";
inline constexpr char16_t kDefaultDictionaryName[] = u"de-en.txt";

using PathBuffer = std::array<char16_t, kMaxPathUnits>;

inline PathBuffer SettingsPath{};
inline PathBuffer DictionaryPath{};

inline constexpr int kProgramPathOnly = 1;         // mode > 0
inline constexpr int kDefaultDictionaryOnly = 0;   // mode 0
inline constexpr int kProgramPathAndDefault = -1;  // mode < 0

// mode > 0: `path` receives the program path; returns the index of its last
//           separator (-1 when it has none).
// mode 0:   `path` receives the program folder plus "de-en.txt"; returns
//           the folder's length including its separator.
// mode < 0: `path` receives the program path and DictionaryPath the default
//           dictionary; returns the folder's length as for mode 0.
int GetProgramPath(PathBuffer& path, int mode);

// True when `path` opens for reading. With `relative` the path is taken
// relative to the program folder; the combined path is left in WideScratch.
bool FileExists(const char16_t* path, bool relative);

// Index of the last "/" (or "\") of a zero-terminated path, -1 when none.
int LastSeparatorIndex(const char16_t* path);

}  // namespace wf
