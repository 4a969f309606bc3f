// The About box's template 1001, in dialog units. Its caption and texts
// are empty: the dialog sets them when it opens.
#pragma once

#include "platform/dialogs/dialog_template.h"

namespace wf {

extern const DialogTemplate kAboutDialogTemplate;

}  // namespace wf
