// The main window's command ids (the low word of WM_COMMAND's wParam): sent
// by the menu bar and its File menu, posted at start-up and by a second
// start of the program.
#pragma once

namespace wf {

inline constexpr int kFileButtonCommand = 6001;
inline constexpr int kExitCommand = 6002;
inline constexpr int kExportHtmlCommand = 6003;
inline constexpr int kExportCsvCommand = 6004;
inline constexpr int kAboutCommand = 6005;
inline constexpr int kGettingStartedCommand = 6006;
// Search, or Cancel while a scan runs.
inline constexpr int kSearchCommand = 6007;
inline constexpr int kActivateCommand = 6008;
inline constexpr int kSettingsCommand = 6009;
inline constexpr int kCreateScratchpadCommand = 6010;
inline constexpr int kShowScratchpadCommand = 6011;
inline constexpr int kClearScratchpadCommand = 6012;
inline constexpr int kDeleteScratchpadCommand = 6013;
// Posted for each look-up a second start hands over, and for the one a
// start with --search or --selection makes when no instance runs.
inline constexpr int kLookupCommand = 6014;
// A search from the desktop layout's search bar; the notification code says
// whether the history takes the expression (Return, the Search button) or
// not (a change of the field while searching as the user types).
inline constexpr int kSearchBarCommand = 6015;
inline constexpr int kSearchBarCommits = 1;
inline constexpr int kSearchBarAsYouType = 0;
// F3 after a search that found nothing: the same search with one error.
inline constexpr int kTolerantSearchCommand = 6016;

}  // namespace wf
