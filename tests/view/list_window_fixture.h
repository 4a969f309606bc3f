// A plain headless window with the four list fonts in the test font, for
// layout and painting tests. Test-font metrics at 12 pixels: every unit
// advances 6 (regular), 7 (semi-bold), 8 (italic) or 9 (semi-bold italic)
// pixels; cells are 12 pixels high; a glyph is a solid box over columns
// 0 .. advance-2 and rows 1 .. 10 of its cell.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/drawing/color.h"
#include "platform/windows/handles.h"

namespace wf::test {

inline constexpr int kTestFontPixels = 12;
inline constexpr int kTestStatusLineHeight = 15;  // a blank's height + 3
inline constexpr int kTestFirstRowY = kTestStatusLineHeight + 3;
inline constexpr int kTestRowHeight = 12;

class ListWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A visible top-level window at the screen's origin, so that client and
    // screen coordinates agree.
    HWND MakeWindow(int width, int height);

    // Replaces the buffer with `text` (line flags, text and line ends).
    void StoreText(std::u16string_view text);
    // Appends `text` at ResultFillPos and returns where it begins.
    int AppendText(std::u16string_view text);
    std::u16string BufferText() const;

    COLORREF Pixel(int x, int y) const;
    int ScrollMaximum() const;

    HWND window_;
};

}  // namespace wf::test
