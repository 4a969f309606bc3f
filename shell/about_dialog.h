// The About box (template 1001): program name, version and a read-only
// text of version, licence, contact and credits lines. It keeps no state
// and is built anew, in the interface language of the moment, each time it
// opens; its text is English in both languages.
#pragma once

#include "platform/dialogs/dialog.h"
#include "platform/windows/handles.h"

namespace wf {

INT_PTR AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Command 6005: runs the About box modally, owned by `owner`; its result
// is of no use. The dispatcher holds the modal guard meanwhile.
void ShowAboutBox(HWND owner, int id);

}  // namespace wf
