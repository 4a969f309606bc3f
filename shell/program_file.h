// Opening one of the program's own files (its ReadMe files) with the
// desktop's opener.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

// Opens `name` from the program's documents folder (beside the executables
// in a build tree, PREFIX/share/doc/wordferret in an installed copy).
// Returns the opener's result, or 0 when the file is missing; nothing is
// shown either way.
int OpenProgramFile(HWND window, const char16_t* name);

}  // namespace wf
