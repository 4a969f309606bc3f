// The settings dialog's "Add" and "Add Dictionary": choosing a dictionary
// file and showing the details of the new entry.
#pragma once

#include <cstdint>

#include "platform/windows/handles.h"

namespace wf {

// Opens the file chooser. With a file chosen, the new entry stands first in
// the list and the selector, selected, with the defaults of a new
// dictionary (LingoPad for a ".tdb" name in any letter case), and
// EditIndex is -1. Cancelled, the entry that was in edit before the store
// (`entryBeforeAdd`, as StoreBeforeAdd returned it) is put back into edit.
void AddDictionaryFile(HWND dialog, std::int32_t entryBeforeAdd);

}  // namespace wf
