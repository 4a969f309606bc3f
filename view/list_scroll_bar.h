// The list's scroll bar (ScrollBarWindow) as the view sets it: the range is
// always 0..maximum, in display rows.
#pragma once

#include <cstdint>

namespace wf {

void SetListScrollRange(std::int32_t maximum, bool redraw);
void SetListScrollPosition(std::int32_t position, bool redraw);

}  // namespace wf
