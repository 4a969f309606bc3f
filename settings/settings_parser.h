// The settings file format: blocks that begin with "[name]" and hold
// "key=value" lines, read from the UTF-8 image in BlockBuffer.
//
// The same pass locates blocks by number (for cutting and inserting them)
// and fills the settings dialog's dictionary list.
#pragma once

#include <cstdint>

#include "settings/dictionary_list_sink.h"
#include "settings/dictionary_profile.h"
#include "settings/settings_state.h"

namespace wf {

inline constexpr std::size_t kSettingsLineUnits = 1024;

// The flags word of a fresh profile: German texts when the device speaks German.
std::uint32_t DefaultProfileFlags();

// Sets a profile to its defaults. The options word keeps only kSettingsUtf8;
// the path is not touched.
void ResetProfile(StartMessageBuffer& startMessage, std::uint32_t& options, std::uint32_t& flags,
                  std::int32_t& fontSize, std::int32_t& maxHits, std::int32_t fontSizeDefault);
void ResetProfile(const ProfileFields& profile, std::int32_t fontSizeDefault);

// Reads the first `length` bytes of BlockBuffer. `blockP` and `blockQ` are
// optional: block numbers on entry, byte offsets of their header lines on
// return (the length when a block does not exist). `profile` receives block
// Q (block 0 when it is not given). Returns the byte length of block P.
std::int32_t ParseSettings(std::size_t length, std::int32_t* blockP, std::int32_t* blockQ,
                           DictionaryListSink* dialog, const ProfileFields& profile);

// After ParseSettings: the line (counted from 1) that ended the parse before
// the end of the image, a line of 1024 bytes or more that does not decode;
// 0 when the parse saw the whole image. Nothing after that line is seen.
inline int& ParseStoppedAtLine = ProgramSettings.parseStoppedAtLine;

}  // namespace wf
