// What an export of the result list is made of besides the list itself:
// the page title and the output encoding.
#pragma once

#include <cstddef>

#include "output/text_encoding.h"

namespace wf {

// Builds the page title for what the list holds (ResultFillPos): "Help for
// Wordferret" for the Getting Started text, "Wordferret Scratchpad" for the
// scratchpad, else "Wordferret: " and the current search expression. The
// texts follow the interface language. Zero-terminated.
void BuildExportTitle(char16_t* title, std::size_t room);

// ISO-8859-1 for an ISO-8859-1 dictionary and for the Getting Started text,
// else UTF-8. An ISO-8859-1 choice turns to UTF-8 when the title (if given)
// or, for the Getting Started text, the list holds a character that
// ISO-8859-1 has not.
TextEncoding ChooseExportEncoding(const char16_t* title);

}  // namespace wf
