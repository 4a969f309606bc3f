/*
 * Runs the scanner on bytes in memory or on a file and turns what it does into values that tests
 * can compare. PrepareSearch comes first: it resets the program state and builds the pattern, both
 * global, and later scans share them. Each scan helper then empties the result list and runs the
 * scan with a RecordingSink, which logs the calls it gets as strings in order. Collect finally
 * joins that log with the globals the scan left behind, so it must run before the next scan
 * changes them.
 */
#include "tests/core/scan_test_support.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/pattern.h"
#include "core/result_buffer.h"
#include "core/scan_state.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "core/simd_target.h"
#include "platform/files/byte_stream.h"
#include "platform/system/state_reset.h"
#include "tests/support/temp_dir.h"

namespace wf::test {

// The reset has to come before the values are set, or it could undo them. PreparePattern gets only
// the case flag as an argument, so the expression must already stand in SearchHistory[0]. An
// expression that is too long is cut to leave one unit for the closing zero.
void PrepareSearch(const SearchSetup& setup) {
    ResetProgramStateForTests();
    AppFlags = setup.options;
    ProfileFlags = setup.profile;
    MaxHits = setup.maxHits;
    AllowedErrors = setup.allowedErrors;
    const std::u16string wide = ToWide(setup.expression);
    const std::size_t units =
        wide.size() < kHistoryEntryUnits - 1 ? wide.size() : kHistoryEntryUnits - 1;
    std::memcpy(SearchHistory[0].data(), wide.data(), units * sizeof(char16_t));
    SearchHistory[0][units] = 0;
    PreparePattern((setup.options & kCaseSensitive) != 0);
}

void RecordingSink::ScanStarted() {
    events.push_back("started state=" + std::to_string(ScanState));
}

// AppendHitEntry does the real storing, and its answer goes back to the scan unchanged, so a full
// list can stop it. Answers other than Continue are logged as stored=0.
ScanAnswer RecordingSink::StoreHit(const HitLine& hit) {
    if (wantsText) {
        const std::string text(reinterpret_cast<const char*>(hit.text),
                               static_cast<std::size_t>(hit.length));
        hitLines.push_back(ShowMarks(text.c_str()));
        // The formatter reads the same line from LineBuffer.
        EXPECT_EQ(text, std::string(reinterpret_cast<const char*>(LineBuffer.data()), text.size()));
        EXPECT_EQ(LineBuffer[text.size()], 0);
    }
    const ScanAnswer answer = AppendHitEntry(hit);
    events.push_back("hit parity=" + std::to_string(hit.parity) +
                     " stored=" + std::to_string(answer == ScanAnswer::Continue ? 1 : 0));
    return answer;
}

void RecordingSink::ShowHit() {
    events.push_back("show state=" + std::to_string(ScanState));
}

void RecordingSink::ShowProgress(int h, int l) {
    events.push_back("progress " + std::to_string(h) + " of " + std::to_string(l));
}

void RecordingSink::PumpMessages() {
    // Counted before the callback, so the first pump is number 1. The callback may set ScanState
    // to ask for a stop.
    ++pumps;
    events.push_back("pump");
    if (onPump) {
        onPump(pumps);
    }
}

void RecordingSink::ShowOutcome(ScanOutcome o, int h, int l) {
    outcome = o;
    hits = h;
    lines = l;
    events.push_back("outcome " + std::to_string(static_cast<int>(o)) + " " + std::to_string(h) +
                     " of " + std::to_string(l));
}

void RecordingSink::ScanStopped() {
    events.push_back("stopped state=" + std::to_string(ScanState));
}

namespace {

ScanResult Collect(const RecordingSink& sink) {
    ScanResult result;
    result.events = sink.events;
    result.hitLines = sink.hitLines;
    result.outcome = sink.outcome;
    result.hits = sink.hits;
    result.lines = sink.lines;
    result.scanStateAfter = ScanState;
    if (ResultFillPos > 0) {
        result.resultText.assign(ResultBuffer.data(), static_cast<std::size_t>(ResultFillPos));
    }
    return result;
}

}  // namespace

ScanResult ScanBytes(const std::string& bytes, ScanMethod method, std::size_t blockSize,
                     bool wantsText) {
    // Each scan starts from an empty list, as the real scan does.
    ResultFillPos = 0;
    ResultBuffer[0] = 0;
    RecordingSink sink;
    sink.wantsText = wantsText;
    MemoryDictionarySource source(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                                  blockSize);
    ScanDictionarySource(source, sink, method);
    return Collect(sink);
}

namespace {

// Passes the calls on to a file source but runs beforeRead ahead of each Read, with 1 for the
// first, which lets a test act between two blocks. Skipping the mark or the header is not counted.
// The callback is held by reference, so it must outlive the source.
class SteppedSource final : public DictionarySource {
  public:
    SteppedSource(ByteStream& file, const std::function<void(int)>& beforeRead)
        : inner_(file), beforeRead_(beforeRead) {}
    void SkipByteOrderMark() override { inner_.SkipByteOrderMark(); }
    void SkipLingoPadHeader() override { inner_.SkipLingoPadHeader(); }
    std::size_t Read(std::uint8_t* buffer, std::size_t count) override {
        beforeRead_(++reads);
        return inner_.Read(buffer, count);
    }
    bool Ended() const override { return inner_.Ended(); }
    bool CanReadAhead() const override { return inner_.CanReadAhead(); }
    std::int64_t Size() const override { return inner_.Size(); }
    int reads = 0;

