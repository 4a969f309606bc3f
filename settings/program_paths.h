// The start-up paths: the program's own path and folder, the settings file
// and the active dictionary file.
//
// A build tree is portable: the settings file, the default dictionary,
// relative DataBase values and the ReadMe files all lie beside the
// executables, and the program path is the path of the windowed
// `wordferret` executable. An installed copy (PREFIX/bin/wordferret with a
// folder PREFIX/share/wordferret) cannot write beside itself, so the user's
// own folders stand in for the program folder: the settings file lies in
// $XDG_CONFIG_HOME/wordferret/, dictionaries in $XDG_DATA_HOME/wordferret/
// (and the program path is that folder plus "wordferret"), the ReadMe files
// in PREFIX/share/doc/wordferret/. The command-line tool lives beside the
// windowed program and asks the same questions here, so both find the same
// files.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "settings/path_buffer.h"
#include "settings/settings_state.h"

namespace wf {

inline constexpr std::size_t kMaxRelativePathUnits = 1023;
inline constexpr char16_t kPathSeparator = u'/';
inline constexpr char16_t kProgramFileName[] = u"wordferret";
inline constexpr char16_t kDefaultDictionaryName[] = u"de-en.txt";
inline constexpr char16_t kDefaultSettingsName[] = u"wordferret.ini";
// Where the system's German-English word list lies once its package is
// installed (WF_SYSTEM_WORD_LIST=PATH names another place).
inline constexpr char16_t kSystemWordListPath[] = u"/usr/share/trans/de-en";
inline constexpr char16_t kSystemWordListFolder[] = u"/usr/share/trans/";

inline PathBuffer& SettingsPath = ProgramSettings.settingsPath;
inline PathBuffer& DictionaryPath = ProgramSettings.dictionaryPath;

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

// The settings file used without a command-line argument: the settings
// folder plus "wordferret.ini"; empty when that does not fit.
void GetDefaultSettingsPath(PathBuffer& path);

enum class ProgramLayout { Portable, Installed };

// The one place that decides how this copy keeps its files: Installed when
// the executable lies in a folder "bin" whose parent holds share/wordferret.
ProgramLayout CurrentProgramLayout();

enum class ProgramFolderKind {
    Data,       // the default dictionary and relative DataBase values
    Settings,   // the default settings file
    Documents,  // the ReadMe files
    State,      // what the window remembers between starts (installed copies)
};

// Writes the folder, zero-terminated and ending in "/", into `folder` (room
// units) and returns its length; 0 (and an empty text) when it cannot be
// formed or does not fit.
std::size_t GetProgramFolder(ProgramFolderKind kind, char16_t* folder, std::size_t room);

// Creates the user's settings and data folders of an installed copy (mode
// 0700) where they are missing; a portable copy needs none. False when one
// could not be created.
bool CreateUserFolders();

// The system's word list when this copy should point the user to it: an
// installed copy without a settings file and without a default dictionary
// on a system where the list exists. Null otherwise.
const char16_t* OfferedSystemWordList();
// The folder in which to look for a dictionary to add: the system list's
// folder when the list is offered, else null (the caller's own default).
const char16_t* DictionaryBrowseFolder();

// Tests point these at a fixture; null restores the system's own.
void SetSystemWordListForTests(const char16_t* path, const char16_t* folder);

// True when `path` opens for reading. With `relative` the path is taken
// relative to the program's documents folder (where its ReadMe files lie);
// the combined path is left in WideScratch.
bool FileExists(const char16_t* path, bool relative);

// Index of the last "/" (or "\") of a zero-terminated path, -1 when none.
int LastSeparatorIndex(const char16_t* path);

}  // namespace wf
