/*
 * Swaps in a freshly filled block when the clamped size changes, carrying over the top-left part
 * both sizes share.
 */
#include "platform/drawing/surface.h"

#include <algorithm>

namespace wf {

void Surface::Resize(int width, int height, Pixel fill) {
    width = std::clamp(width, 0, kMaxSurfaceSide);
    height = std::clamp(height, 0, kMaxSurfaceSide);
    if (width == width_ && height == height_) {
        return;
    }
    std::vector<Pixel> fresh(static_cast<std::size_t>(width) * height, fill);
    const int keepW = std::min(width, width_);
    const int keepH = std::min(height, height_);
    for (int y = 0; y < keepH; ++y) {
        std::copy_n(Row(y), keepW, fresh.data() + static_cast<std::size_t>(y) * width);
    }
    // Row(y) above steps by the old width_, so the sizes may change only once the rows are copied.
    pixels_.swap(fresh);
    width_ = width;
    height_ = height;
}

void Surface::Fill(Pixel fill) {
    std::fill(pixels_.begin(), pixels_.end(), fill);
}

}  // namespace wf
