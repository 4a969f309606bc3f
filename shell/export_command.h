// File > Export > HTML and CSV: asks for a file name with the save dialog
// and writes the whole result list into it.
#pragma once

#include "platform/windows/handles.h"

namespace wf {

// kExportHtmlCommand writes HTML, any other command CSV. Cancelling the
// dialog or a file that cannot be created ends quietly; a failed write is
// reported on the status line.
void ExportResultList(HWND window, int command);

}  // namespace wf
