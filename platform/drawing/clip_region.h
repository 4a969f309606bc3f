// A clip region: a few disjoint rectangles.
//
// Window contexts clip to the window, its ancestors, away from its visible
// children and from siblings drawn above it. That rarely needs more than a
// handful of rectangles; when the fixed room runs out, a subtraction is
// skipped (drawing a little too much beats losing drawing).
#pragma once

#include <array>

#include "platform/drawing/geometry.h"

namespace wf {

class ClipRegion {
  public:
    static constexpr int kCapacity = 64;

    ClipRegion() = default;
    explicit ClipRegion(const Rect& r) { Reset(r); }

    void Reset(const Rect& r);
    void Clear() { count_ = 0; }
    void IntersectWith(const Rect& r);
    void Subtract(const Rect& r);
    // Shifts every rectangle by (dx, dy).
    void Offset(int dx, int dy);

    int Count() const { return count_; }
    const Rect& operator[](int i) const { return rects_[i]; }
    bool IsEmpty() const { return count_ == 0; }
    Rect Bounds() const;

  private:
    std::array<Rect, kCapacity> rects_{};
    int count_ = 0;
};

}  // namespace wf
