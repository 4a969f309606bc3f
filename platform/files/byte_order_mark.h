// Skipping a UTF-8 byte-order mark at the start of an open byte stream.
//
// The settings loader, the dictionary scan and the scratchpad all read text
// that may begin with one; it lives beside the byte stream so that each of
// them can reach it.
#pragma once

#include <cstdint>

#include "platform/files/byte_stream.h"

namespace wf {

// Reads three bytes into buffer. Returns 1 when they were EF BB BF (the
// stream stays after them); other bytes put the stream back at its start
// (a stream that cannot seek gets them put back) and return 0. A stream
// shorter than three bytes is left at its end (0).
int SkipByteOrderMark(ByteStream& file, std::uint8_t* buffer);

}  // namespace wf
