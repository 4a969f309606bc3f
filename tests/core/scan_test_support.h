// Running scans in tests and recording everything the engine reports.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/scan_engine.h"
#include "core/scan_sink.h"

namespace wf::test {

// The options of one test search.
struct SearchSetup {
    std::string expression;     // UTF-8, as typed
    std::uint32_t options = 0;  // AppFlags bits 0-5
    std::uint32_t profile = 0;  // ProfileFlags
    std::int32_t maxHits = kNoHitLimit;
    std::int32_t allowedErrors = 0;
};

// Resets the core state, applies the setup and prepares the pattern.
void PrepareSearch(const SearchSetup& setup);

// Records every call, stores hits with AppendResultEntry like the real sinks.
class RecordingSink : public ScanSink {
  public:
    bool WantsHitText() const override { return wantsText; }
    void ScanStarted() override;
    ScanAnswer StoreHit(const HitLine& hit) override;
    void ShowHit() override;
    void ShowProgress(int hits, int lines) override;
    void PumpMessages() override;
    void ShowOutcome(ScanOutcome outcome, int hits, int lines) override;
    void ScanStopped() override;

    bool wantsText = true;
    // Called from PumpMessages with the number of pumps so far (from 1).
    std::function<void(int)> onPump;

    std::vector<std::string> events;
    std::vector<std::string> hitLines;  // the text of each StoreHit, marks as "«" "»"
    ScanOutcome outcome = ScanOutcome::Ended;
    int hits = -1;
    int lines = -1;
    int pumps = 0;
};

struct ScanResult {
    std::vector<std::string> events;
    std::vector<std::string> hitLines;
    std::u16string resultText;  // ResultBuffer up to ResultFillPos
    ScanOutcome outcome = ScanOutcome::Ended;
    int hits = -1;
    int lines = -1;
    std::int32_t scanStateAfter = 99;

    bool operator==(const ScanResult&) const = default;
};

// Readable failure messages: the events and hit lines, one per line.
void PrintTo(const ScanResult& result, std::ostream* out);

// Scans the bytes in memory, read in pieces of at most blockSize bytes.
ScanResult ScanBytes(const std::string& bytes, ScanMethod method, std::size_t blockSize = 65536,
                     bool wantsText = true);
ScanResult ScanFile(const std::u16string& path, ScanMethod method);

// A scan of the file at path whose block reads each run beforeRead first,
// with the number of the read (from 1), on whichever thread reads: a test
// can change the file or make reads fail at an exact read, however far
// ahead the scan reads.
struct SteppedScan {
    ScanResult result;
    bool readFailed = false;
    int reads = 0;
};
SteppedScan ScanFileStepped(const std::u16string& path, ScanMethod method,
                            const std::function<void(int read)>& beforeRead, RecordingSink& sink);

// Runs fn once for every vector level this CPU has (the scalar one
// included), with the candidate search held to that level.
void ForEachSimdLevel(const std::function<void(const char* level)>& fn);

// Marks shown readably: 0x07 as "«" when it opens a stretch, "»" when it closes.
std::string ShowMarks(const std::string& line);

}  // namespace wf::test
