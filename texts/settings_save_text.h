// The status text after a settings save that failed: what failed, on
// which file, and why.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wf {

// The short text for a SettingsSaveError code in the current interface
// language.
const char16_t* SettingsSaveErrorText(int error);

// The whole message for `error` in the language of `languageBit`
// (GermanUi): the short text, the settings file and the reason, e.g.
// "Error while saving the settings: /home/a/w.ini: the file is read-only".
// Zero-terminated into `out` (`room` units), cut to fit.
void FormatSettingsSaveError(int error, std::uint32_t languageBit, char16_t* out, std::size_t room);

}  // namespace wf
