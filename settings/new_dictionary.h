// The details of a dictionary just chosen with "Add": its name, file and
// type from the path, everything else the defaults of a new dictionary.
#pragma once

#include "settings/settings_fields.h"

namespace wf {

// True when the path ends in ".tdb", in any letter case.
bool IsLingoPadFileName(const char16_t* path);

// Fills the fields for the chosen file (a full path): Name and a new first
// list entry, selected, are its file name; File is the path; Title empty;
// the type by the extension; UTF-8, no reverse output, the current
// interface language; the options word 0x1C40; font size 12, maximum 99.
// The working profile's path becomes the chosen path, and EditIndex -1: the
// entry is new and not yet in the image.
void FillNewDictionaryFields(SettingsFields& fields, const char16_t* path);

}  // namespace wf
