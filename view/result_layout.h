// Breaking newly stored result text into display rows.
//
// The layout runs once per stored text, with the window's width and fonts of
// that moment: it writes soft row breaks (13) into ResultBuffer in place of
// blanks, keeps a break opportunity (8) only where it ends a row and deletes
// every other one. Rows do not depend on the display options: target lines
// are always measured in italics and with their indent, so switching the
// options never needs a new layout.
#pragma once

#include <cstdint>
#include <span>

#include "platform/windows/handles.h"
#include "view/list_metrics.h"

namespace wf {

// Lays out the text from `start` (a line flag) to the end of ResultBuffer
// and returns its number of display rows; 0 when the unit at `start` is 0.
// While the list holds search hits, ResultFillPos follows every deleted 8.
std::int32_t LayOutResultText(HWND window, std::int32_t start);
// The same, measuring through `widths` (see UnitWidthCache).
std::int32_t LayOutResultText(HWND window, std::int32_t start, UnitWidthCache& widths);

// What laying the whole text out again found.
struct RelaidText {
    std::int32_t rows = 0;  // display rows in the whole list
    // Where the line that held the position `top` begins now, and the rows
    // above it.
    std::int32_t topLine = 0;
    std::int32_t rowsAboveTopLine = 0;
};

// Lays out all of ResultBuffer again at the window's present width: soft
// breaks become blanks again and every line is broken anew. Each line's
// break opportunities that no longer end a row go, so each unit of
// `follow` (positions in the buffer, such as the selection's ends or the
// fill position) is moved to where its unit stands afterwards. Every unit
// moves at most once, so a full buffer takes one pass.
RelaidText LayOutResultTextAgain(HWND window, std::int32_t top, std::span<std::int32_t> follow);

}  // namespace wf
