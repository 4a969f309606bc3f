// The lines a second start and the running instance exchange for a look-up.
//
// A second start that has something to look up sends one request line:
//   "search EXPRESSION\n"   EXPRESSION in UTF-8, 1 to 63 UTF-16 units, no
//                           control characters;
//   "selection\n"           the text of the desktop's primary selection.
// The running instance answers "ok\n" at once when it took the request
// ("no\n" otherwise), and one more line when its search has ended:
//   "hits TEXT\n", "none TEXT\n" or "failed TEXT\n" with the status line's
//   text in UTF-8; "busy\n" when a dialog or a menu kept it from searching;
//   "empty\n" when the selection held nothing to look up.
// Anything else is not a message of this exchange. These functions only
// build and read the lines; platform/shell/single_instance.h carries them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wf {

// As many units as the search field takes.
inline constexpr std::size_t kLookupExpressionUnits = 63;
// No request line is longer: 63 units of UTF-8 take at most 189 bytes.
inline constexpr std::size_t kMaxLookupRequestBytes = 256;
// Nor any answer line (the status line holds at most 1023 units).
inline constexpr std::size_t kMaxLookupAnswerBytes = 3200;

struct LookupRequest {
    bool fromSelection = false;  // look up the primary selection's text
    std::u16string expression;   // otherwise this
};

enum class LookupAnswer { Hits, NoHits, Failed, Busy, NothingSelected };

// The request line; empty when the request cannot travel (an expression
// that is empty, too long, not valid UTF-16 or holds a control character).
std::string FormatLookupRequest(const LookupRequest& request);
// True when `line` (with its line end) is exactly one request line.
bool ParseLookupRequest(std::string_view line, LookupRequest* request);

// The answer line; control characters of the text travel as '?'.
std::string FormatLookupAnswer(LookupAnswer answer, std::u16string_view statusText);
// True when `line` (with its line end) is exactly one answer line; the
// text stays in UTF-8.
bool ParseLookupAnswer(std::string_view line, LookupAnswer* answer, std::string* statusText);

}  // namespace wf
