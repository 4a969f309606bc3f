// Putting a confirmed search expression at the front of SearchHistory.
#pragma once

#include <string_view>

namespace wf {

// The first of entries 0-3 that is empty or equal to `expression` makes
// room: the entries before it move one place back and the expression
// becomes entry 0. An expression already among the first four thus moves to
// the front without a duplicate; otherwise entry 4, the oldest, is dropped.
// Entry 4 is never compared, so an expression found only there is added at
// the front again while its old copy is overwritten. The expression is cut
// to an entry's 63 units.
void PutExpressionFirst(std::u16string_view expression);

}  // namespace wf
