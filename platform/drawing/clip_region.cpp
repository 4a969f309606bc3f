/*
 * Keeps a clip as rectangles in the first count_ entries of a fixed array. Reset starts it with
 * one rectangle; intersecting and subtracting replace each entry by what remains of it, so
 * disjoint rectangles stay disjoint.
 */
#include "platform/drawing/clip_region.h"

namespace wf {

void ClipRegion::Reset(const Rect& r) {
    count_ = 0;
    if (!r.IsEmpty()) {
        rects_[count_++] = r;
    }
}

void ClipRegion::IntersectWith(const Rect& r) {
    int kept = 0;
    for (int i = 0; i < count_; ++i) {
        const Rect cut = Intersect(rects_[i], r);
        if (!cut.IsEmpty()) {
            // kept never passes i, so compacting in place does not overwrite an entry still to be
            // read.
            rects_[kept++] = cut;
        }
    }
    count_ = kept;
}

// Taking {4,4,6,6} out of {0,0,10,10} leaves {0,0,10,4}, {0,6,10,10}, {0,4,4,6} and {6,4,10,6}.
// The result is built in out, so rects_ is still whole if room runs out.
void ClipRegion::Subtract(const Rect& hole) {
    std::array<Rect, kCapacity> out{};
    int n = 0;
    for (int i = 0; i < count_; ++i) {
        const Rect& r = rects_[i];
        const Rect cut = Intersect(r, hole);
        if (cut.IsEmpty()) {
            if (n == kCapacity) {
                return;
            }
            out[n++] = r;
            continue;
        }
        // Up to four pieces: above, below, left and right of the hole.
        const Rect pieces[4] = {
            {r.left, r.top, r.right, cut.top},
            {r.left, cut.bottom, r.right, r.bottom},
            {r.left, cut.top, cut.left, cut.bottom},
            {cut.right, cut.top, r.right, cut.bottom},
        };
        for (const Rect& p : pieces) {
            if (p.IsEmpty()) {
                continue;
            }
            if (n == kCapacity) {
                return;  // out of room: leave the region as it was
            }
            out[n++] = p;
        }
    }
    rects_ = out;
    count_ = n;
}

void ClipRegion::Offset(int dx, int dy) {
    for (int i = 0; i < count_; ++i) {
        rects_[i] = rects_[i].Offset(dx, dy);
    }
}

Rect ClipRegion::Bounds() const {
    Rect b;
    for (int i = 0; i < count_; ++i) {
        b = Union(b, rects_[i]);
    }
    return b;
}

}  // namespace wf
