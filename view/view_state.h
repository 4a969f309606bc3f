// The result list's view state: how the text in ResultBuffer is broken into
// display rows, which rows are on screen and what the pen has selected.
//
// A display row ends at a soft break (13), a break opportunity (8) or a line
// end (10). TopRowPos is where the first visible row begins: a line flag, or
// the unit after a 13 or 8. The scrolling and selection handlers change the
// scroll and selection values; the painting keeps VisibleRows and may move
// the drag end that lies past the text.
#pragma once

#include <cstdint>

#include "platform/drawing/gdi_handles.h"
#include "platform/drawing/geometry.h"

namespace wf {

// Display rows in the whole list; -1 while the list is empty.
inline std::int32_t RowCount = -1;
inline std::int32_t TopRowPos = 0;
// The scroll position in rows.
inline std::int32_t TopRowNumber = 0;
// After the last paint: -n when the list, drawn from the top, ended after n
// rows without filling the window; +n when n rows filled it (the page size);
// 0 after clearing.
inline std::int32_t VisibleRows = 0;
// The client width the text was last laid out at; the list lays it out
// again when the window's width differs.
inline int LayoutWidth = 0;

inline std::int32_t SelectionStart = 0;
// Units from SelectionStart up to the first unit after the selection; -1
// when nothing is selected.
inline std::int32_t SelectionLength = -1;

// The two ends of a drag selection in client pixels, as the pen gave them.
inline Point DragAnchor{};
inline Point DragPoint{};

// Where the current pen stroke began, in client pixels; x -1 while no
// stroke is in progress. Opening a menu of the menu bar ends the stroke.
inline constexpr std::int32_t kNoStroke = -1;
inline Point TapPoint{kNoStroke, 0};

// One row high off-screen surface for drawing rows while a selection is
// shown. A null bitmap means there is none yet.
struct RowBackBuffer {
    HBITMAP bitmap;
    HDC dc;
    int width = 0;
    int height = 0;
};
inline RowBackBuffer BackBuffer{};

// Deletes the back buffer's bitmap and memory context, if there are any; the
// bitmap handle is null afterwards.
void ReleaseBackBuffer();

// Puts the view state back to its program-start values (tests only).
void ResetViewStateForTests();

}  // namespace wf
