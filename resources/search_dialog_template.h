// The search dialog's template 1002, in dialog units. Its texts are empty:
// the dialog sets them in the interface language when it opens.
#pragma once

#include "platform/dialogs/dialog_template.h"

namespace wf {

extern const DialogTemplate kSearchDialogTemplate;

}  // namespace wf
