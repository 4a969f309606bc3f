// Where the status line, its separator and the list's rows lie in the main
// window's client area. The handheld layout puts the status line on top and
// the list below it down to the bottom edge. The desktop layout keeps
// ViewTopInset pixels at the top for its search bar, lists below them and
// puts the status line at the bottom, where desktop programs keep it.
#pragma once

#include <cstdint>

#include "platform/drawing/geometry.h"
#include "view/view_state.h"

namespace wf {

inline std::int32_t& ViewTopInset = ProgramView.viewTopInset;
inline bool& StatusLineAtBottom = ProgramView.statusLineAtBottom;

struct ListFrame {
    Rect statusLine;   // filled when the text is drawn
    Point statusText;  // where the text starts
    int separatorY = 0;
    int firstRowY = 0;   // the top of the first row
    int listBottom = 0;  // rows end above this
};

ListFrame MeasureListFrame(const Rect& client);

}  // namespace wf
