// The settings dialog's template 1003, in dialog units. Its texts are empty
// but for the "x" button: the dialog sets them in the interface language
// when it opens.
#pragma once

#include "platform/dialogs/dialog_template.h"

namespace wf {

extern const DialogTemplate kSettingsDialogTemplate;

}  // namespace wf
