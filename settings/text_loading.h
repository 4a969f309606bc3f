// Loading the settings text into BlockBuffer as UTF-8, whatever its stored
// encoding: ISO-8859-1, or UTF-8 when the file begins with the marker line
// "#!UTF-8" (any letter case, after an optional byte-order mark).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/files/byte_order_mark.h"
#include "platform/files/byte_stream.h"

namespace wf {

inline constexpr std::size_t kLoadPieceBytes = 1024;
inline constexpr std::size_t kLoadContinueLimit = 0xFC00;  // read on while at most this is loaded
inline constexpr std::size_t kMarkerLength = 7;
inline constexpr char16_t kUtf8Marker[] = u"#!UTF-8";

// Reads up to 65536 bytes of `file` (opened for reading, at its start) into
// BlockBuffer as UTF-8 and returns the count. Sets or clears kSettingsUtf8 in
// `flags` by the marker; no other bit changes.
std::size_t LoadTextFile(ByteStream& file, std::uint32_t& flags);

}  // namespace wf
