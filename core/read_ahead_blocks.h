// Reading ahead: a reader thread fills a small ring of 64 KiB blocks while
// the scan works on the block before.
//
// Where memory is fast, copying a block out of the page cache costs about as
// much as scanning it, and one after the other the two add up. With a
// second processor the copy of the next blocks overlaps the scan of the
// current one. The ring is small enough to stay in the processors' caches,
// so the scan takes each block from the cache the reader has just written it
// to. The reader thread calls nothing but the source's Read and Ended; the
// scan, its sink and the window stay on the scan's thread.
//
// Whether the overlap pays depends on the machine and on how busy it is: a
// busy machine lends the reader a processor only now and then, and the
// blocks then travel between two processors' caches for nothing. So the
// scan first reads a stretch by itself, then a stretch ahead, times both and
// keeps the faster way. It also stops reading ahead after a few waits that
// had to sleep (a slow disk, a reader without a processor). On stopping, it
// takes the blocks already read and reads the rest itself. Destroying the
// supply stops the reader after the read it is doing, at most one block,
// and waits for it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <thread>

#include "core/block_supply.h"
#include "core/core_state.h"

namespace wf {

// kReadAheadBlocks blocks in the ring (core_state.h).

// Bytes of each timed stretch; 0 reads ahead from the first block on, as
// tests do that need the reader at a given read.
inline constexpr std::int64_t kDefaultReadAheadTrialBytes = 16 * 65536;
inline std::int64_t ReadAheadTrialBytes = kDefaultReadAheadTrialBytes;

// Whether reading ahead suits source on this machine: a read of it never
// waits without end (a pipe may wait for its writer as long as it likes, and
// a scan that stops must not wait with it), it is larger than the ring (a
// smaller one is read before the reader thread would have started), and
// the process may run on more than one processor.
bool ShouldReadAhead(const DictionarySource& source);

class ReadAheadBlockSupply final : public BlockSupply {
  public:
    explicit ReadAheadBlockSupply(DictionarySource& source);
    ~ReadAheadBlockSupply() override;
    ReadAheadBlockSupply(const ReadAheadBlockSupply&) = delete;
    ReadAheadBlockSupply& operator=(const ReadAheadBlockSupply&) = delete;

    ScanBlockView NextBlock() override;

  private:
    enum class Phase { TimingDirect, TimingAhead, Settled };

    ScanBlockView TakeReadBlock();
    ScanBlockView ReadDirectly();
    void StartReader();
    void ReadBlocks(std::uint32_t first);
    void StopReader();
    // Ends a timed stretch once it holds enough bytes.
    void TimeStretch(int length);

    DictionarySource& source_;
    std::array<int, kReadAheadBlocks> lengths_{};
    // Counts of blocks since the start: put into the ring by the reader,
    // given back by the scan. Their difference is the ring's fill.
    std::atomic<std::uint32_t> filled_{0};
    std::atomic<std::uint32_t> returned_{0};
    // The reader, when the ring is full, sleeps until this many blocks have
    // been given back, so that the scan need not wake it for every block.
    std::atomic<std::uint32_t> readerResumesAt_{0};
    std::atomic<bool> stopping_{false};
    // The scan's side; only the scan's thread touches these.
    std::uint32_t taken_ = 0;
    int sleeps_ = 0;
    bool ended_ = false;
    bool aheadTimed_ = false;
    Phase phase_ = Phase::TimingDirect;
    std::int64_t stretchBytes_ = 0;
    std::int64_t stretchStart_ = 0;  // steady clock, nanoseconds
    double directNanosPerByte_ = 0;
    std::thread reader_;
};

}  // namespace wf
