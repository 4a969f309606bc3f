// The dictionary scan engine.
//
// Reads the dictionary from its first byte to its last in 64 KiB blocks of
// BlockBuffer, rebuilds every line in LineBuffer, tests it against the
// prepared pattern under the options in AppFlags and ProfileFlags, and
// reports to a ScanSink (see core/scan_sink.h for the order of calls).
// Nothing is allocated during a scan.
//
// Two byte loops do the same work: the plain one hands every byte to the
// line assembly; the fast one skips lines that cannot hold a hit with a
// vectorised search and hands the rest to the same line assembly. Both
// produce the same hits, lines, LineBuffer texts and sink calls.
#pragma once

#include <cstdint>
#include <limits>

#include "core/dictionary_source.h"
#include "core/scan_sink.h"

namespace wf {

enum class ScanMethod { Fast, Plain };

// A MaxHits value that no scan reaches.
inline constexpr std::int32_t kNoHitLimit = std::numeric_limits<std::int32_t>::max();

// What became of the file, beyond what the sink was told: a read error ends
// the scan as the end of the file would, but a script may want to know.
enum class ScanFileStatus { Read, NotOpened, ReadFailed };

// One complete scan of the dictionary file at path (zero-terminated UTF-16).
// Preconditions: PreparePattern has run, ScanState is 0.
ScanFileStatus RunDictionaryScan(const char16_t* path, ScanSink& sink,
                                 ScanMethod method = ScanMethod::Fast);

// The same scan on a source that is already open (tests, fuzzing).
void ScanDictionarySource(DictionarySource& source, ScanSink& sink,
                          ScanMethod method = ScanMethod::Fast);

}  // namespace wf
