// The File menu's scratchpad commands and the result list's "Append to
// Scratchpad", with their message boxes, wait cursor and status line.
#pragma once

#include <cstdint>

#include "platform/windows/handles.h"

namespace wf {

// Without a window: Create, which makes the file empty when it does not
// exist yet. With the main window: Clear, which empties an existing file
// once the user answers Yes (and shows it again, empty, when the list shows
// it).
void EmptyScratchpad(HWND window);

// File > Scratchpad > Create: the Create of EmptyScratchpad, and a file that
// cannot be made is reported on the status line of `window`.
void CreateScratchpad(HWND window);

// Deletes the file once the user answers Yes.
void DeleteScratchpad(HWND window);

// Loads the file into the result list, which then shows the scratchpad
// (ResultFillPos -2).
void ShowScratchpad(HWND window);

// Appends the selection, from `offset` (its first visible unit) on, to the
// scratchpad as one line. 1 when the file was found to exist, 0 when nothing
// was done. A write that fails is reported on the window's status line (the
// file is then as it was before).
int AppendSelectionToScratchpad(HWND window, std::int32_t offset);

}  // namespace wf
