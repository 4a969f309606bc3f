#include "core/read_ahead_blocks.h"

#include <sched.h>

#include <chrono>
#include <system_error>

#include "core/shared_buffers.h"

namespace wf {

namespace {

// The ring's blocks, apart from BlockBuffer, which the scan uses when it
// reads by itself; their size stays fixed.
auto& ReadAheadRing = ProgramCore.readAheadRing;

// A block takes the reader some microseconds; a sleep and a wake-up cost
// about as much again, so the scan first spins for a while (some 50 us).
constexpr int kSpinsBeforeSleep = 2000;
// Sleeps of the scan after which it reads by itself.
constexpr int kSleepsBeforeReadingAlone = 8;

void PauseProcessor() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Spins until value is no longer seen; the new value, or seen when it has
// not changed in that time.
std::uint32_t SpinForChange(const std::atomic<std::uint32_t>& value, std::uint32_t seen) {
    for (int spin = 0; spin < kSpinsBeforeSleep; ++spin) {
        const std::uint32_t now = value.load(std::memory_order_acquire);
        if (now != seen) {
            return now;
        }
        PauseProcessor();
    }
    return seen;
}

int ProcessorsAvailable() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0) {
        return 1;
    }
    return CPU_COUNT(&set);
}

std::int64_t NowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

bool ShouldReadAhead(const DictionarySource& source) {
    constexpr std::int64_t kRingBytes = std::int64_t{kReadAheadBlocks} * kBlockBufferSize;
    return source.CanReadAhead() && source.Size() > kRingBytes && ProcessorsAvailable() > 1;
}

ReadAheadBlockSupply::ReadAheadBlockSupply(DictionarySource& source) : source_(source) {
    if (ReadAheadTrialBytes <= 0) {
        phase_ = Phase::Settled;
        StartReader();
    }
    stretchStart_ = NowNanos();
}

ReadAheadBlockSupply::~ReadAheadBlockSupply() {
    StopReader();
}

void ReadAheadBlockSupply::StartReader() {
    try {
        reader_ = std::thread([this, first = taken_] { ReadBlocks(first); });
    } catch (const std::system_error&) {
        phase_ = Phase::Settled;  // out of threads: the scan reads by itself
    }
}

void ReadAheadBlockSupply::StopReader() {
    if (!reader_.joinable()) {
        return;
    }
    stopping_.store(true);
    // Wakes a reader that sleeps on a full ring; it sees the stop first.
    returned_.fetch_add(kReadAheadBlocks);
    returned_.notify_one();
    reader_.join();
}

void ReadAheadBlockSupply::ReadBlocks(std::uint32_t first) {
    for (std::uint32_t block = first;; ++block) {
        std::uint32_t returned = returned_.load();
        if (block - returned >= kReadAheadBlocks) {
            // Full: sleep until half the ring is free again. The stores and
            // loads are sequentially consistent, so either the scan sees
            // the new resume point or this side sees the new count.
            readerResumesAt_.store(block - kReadAheadBlocks / 2);
            returned = returned_.load();
            while (block - returned >= kReadAheadBlocks && !stopping_.load()) {
                returned_.wait(returned);
                returned = returned_.load();
            }
        }
        if (stopping_.load()) {
            return;
        }
        const std::uint32_t slot = block % kReadAheadBlocks;
        const int length = ReadDictionaryBlock(source_, ReadAheadRing[slot].data());
        lengths_[slot] = length;
        filled_.store(block + 1);
        filled_.notify_one();
        if (length == 0) {
            return;
        }
    }
}

void ReadAheadBlockSupply::TimeStretch(int length) {
    if (phase_ == Phase::Settled) {
        return;
    }
    if (phase_ == Phase::TimingAhead && !aheadTimed_) {
        // The first block waited for the thread to start; time from here.
        aheadTimed_ = true;
        stretchStart_ = NowNanos();
        return;
    }
    stretchBytes_ += length;
    if (stretchBytes_ < ReadAheadTrialBytes && length > 0) {
        return;
    }
    const std::int64_t now = NowNanos();
    const double nanosPerByte =
        static_cast<double>(now - stretchStart_) / static_cast<double>(stretchBytes_ + 1);
    stretchBytes_ = 0;
    stretchStart_ = now;
    if (length == 0) {
        phase_ = Phase::Settled;
    } else if (phase_ == Phase::TimingDirect) {
        directNanosPerByte_ = nanosPerByte;
        phase_ = Phase::TimingAhead;
        StartReader();
    } else {
        phase_ = Phase::Settled;
        if (nanosPerByte >= directNanosPerByte_) {
            StopReader();  // the blocks it has read stay in the ring
        }
    }
}

ScanBlockView ReadAheadBlockSupply::NextBlock() {
    if (ended_) {
        return {};
    }
    const ScanBlockView block =
        reader_.joinable() || filled_.load() != taken_ ? TakeReadBlock() : ReadDirectly();
    ended_ = block.length == 0;
    TimeStretch(block.length);
    return block;
}

ScanBlockView ReadAheadBlockSupply::ReadDirectly() {
    return {BlockBuffer.data(), ReadDictionaryBlock(source_, BlockBuffer.data())};
}

// The next block from the ring, once the reader has put it there.
ScanBlockView ReadAheadBlockSupply::TakeReadBlock() {
    if (reader_.joinable()) {
        returned_.store(taken_);
        if (taken_ >= readerResumesAt_.load()) {
            returned_.notify_one();
        }
    }
    std::uint32_t filled = filled_.load(std::memory_order_acquire);
    if (filled == taken_) {
        filled = SpinForChange(filled_, filled);
        if (filled == taken_ && ++sleeps_ > kSleepsBeforeReadingAlone) {
            StopReader();  // the blocks it has read stay in the ring
            phase_ = Phase::Settled;
            filled = filled_.load();
        }
        while (filled == taken_ && reader_.joinable()) {
            filled_.wait(filled);
            filled = filled_.load();
        }
    }
    if (filled == taken_) {
        return ReadDirectly();  // the reader stopped before the next block
    }
    const std::uint32_t slot = taken_ % kReadAheadBlocks;
    ++taken_;
    return {ReadAheadRing[slot].data(), lengths_[slot]};
}

}  // namespace wf
