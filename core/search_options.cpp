/*
 * Takes the flags and limits by value, so changing them later leaves the options of a scan already
 * started as they were.
 */
#include "core/search_options.h"

#include "core/pattern.h"

namespace wf {

ScanOptions CurrentScanOptions() {
    ScanOptions options;
    options.patternLength = PatternLength();
    // Pointers into the pattern arrays, not copies: the prepared pattern must stay unchanged while
    // these options are in use.
    options.upper = PatternUpper.data();
    options.lower = PatternLower.data();
    options.direction = AppFlags & kSearchDirectionMask;
    options.lineBegin = (AppFlags & kLineBegin) != 0;
    options.wordBegin = (AppFlags & kWordBegin) != 0;
    options.wordEnd = (AppFlags & kWordEnd) != 0;
    options.reverseOutput = (ProfileFlags & kReverseOutput) != 0;
    options.iso8859 = (ProfileFlags & kIso8859Dictionary) != 0;
    options.maxHits = MaxHits;
    options.allowedErrors = AllowedErrors;
    return options;
}

}  // namespace wf
