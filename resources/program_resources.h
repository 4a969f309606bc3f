// The menu bar 2001 and its menu, and the string table entries it names.
//
// Resource texts are English; the program rewrites them in the interface
// language at start-up and relies only on the File menu's positions:
//   0 Help (About, Getting Started)   1 separator   2 Settings
//   3 separator   4 Scratchpad (Create, Show, Clear, Delete)   5 separator
//   6 Export (HTML, CSV)   7 separator   8 Exit
#pragma once

namespace wf {

inline constexpr int kMainMenuBarId = 2001;
inline constexpr int kFileStringId = 12001;
inline constexpr int kSearchStringId = 12002;

// Registers the program's resources with the platform; safe to call again.
// False when they cannot be registered.
bool RegisterProgramResources();

// The string table: null for an unknown id.
const char16_t* LoadResourceString(int id);

}  // namespace wf
