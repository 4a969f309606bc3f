// Opening one of the program's own files (its ReadMe files) with the
// desktop's opener.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

// Opens `name` from the program's documents folder (beside the executables
// in a build tree, PREFIX/share/doc/wordferret in an installed copy).
// Returns the opener's result (1 opened, 0 the opener failed or is
// missing), or kProgramFileMissing when there is no such file; nothing is
// shown either way.
inline constexpr int kProgramFileMissing = -1;
int OpenProgramFile(HWND window, const char16_t* name);

}  // namespace wf
