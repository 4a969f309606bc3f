// The fast byte loop.
//
// Takes the same 64 KiB blocks as the plain loop reads (core/block_supply.h
// says from where) and leaves the same state
// behind, but does not hand every byte to the line assembly. Between two
// candidates (see core/candidate_search.h) whole lines are only counted; a
// candidate line that is plain (stored exactly as read) is judged directly
// from its raw bytes; every other line, and every line a sink wants the text
// of, goes through the line assembly byte by byte. Line counts, progress
// reports and stop checks fall at exactly the lines where the plain loop has
// them.
#pragma once

#include "core/block_supply.h"
#include "core/line_assembly.h"

namespace wf {

void RunFastByteLoop(BlockSupply& blocks, bool lingoPad, LineAssembler& assembler,
                     const ScanOptions& options, bool wantsHitText);

// Decides a plain line (no byte the assembly would change, no marks, short
// enough) the way the line assembly would: does it hold an accepted match?
// line holds the line's bytes without its line end; searching starts at from.
bool JudgePlainLine(const std::uint8_t* line, int length, int from, const ScanOptions& options);

}  // namespace wf
