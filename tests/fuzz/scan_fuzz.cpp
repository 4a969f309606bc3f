// libFuzzer target: the fast scan against the plain scan on arbitrary
// dictionary bytes, text or LingoPad. The first bytes choose the options,
// the pattern and the block size; the rest is the dictionary. Any difference
// in what the two scans report aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/pattern.h"
#include "core/result_buffer.h"
#include "core/scan_engine.h"
#include "core/scan_sink.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/system/state_reset.h"

namespace {

// Writes what a scan reports into one string, in order, so that two scans can be compared with a
// single string comparison. Calls it does not override leave no trace in the log.
class RecordingSink final : public wf::ScanSink {
  public:
    explicit RecordingSink(bool wantsText) : wantsText_(wantsText) {}
    bool WantsHitText() const override { return wantsText_; }
    wf::ScanAnswer StoreHit(const wf::HitLine& hit) override {
        if (wantsText_) {
            // The length is passed along because the text may contain zero bytes.
            log.append(reinterpret_cast<const char*>(hit.text),
                       static_cast<std::size_t>(hit.length));
        }
        log += "|hit";
        // Hits are really stored and the answer goes back to the scan, so the result buffer is
        // part of the comparison.
        return wf::AppendHitEntry(hit);
    }
    void ShowProgress(int hits, int lines) override {
        log += "|progress " + std::to_string(hits) + " " + std::to_string(lines);
    }
    void ShowOutcome(wf::ScanOutcome outcome, int hits, int lines) override {
        log += "|outcome " + std::to_string(static_cast<int>(outcome)) + " " +
               std::to_string(hits) + " " + std::to_string(lines);
    }
    std::string log;

  private:
    bool wantsText_;
};

std::string Scan(const std::uint8_t* data, std::size_t size, std::size_t block,
                 wf::ScanMethod method, bool wantsText) {
    // The result buffer is global; without this reset a scan would append behind the hits of the
    // one before.
    wf::ResultFillPos = 0;
    wf::ResultBuffer[0] = 0;
    RecordingSink sink(wantsText);
    wf::MemoryDictionarySource source(data, size, block);
    wf::ScanDictionarySource(source, sink, method);
    if (wantsText) {
        // Only the filled part counts: units behind ResultFillPos may be left from an earlier
        // scan.
        sink.log.append(reinterpret_cast<const char*>(wf::ResultBuffer.data()),
                        static_cast<std::size_t>(wf::ResultFillPos) * sizeof(char16_t));
    }
    return sink.log;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    wf::ResetProgramStateForTests();
    wf::AppFlags = data[0] & wf::kSearchOptionsMask;
    // These globals are set after the reset and before PreparePattern.
    wf::ProfileFlags = (data[1] & (wf::kReverseOutput | wf::kIso8859Dictionary)) |
                       ((data[1] & 0x80) != 0 ? wf::kLingoPadDictionary : 0);
    // Bit 0x40 turns the limit on and the low two bits set it, from 1 to 4: 0x42 gives 3.
    wf::MaxHits = (data[1] & 0x40) != 0 ? 1 + (data[1] & 3) : wf::kNoHitLimit;
    // Adding 1 keeps the block between 1 and 256 bytes, never empty.
    const std::size_t block = 1 + data[2];
#ifdef WF_FUZZ_TOLERANT
    // One to three errors, and expressions long enough for the piece filter.
    wf::AllowedErrors = 1 + (data[0] >> 6) % 3;
    const std::size_t patternLength = data[3] % 16;
#else
    // The pattern: up to 7 bytes taken as Latin-1 units.
    const std::size_t patternLength = data[3] % 8;
#endif
    // Equality passes and leaves an empty dictionary, which is a valid input.
    if (size < 4 + patternLength) {
        return 0;
    }
    // Each byte becomes one unit of the same value, so 0xE4 is "ä".
    for (std::size_t i = 0; i < patternLength; ++i) {
        wf::SearchHistory[0][i] = data[4 + i];
    }
    wf::SearchHistory[0][patternLength] = 0;
    wf::PreparePattern((wf::AppFlags & wf::kCaseSensitive) != 0);

    const std::uint8_t* dictionary = data + 4 + patternLength;
    const std::size_t dictionarySize = size - 4 - patternLength;
    const std::string reference =
        Scan(dictionary, dictionarySize, 65536, wf::ScanMethod::Plain, true);
    // Method and block size both differ from the reference, so a line wrongly joined across two
    // reads shows up as well.
    if (Scan(dictionary, dictionarySize, block, wf::ScanMethod::Fast, true) != reference) {
        std::abort();
    }
    // Without hit text the log is shorter by design, so these two scans are compared with each
    // other and not with the reference.
    const std::string counted =
        Scan(dictionary, dictionarySize, block, wf::ScanMethod::Fast, false);
    if (counted != Scan(dictionary, dictionarySize, 65536, wf::ScanMethod::Plain, false)) {
        std::abort();
    }
    return 0;
}
