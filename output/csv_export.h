// The result list as CSV: every source line starts a record, every target
// line adds a field to it. Fields stand in double quotes, a quote inside is
// doubled, fields are separated by "," and records by CR LF; the file ends
// with the last field's closing quote. An empty list gives an empty file.
#pragma once

#include <cstdint>
#include <span>

#include "platform/files/byte_stream.h"

namespace wf {

// Writes the CSV for the current list into `file` (open for writing, left
// open), staged in BlockBuffer. False when a write fell short.
bool WriteCsvExport(ByteStream& file);

// The same with another staging area (at least 4 bytes).
bool WriteCsvExport(ByteStream& file, std::span<std::uint8_t> staging);

}  // namespace wf