  private:
    FileDictionarySource inner_;
    const std::function<void(int)>& beforeRead_;
};

}  // namespace

SteppedScan ScanFileStepped(const std::u16string& path, ScanMethod method,
                            const std::function<void(int read)>& beforeRead, RecordingSink& sink) {
    ResultFillPos = 0;
    ResultBuffer[0] = 0;
    SteppedScan scan;
    ByteStream file;
    if (!file.Open(path.c_str(), OpenMode::Read)) {
        return scan;
    }
    SteppedSource source(file, beforeRead);
    ScanDictionarySource(source, sink, method);
    scan.result = Collect(sink);
    scan.readFailed = file.HasError();
    scan.reads = source.reads;
    return scan;
}

// RunDictionaryScan opens the file itself, so a missing file reaches the sink as an outcome.
// ScanFileStepped opens it on its own and then returns a default result without any sink call.
ScanResult ScanFile(const std::u16string& path, ScanMethod method) {
    ResultFillPos = 0;
    ResultBuffer[0] = 0;
    RecordingSink sink;
    RunDictionaryScan(path.c_str(), sink, method);
    return Collect(sink);
}

// GoogleTest finds this function by its name and argument type and uses it to print results that
// differ.
void PrintTo(const ScanResult& result, std::ostream* out) {
    *out << "\n";
    for (const std::string& e : result.events) {
        *out << "  " << e << "\n";
    }
    for (const std::string& h : result.hitLines) {
        *out << "  [" << h << "]\n";
    }
    *out << "  " << result.resultText.size() << " units in ResultBuffer, ScanState "
         << result.scanStateAfter << "\n";
}

void ForEachSimdLevel(const std::function<void(const char* level)>& fn) {
    // The limit is lifted first, or a lower one set earlier could hide the machine's best level.
    // With AVX2 as best, fn runs three times: scalar, SSE2 and AVX2.
    SimdLevelLimit = SimdLevel::Avx512;
    const SimdLevel best = ActiveSimdLevel();
    const std::pair<SimdLevel, const char*> levels[] = {{SimdLevel::Scalar, "scalar"},
                                                        {SimdLevel::Sse2, "SSE2"},
                                                        {SimdLevel::Avx2, "AVX2"},
                                                        {SimdLevel::Avx512, "AVX-512"}};
    for (const auto& [level, name] : levels) {
        if (level <= best) {
            SimdLevelLimit = level;
            fn(name);
        }
    }
    SimdLevelLimit = SimdLevel::Avx512;
}

// Marks come in pairs, so each 0x07 switches between opening and closing: 07 ab 07 :: c is shown
// as «ab» :: c.
std::string ShowMarks(const std::string& line) {
    std::string shown;
    bool open = false;
    for (char c : line) {
        if (c == 0x07) {
            shown += open ? "»" : "«";
            open = !open;
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace wf::test
