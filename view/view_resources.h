// What the result list draws with: the four list fonts, the status line's
// height and the list's scroll bar. The main window creates and destroys
// them (shell/main_window); they live here because the view below the shell
// reads them on every layout and paint.
#pragma once

#include <array>
#include <cstdint>

#include "platform/drawing/gdi_handles.h"
#include "platform/windows/handles.h"
#include "view/view_state.h"

namespace wf {

// ViewFonts index bits: semi-bold for marked text, italic for the target
// language. Index 0 is regular, 3 semi-bold italic.
inline constexpr int kFontSemiBold = 1;
inline constexpr int kFontItalic = 2;
// kViewFontCount of them (view_state.h).
inline std::array<HFONT, kViewFontCount>& ViewFonts = ProgramView.viewFonts;

// Height in pixels of the status line at the top of the client area. The
// start value (kInitialStatusLineHeight) is replaced by the measured height
// before anything is drawn.
inline std::int32_t& StatusLineHeight = ProgramView.statusLineHeight;

inline HWND& ScrollBarWindow = ProgramView.scrollBarWindow;

}  // namespace wf
