// A block of 32-bit pixels: a top-level window's backing store, a bitmap,
// or the composed screen.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/drawing/color.h"
#include "platform/drawing/geometry.h"

namespace wf {

// A window larger than this keeps pixels for this much of it only.
inline constexpr int kMaxSurfaceSide = 4096;

class Surface {
  public:
    Surface() = default;
    Surface(int width, int height, Pixel fill) { Resize(width, height, fill); }

    // Keeps the overlapping part of the old content; new parts get fill.
    void Resize(int width, int height, Pixel fill);
    void Fill(Pixel fill);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return {0, 0, width_, height_}; }
    Pixel* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    Pixel At(int x, int y) const { return Row(y)[x]; }
    const std::vector<Pixel>& Pixels() const { return pixels_; }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace wf
