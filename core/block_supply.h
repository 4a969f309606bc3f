// How the fast byte loop gets the dictionary's blocks.
//
// A supply hands out the blocks one after another, each at most 64 KiB and
// exactly as the source read them; the block handed out before is given
// back with the next call. Two supplies: one reads each block into
// BlockBuffer when the scan asks for it, on the scan's own thread; the other
// (core/read_ahead_blocks.h) has a reader thread fill a small ring of blocks
// while the scan works on the current one. Either way the scan, the sink and
// everything they call stay on the scan's thread.
#pragma once

#include <cstdint>

#include "core/dictionary_source.h"

namespace wf {

struct ScanBlockView {
    std::uint8_t* bytes = nullptr;
    int length = 0;  // 0: the input has ended
};

class BlockSupply {
  public:
    virtual ~BlockSupply() = default;
    // Once a block of length 0 has been handed out, every later call hands
    // out another one.
    virtual ScanBlockView NextBlock() = 0;
};

// Reads on demand into BlockBuffer, as the plain loop does.
class DirectBlockSupply final : public BlockSupply {
  public:
    explicit DirectBlockSupply(DictionarySource& source) : source_(source) {}
    ScanBlockView NextBlock() override;

  private:
    DictionarySource& source_;
};

// Reads the next block from source into block (kBlockBufferSize bytes):
// its length, 0 once the source has ended. Both supplies read through
// here, so that they take the same bytes.
int ReadDictionaryBlock(DictionarySource& source, std::uint8_t* block);

}  // namespace wf
