// What the result list draws with: the four list fonts, the status line's
// height and the list's scroll bar. The main window creates and destroys
// them (shell/main_window); they live here because the view below the shell
// reads them on every layout and paint.
#pragma once

#include <array>
#include <cstdint>

#include "platform/drawing/gdi_handles.h"
#include "platform/windows/handles.h"

namespace wf {

// ViewFonts index bits: semi-bold for marked text, italic for the target
// language. Index 0 is regular, 3 semi-bold italic.
inline constexpr int kFontSemiBold = 1;
inline constexpr int kFontItalic = 2;
inline constexpr int kViewFontCount = 4;

inline std::array<HFONT, kViewFontCount> ViewFonts{};

// Height in pixels of the status line at the top of the client area. The
// start value is replaced by the measured height before anything is drawn.
inline constexpr std::int32_t kInitialStatusLineHeight = 17;
inline std::int32_t StatusLineHeight = kInitialStatusLineHeight;

inline HWND ScrollBarWindow{};

}  // namespace wf
