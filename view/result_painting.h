// Drawing the result list and emptying it.
//
// Rows are drawn straight into the window, below the status line. While a
// selection is shown each row is drawn into BackBuffer first, its selected
// span inverted there, and the row copied to the window.
#pragma once

#include <cstdint>

#include "platform/windows/handles.h"

namespace wf {

// start 0: draws every visible row from TopRowPos.
// start > 0: the index of a line flag where newly stored text begins; draws
//            only the new rows, and only while the window is not yet full.
// start -1: draws every visible row and computes a new selection from
//            DragAnchor and DragPoint.
// Returns the maximum of the scroll range, in rows.
std::int32_t PaintResultList(HWND window, std::int32_t start);

// Empties the list and stores `fillPosition` in ResultFillPos: 0 before a
// scan or the scratchpad, -1 before the Getting Started text.
void ClearResultList(HWND window, std::int32_t fillPosition);

}  // namespace wf
