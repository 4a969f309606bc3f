// Turning the settings dialog's fields back into a block of settings text
// and splicing it into the settings image: the entry in edit is rewritten
// at its place or moved to the top, or a block is cut out.
#pragma once

#include <cstddef>
#include <cstdint>

#include "settings/settings_fields.h"
#include "settings/settings_state.h"

namespace wf {

// Dialog command words that cause a store: the control id in the low 16
// bits, the notification code in the high 16 bits.
inline constexpr std::uint32_t kConfirmCommand = 1;          // OK
inline constexpr std::uint32_t kDoubleTapCommand = 0x20FAB;  // double tap on a list entry
inline constexpr std::uint32_t kSelectCommand = 0x10FAB;     // the list's selection changed
inline constexpr std::uint32_t kAddCommand = 4013;
inline constexpr std::uint32_t kDeleteCommand = 4015;

// Writes the block text for `fields` and WorkingProfile's path into
// LineBuffer and returns its length in bytes.
std::size_t BuildProfileBlock(const SettingsFields& fields);

// Whether the store for `command` would be refused because the block it
// inserts would make the image reach 65536 bytes. Only a store that
// inserts a block (not a Delete, and not with nothing in edit) can be.
bool StoreWouldOverflow(const SettingsFields& fields, std::uint32_t command);

// Stores the entry in edit into the image and loads the entry to show next
// into WorkingProfile, for the command that caused it; then EditIndex is -2.
// A Delete also removes the selected entry from `fields.dictionaries` (the
// list then has no selection). Returns false when nothing changed: the
// block would make the image reach 65536 bytes, a Select chose the entry
// already in edit, or the changed image would not read back as the list
// the dialog shows (StoreUnreadableLine then says why).
bool StoreProfileBlock(SettingsFields& fields, std::uint32_t command);

// 0, or the line (counted from 1) of the changed image that ended its parse
// and so made the last store refuse: a line the parser cannot read hides
// every block after it, and a store that would put an entry there, or
// write such a line itself (a very long title), would be lost on reading.
inline int& StoreUnreadableLine = ProgramSettings.storeUnreadableLine;

}  // namespace wf
