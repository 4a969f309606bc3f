// What the pen selected in the result list, as text for others: the
// clipboard, the search field's suggestion and the scratchpad.
#pragma once

#include <cstdint>

#include "platform/windows/handles.h"

namespace wf {

// Longest suggested search expression taken from a selection.
inline constexpr int kSuggestedExpressionUnits = 63;

// The offset from SelectionStart of the first selected unit that is not a
// blank, a mark toggle, a line end or the line flag after a line end. Not
// less than SelectionLength when the selection shows nothing (also when
// nothing is selected).
std::int32_t SelectionContentOffset();

// Writes the selected text into WideScratch, zero-terminated, and returns
// its length; -1 when the selection shows nothing. Marks and break
// opportunities are left out, row breaks become one blank; with `keepLines`
// line ends become CR LF (none after the last line) and the text is cut to
// what WideScratch holds, else they become blanks and the text is cut to
// kSuggestedExpressionUnits.
int BuildSelectionText(bool keepLines);

// 0 when the selection shows nothing. With a window the whole selected
// text, lines kept (CR LF between them), goes to the clipboard, however
// long; with a null window it is built in WideScratch as one line of at
// most 63 units, for the search field.
int CopySelection(HWND window);

}  // namespace wf
