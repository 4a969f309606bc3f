// Where a dictionary scan reports to.
//
// The scan engine knows nothing of windows or terminals. It pushes what it
// finds to a ScanSink, which answers whether the scan goes on; the main
// window and wordferret-search each give it their own sink. Only the engine
// writes ScanState; the message pump may request a stop in it, as the user's
// Cancel does.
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
//               StoreHit(hit)                          hit.text is the marked line
//                                                      when WantsHitText() (also in
//                                                      LineBuffer, zero-terminated);
//                                                      answer Stop when the hit could
//                                                      not be kept (ResultBuffer
//                                                      full, output failed): the
//                                                      engine then stops the scan
//               ShowHit()                              after the engine has applied
//                                                      that answer and the MaxHits
//                                                      stop to ScanState
//           if the line count is a multiple of 1024:
//               ShowProgress(hits, lines)
//           if either of the two above ran:
//               PumpMessages()                         may set ScanState to -1
//       ShowOutcome(Ended or Cancelled, hits, lines)
//       (the engine closes the file)
//       ScanStopped()                                  ScanState is still non-zero;
//                                                      the engine sets it to 0 after
//
// A stop requested while the sink's PumpMessages runs ends the scan before
// the next byte, exactly as the user's Cancel does.
#pragma once

#include <cstdint>

namespace wf {

enum class ScanOutcome {
    Ended,              // the whole file was read
    Cancelled,          // a stop was requested (user, close, MaxHits, long line)
    DictionaryMissing,  // the dictionary file did not open
    InvalidExpression,  // the prepared pattern is empty
    ListFull,           // a hit found the result store full
};

// A hit line as the line assembly built it.
struct HitLine {
    const std::uint8_t* text;  // the stored line with its marks; empty when
    int length;                // the sink does not want the text
    int parity;                // the number of hits before this one, modulo 2
};

// What a sink answers to a hit: go on, stop (the outcome is a cancel), or
// stop because the hit found no room in the result store.
enum class ScanAnswer { Continue, Stop, StoreFull };

class ScanSink {
  public:
    virtual ~ScanSink() = default;

    // A sink that only counts hits answers false: the engine may then judge
    // plain lines without assembling their marked text.
    virtual bool WantsHitText() const { return true; }

    virtual void ScanStarted() {}
    virtual ScanAnswer StoreHit(const HitLine& hit) = 0;
    virtual void ShowHit() {}
    virtual void ShowProgress(int /*hits*/, int /*lines*/) {}
    virtual void PumpMessages() {}
    virtual void ShowOutcome(ScanOutcome outcome, int hits, int lines) = 0;
    virtual void ScanStopped() {}
};

}  // namespace wf
