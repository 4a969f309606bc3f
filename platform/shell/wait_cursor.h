// The wait cursor: shown on the desktop window while long work runs.
#pragma once

namespace wf {

using HCURSOR = int;  // 0: no cursor
inline constexpr int IDC_ARROW = 32512;
inline constexpr int IDC_WAIT = 32514;

// Only the two system cursors exist; anything else gives 0.
HCURSOR LoadCursor(int id);
// Returns the previous cursor. 0 or the arrow: the normal cursor.
HCURSOR SetCursor(HCURSOR cursor);

}  // namespace wf
