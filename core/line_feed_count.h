// Counting and finding LF bytes in a block, vectorised where the CPU allows.
#pragma once

#include <cstdint>

namespace wf {

// Number of LF bytes in data[from .. end - 1].
int CountLineFeeds(const std::uint8_t* data, int from, int end);

// Index of the nth LF (n >= 1) in data[from .. end - 1], or end when there
// are fewer.
int FindNthLineFeed(const std::uint8_t* data, int from, int end, int n);

// Index of the first LF in data[from .. end - 1], or end.
int FindLineFeed(const std::uint8_t* data, int from, int end);

// Index of the last LF in data[from .. end - 1], or from - 1.
int FindLastLineFeed(const std::uint8_t* data, int from, int end);

}  // namespace wf
