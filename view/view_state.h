// The result list's view state: how the text in ResultBuffer is broken into
// display rows, which rows are on screen and what the pen has selected.
//
// A display row ends at a soft break (13), a break opportunity (8) or a line
// end (10). TopRowPos is where the first visible row begins: a line flag, or
// the unit after a 13 or 8. The scrolling and selection handlers change the
// scroll and selection values; the painting keeps VisibleRows and may move
// the drag end that lies past the text.
//
// ViewState is the view's share of the program state: these values, the
// list fonts, the status line's height, the scroll bar and the wheel's
// remainder. The program uses them through the names below and in
// view_resources.h and list_wheel.h, each a reference to its member.
#pragma once

#include <array>
#include <cstdint>

#include "platform/drawing/gdi_handles.h"
#include "platform/drawing/geometry.h"
#include "platform/windows/handles.h"

namespace wf {

inline constexpr std::int32_t kNoStroke = -1;
inline constexpr int kViewFontCount = 4;
inline constexpr std::int32_t kInitialStatusLineHeight = 17;

// One row high off-screen surface for drawing rows while a selection is
// shown. A null bitmap means there is none yet.
struct RowBackBuffer {
    HBITMAP bitmap;
    HDC dc;
    int width = 0;
    int height = 0;
};

struct ViewState {
    std::int32_t rowCount = -1;
    std::int32_t topRowPos = 0;
    std::int32_t topRowNumber = 0;
    std::int32_t visibleRows = 0;
    int layoutWidth = 0;
    std::int32_t selectionStart = 0;
    std::int32_t selectionLength = -1;
    Point dragAnchor{};
    Point dragPoint{};
    Point tapPoint{kNoStroke, 0};
    RowBackBuffer backBuffer{};
    std::array<HFONT, kViewFontCount> viewFonts{};
    std::int32_t statusLineHeight = kInitialStatusLineHeight;
    HWND scrollBarWindow{};
    int wheelRemainder = 0;
    std::int32_t viewTopInset = 0;
    bool statusLineAtBottom = false;
};

extern ViewState ProgramView;

// Display rows in the whole list; -1 while the list is empty.
inline std::int32_t& RowCount = ProgramView.rowCount;
inline std::int32_t& TopRowPos = ProgramView.topRowPos;
// The scroll position in rows.
inline std::int32_t& TopRowNumber = ProgramView.topRowNumber;
// After the last paint: -n when the list, drawn from the top, ended after n
// rows without filling the window; +n when n rows filled it (the page size);
// 0 after clearing.
inline std::int32_t& VisibleRows = ProgramView.visibleRows;
// The client width the text was last laid out at; the list lays it out
// again when the window's width differs.
inline int& LayoutWidth = ProgramView.layoutWidth;

inline std::int32_t& SelectionStart = ProgramView.selectionStart;
// Units from SelectionStart up to the first unit after the selection; -1
// when nothing is selected.
inline std::int32_t& SelectionLength = ProgramView.selectionLength;

// The two ends of a drag selection in client pixels, as the pen gave them.
inline Point& DragAnchor = ProgramView.dragAnchor;
inline Point& DragPoint = ProgramView.dragPoint;

// Where the current pen stroke began, in client pixels; x -1 while no
// stroke is in progress (kNoStroke). Opening a menu of the menu bar ends the
// stroke.
inline Point& TapPoint = ProgramView.tapPoint;

// The row back buffer (RowBackBuffer).
inline RowBackBuffer& BackBuffer = ProgramView.backBuffer;

// Deletes the back buffer's bitmap and memory context, if there are any; the
// bitmap handle is null afterwards.
void ReleaseBackBuffer();

}  // namespace wf
