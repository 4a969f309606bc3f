// The result list as an HTML 4.01 page that keeps its look: one table row
// per list line, the alternating background, the indented and italic target
// lines and the matches in bold, as the display options in AppFlags say.
#pragma once

#include <cstdint>
#include <span>

#include "platform/files/byte_stream.h"

namespace wf {

// Writes the page for the current list into `file` (open for writing, left
// open), staged in BlockBuffer. The title is built in WideScratch. False
// when a write fell short.
bool WriteHtmlExport(ByteStream& file);

// The same with another staging area (at least 4 bytes).
bool WriteHtmlExport(ByteStream& file, std::span<std::uint8_t> staging);

}  // namespace wf
