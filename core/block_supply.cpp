#include "core/block_supply.h"

#include "core/shared_buffers.h"

namespace wf {

// As with a file, a read that takes exactly the last bytes does not yet
// report the end: only the empty read after it ends the input.
int ReadDictionaryBlock(DictionarySource& source, std::uint8_t* block) {
    if (source.Ended()) {
        return 0;
    }
    return static_cast<int>(source.Read(block, kBlockBufferSize));
}

ScanBlockView DirectBlockSupply::NextBlock() {
    return {BlockBuffer.data(), ReadDictionaryBlock(source_, BlockBuffer.data())};
}

}  // namespace wf
