// Where a dictionary scan reports to.
//
// The scan engine knows nothing of windows or terminals. It pushes what it
// finds to a ScanSink and reads ScanState to learn whether to go on; the main
// window and wordferret-search each give it their own sink.
//
// Order of calls for one scan (the engine never calls anything else):
//
//   dictionary does not open:
//       ShowOutcome(DictionaryMissing, 0, 0)           AppFlags bit 0x80 is set
//                                                      before; nothing else runs
//   otherwise:
//       ScanStarted()                                  ScanState is already 1
//       [pattern empty: ShowOutcome(InvalidExpression, 0, 0), then skip to
//        ScanStopped() below]
//       for each dictionary line that ends (comment lines excluded):
//           if it is a hit:
//               StoreHit(parity)                       LineBuffer holds the marked
//                                                      line, zero-terminated, when
//                                                      WantsHitText(); return 1 when
//                                                      stored, 0 when ResultBuffer
//                                                      is full (the engine then
//                                                      stops the scan)
//               ShowHit()                              after the engine has applied
//                                                      the full-buffer and MaxHits
//                                                      stops to ScanState
//           if the line count is a multiple of 1024:
//               ShowProgress(hits, lines)
//           if either of the two above ran:
//               PumpMessages()                         may set ScanState to -1
//       ShowOutcome(Ended or Cancelled, hits, lines)
//       (the engine closes the file)
//       ScanStopped()                                  ScanState is still non-zero;
//                                                      the engine sets it to 0 after
//
// A sink may set ScanState to -1 in any of its calls; the scan then stops
// before the next byte, exactly as if the user had cancelled.
#pragma once

namespace wf {

enum class ScanOutcome {
    Ended,              // the whole file was read
    Cancelled,          // a stop was requested (user, close, MaxHits, full buffer, long line)
    DictionaryMissing,  // the dictionary file did not open
    InvalidExpression,  // the prepared pattern is empty
};

class ScanSink {
  public:
    virtual ~ScanSink() = default;

    // A sink that only counts hits answers false: the engine may then judge
    // plain lines without assembling their marked text.
    virtual bool WantsHitText() const { return true; }

    virtual void ScanStarted() {}
    // parity is the number of hits before this one, modulo 2.
    virtual int StoreHit(int parity) = 0;
    virtual void ShowHit() {}
    virtual void ShowProgress(int /*hits*/, int /*lines*/) {}
    virtual void PumpMessages() {}
    virtual void ShowOutcome(ScanOutcome outcome, int hits, int lines) = 0;
    virtual void ScanStopped() {}
};

}  // namespace wf
