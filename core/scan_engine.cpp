#include "core/scan_engine.h"

#include "core/fast_scan.h"
#include "core/line_assembly.h"
#include "core/plain_scan.h"
#include "core/read_ahead_blocks.h"
#include "core/scan_state.h"
#include "core/search_options.h"
#include "platform/files/byte_stream.h"

namespace wf {

namespace {

// The fast loop on blocks read ahead where that suits the source, else on
// blocks read when the loop asks for them.
void RunFastScan(DictionarySource& source, bool lingoPad, LineAssembler& assembler,
                 const ScanOptions& options, bool wantsHitText) {
    if (ShouldReadAhead(source)) {
        ReadAheadBlockSupply blocks(source);
        RunFastByteLoop(blocks, lingoPad, assembler, options, wantsHitText);
        return;
    }
    DirectBlockSupply blocks(source);
    RunFastByteLoop(blocks, lingoPad, assembler, options, wantsHitText);
}

// Everything from the start of the scan up to its outcome.
void ScanUpToOutcome(DictionarySource& source, ScanSink& sink, ScanMethod method) {
    ScanState = kScanRunning;
    sink.ScanStarted();
    AppFlags &= ~kNoDictionary;

    const bool lingoPad = (ProfileFlags & kLingoPadDictionary) != 0;
    if (lingoPad) {
        source.SkipLingoPadHeader();
    } else {
        source.SkipByteOrderMark();
    }

    const ScanOptions options = CurrentScanOptions();
    if (options.patternLength == 0) {
        sink.ShowOutcome(ScanOutcome::InvalidExpression, 0, 0);
        return;
    }
    LineAssembler assembler(options, sink);
    if (method == ScanMethod::Fast) {
        RunFastScan(source, lingoPad, assembler, options, sink.WantsHitText());
    } else {
        RunPlainByteLoop(source, lingoPad, assembler);
    }
    // A full store stops the scan as a request does, but it is no cancel.
    const ScanOutcome outcome = ScanState == kScanRunning ? ScanOutcome::Ended
                                : assembler.StoreFull()   ? ScanOutcome::ListFull
                                                          : ScanOutcome::Cancelled;
    sink.ShowOutcome(outcome, assembler.Hits(), assembler.Lines());
}

void StopScan(ScanSink& sink) {
    sink.ScanStopped();
    ScanState = kScanIdle;
}

}  // namespace

ScanFileStatus RunDictionaryScan(const char16_t* path, ScanSink& sink, ScanMethod method) {
    ByteStream file;
    if (!file.Open(path, OpenMode::Read)) {
        AppFlags |= kNoDictionary;
        sink.ShowOutcome(ScanOutcome::DictionaryMissing, 0, 0);
        // ScanState has not been touched yet, so there is nothing for StopScan to undo.
        return ScanFileStatus::NotOpened;
    }
    FileDictionarySource source(file);
    ScanUpToOutcome(source, sink, method);
    const bool failed = file.HasError();
    file.Close();
    StopScan(sink);
    return failed ? ScanFileStatus::ReadFailed : ScanFileStatus::Read;
}

void ScanDictionarySource(DictionarySource& source, ScanSink& sink, ScanMethod method) {
    ScanUpToOutcome(source, sink, method);
    StopScan(sink);
}

}  // namespace wf
