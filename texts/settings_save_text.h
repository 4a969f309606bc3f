// The status text after a settings save that failed.
#pragma once

namespace wf {

// The text for a SettingsSaveError code in the current interface language.
const char16_t* SettingsSaveErrorText(int error);

}  // namespace wf
