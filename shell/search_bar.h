// The desktop layout's search bar: a strip across the top of the main
// window holding the search dialog's controls under their ids (the
// expression field, the direction list, the four option boxes, the maximum
// with its up-down control, the Search button) and a few of its own: a
// drop-down of the history, the number of errors a search allows and
// "As you type".
//
// Return in any of its controls, the Search button or a choice from the
// history searches and puts the expression into the history; the rules are
// the search dialog's (search_controls.h). With "As you type" on, every
// change of the field searches at once, a running scan stopped first, and
// the history takes the expression only on Return or when the field loses
// the focus after such a search. Up and Down in the field walk the history.
// The bar only asks for searches (kSearchBarCommand to the main window);
// the command dispatcher runs them, by the same rules as every command.
#pragma once

#include <array>

#include "core/search_options.h"
#include "platform/windows/handles.h"
#include "platform/windows/messages.h"
#include "shell/shell_state.h"

namespace wf {

inline HWND& SearchBarWindow = ProgramShell.searchBarWindow;
// "As you type" is on.
inline bool& SearchAsYouType = ProgramShell.searchAsYouType;

// Creates the bar as a child of the main window (hidden until placed);
// null when it cannot be made.
HWND CreateSearchBar(HWND window);
void DestroySearchBar();

// Lays the bar's controls out for a main window `width` pixels wide, the
// controls flowing into as many rows as they need; returns the bar's height.
int PlaceSearchBar(int width);

// Shows AppFlags, MaxHits, AllowedErrors, the history and the texts of the
// interface language in the bar's controls.
void ShowSearchBarOptions();

// The Search command in the desktop layout: the focus into the expression
// field with its text selected.
void FocusSearchField();

// The Search button reads "Cancel" while a scan runs.
void ShowSearchBarScanning(bool scanning);

// For the message loops: Tab, Return and Escape of the bar's controls.
// True when the message was one of them and has been handled.
bool IsSearchBarMessage(const MSG* msg);

// A printable character typed while the list has the focus: the field
// takes the focus, its text selected, and the character.
void TypeIntoSearchField(WPARAM character);

// Puts `expression` into the field without a search of its own, for a
// search that came from elsewhere (a second start's look-up) and has put it
// into the history already.
void SetSearchFieldText(const char16_t* expression);

// Asks the main window for a search, once however often it is asked before
// the search starts; a search that commits wins over one that does not.
void RequestSearchBarSearch(bool commits);
bool SearchBarRequestPending();
void DropSearchBarRequest();

// The next requested search, read from the bar into the options, the
// history and the pattern: true when a scan is to run. An emptied field
// (while searching as the user types) empties the list instead and shows
// the dictionary's title; false when nothing is left to do.
bool TakeSearchBarRequest(HWND window);

// The history as the user has settled it: without the entry of a search as
// the user types that was neither confirmed nor left.
const std::array<HistoryEntry, kHistoryEntries>& CommittedSearchHistory();

}  // namespace wf
