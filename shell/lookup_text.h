// The expression a look-up searches for, made from a text another program
// offers (the primary selection) or from the command line, as the search
// field would hold it.
#pragma once

#include <string>
#include <string_view>

namespace wf {

// The first line of `text` that holds anything but blanks and punctuation,
// without the blanks and punctuation around it, control characters as
// blanks, cut to the search field's 63 units. Empty when nothing is left.
std::u16string ExpressionFromSelection(std::u16string_view text);

// The first 63 units of `text`, as typing into the search field keeps
// them; a character whose two units would not both fit is left out.
std::u16string CutToSearchField(std::u16string_view text);

}  // namespace wf
