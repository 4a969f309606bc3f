// The program's dialog templates, registered under their resource ids.
#pragma once

namespace wf {

// Registers every template not registered yet; safe to call again (after a
// test reset, too). False when one cannot be registered.
bool RegisterDialogTemplates();

}  // namespace wf
