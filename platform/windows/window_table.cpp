// Handle lookup, surface geometry, visible regions and damage.
#include "platform/windows/window_table.h"

#include "platform/backends/screen.h"
#include "platform/shell/gui_reset.h"
#include "platform/system/state_reset.h"

namespace wf::detail {

// The slot's current generation goes into the handle, so the handle stops matching once the slot's
// generation changes. The index is not checked.
HWND HandleOf(int index) {
    return SlotHandle<HWND>(index, Windows.records[index].generation);
}

WindowRecord* Find(HWND hwnd) {
    // Bit 0 is a flag some callers pass along, not part of the handle.
    return FindSlot(Windows.records, HWND{hwnd.value & ~1u});
}

// Climbs from child to parent until it meets a top-level window; a stale handle on the way gives
// the null handle.
HWND SurfaceOwner(HWND hwnd) {
    WindowRecord* w = Find(hwnd);
    while (w != nullptr && !IsTopLevel(*w)) {
        hwnd = w->parent;
        w = Find(hwnd);
    }
    return w != nullptr ? hwnd : HWND{};
}

// Adds up the offsets of child windows only: a child at (10, 20) inside a child at (5, 30) of a
// top-level window gives (15, 50). The top-level window's own rect is in screen coordinates and
// stays out, so a top-level window gives (0, 0).
Point SurfaceOrigin(HWND hwnd) {
    Point origin;
    WindowRecord* w = Find(hwnd);
    while (w != nullptr && !IsTopLevel(*w)) {
        origin.x += w->rect.left;
        origin.y += w->rect.top;
        w = Find(w->parent);
    }
    return origin;
}

// Starts from the window's full rectangle and from then on only removes from it. An early return
// after the Reset must therefore clear the region first, or a hidden window would seem drawable.
ClipRegion VisibleRegion(HWND hwnd) {
    ClipRegion region;
    WindowRecord* w = Find(hwnd);
    if (w == nullptr) {
        return region;
    }
    const Point origin = SurfaceOrigin(hwnd);
    region.Reset({origin.x, origin.y, origin.x + w->rect.Width(), origin.y + w->rect.Height()});

    // Away from the window's own visible children.
    for (HWND child : w->children) {
        const WindowRecord* c = Find(child);
        if (c != nullptr && IsStyleVisible(*c)) {
            region.Subtract(c->rect.Offset(origin.x, origin.y));
        }
    }
    // Up the chain: clip to each ancestor and away from siblings above.
    HWND current = hwnd;
    WindowRecord* cw = w;
    while (!IsTopLevel(*cw)) {
        if (!IsStyleVisible(*cw)) {
            region.Clear();
            return region;
        }
        WindowRecord* parent = Find(cw->parent);
        if (parent == nullptr) {
            region.Clear();
            return region;
        }
        const Point parentOrigin = SurfaceOrigin(cw->parent);
        region.IntersectWith({parentOrigin.x, parentOrigin.y, parentOrigin.x + parent->rect.Width(),
                              parentOrigin.y + parent->rect.Height()});
        // Children are kept in creation order with later ones on top, so only siblings after
        // `current` cover it. With children A, B, C and `current` at B, C is cut out and A is not.
        bool above = false;
        for (HWND sibling : parent->children) {
            if (sibling == current) {
                above = true;
                continue;
            }
            const WindowRecord* s = Find(sibling);
            if (above && s != nullptr && IsStyleVisible(*s)) {
                region.Subtract(s->rect.Offset(parentOrigin.x, parentOrigin.y));
            }
        }
        current = cw->parent;
        cw = parent;
    }
    if (!IsStyleVisible(*cw)) {
        region.Clear();
        return region;
    }
    region.IntersectWith(cw->surface.Bounds());
    return region;
}

void AddDamage(HWND hwnd, const Rect& clientRect, bool erase) {
    WindowRecord* w = Find(hwnd);
    if (w == nullptr) {
        return;
    }
    const Rect cut = Intersect(clientRect, {0, 0, w->rect.Width(), w->rect.Height()});
    if (cut.IsEmpty()) {
        return;
    }
    // Damage is a single rectangle, so two patches far apart become one that spans both. A pending
    // erase stays pending when later damage asks for none.
    w->damage = Union(w->damage, cut);
    w->erasePending = w->erasePending || erase;
}

namespace {

// Damages a window and every descendant under rect (window client coords).
void DamageSubtree(HWND hwnd, const Rect& rect) {
    WindowRecord* w = Find(hwnd);
    // A hidden window ends the walk for its whole subtree: its children cannot show either.
    if (w == nullptr || !IsStyleVisible(*w)) {
        return;
    }
    AddDamage(hwnd, rect, true);
    for (HWND child : w->children) {
        const WindowRecord* c = Find(child);
        if (c != nullptr && Overlaps(c->rect, rect)) {
            // Into the child's own coordinates: {20, 20, 60, 60} over a child at (30, 10) becomes
            // {-10, 10, 30, 50}, and AddDamage cuts off the negative part.
            DamageSubtree(child, rect.Offset(-c->rect.left, -c->rect.top));
        }
    }
}

}  // namespace

void DamageWithDescendants(HWND hwnd, const Rect& clientRect) {
    DamageSubtree(hwnd, clientRect);
}

void DamageUnder(HWND child, const Rect& rectInParent) {
    WindowRecord* c = Find(child);
    if (c == nullptr || IsTopLevel(*c)) {
        MarkScreenDirty();
        return;
    }
    WindowRecord* parent = Find(c->parent);
    if (parent == nullptr) {
        return;
    }
    AddDamage(c->parent, rectInParent, true);
    for (HWND sibling : parent->children) {
        // Siblings after the child lie above its old area, not under it. The child must still be
        // in the parent's list for the walk to stop here.
        if (sibling == child) {
            break;
        }
        const WindowRecord* s = Find(sibling);
        if (s != nullptr && Overlaps(s->rect, rectInParent)) {
            DamageSubtree(sibling, rectInParent.Offset(-s->rect.left, -s->rect.top));
        }
    }
}

bool AnyDamage() {
    for (const auto& w : Windows.records) {
        if (w.inUse && !w.damage.IsEmpty()) {
            return true;
        }
    }
    return false;
}

namespace {

// A chain that breaks at a stale parent counts as hidden.
bool ChainVisible(HWND hwnd) {
    for (WindowRecord* w = Find(hwnd); w != nullptr; w = Find(w->parent)) {
        if (!IsStyleVisible(*w)) {
            return false;
        }
        if (IsTopLevel(*w)) {
            return true;
        }
    }
    return false;
}

HWND FirstDamagedIn(HWND hwnd) {
    WindowRecord* w = Find(hwnd);
    if (w == nullptr || !IsStyleVisible(*w)) {
        return {};
    }
    if (!w->damage.IsEmpty()) {
        return hwnd;
    }
    for (HWND child : w->children) {
        if (HWND found = FirstDamagedIn(child)) {
            return found;
        }
    }
    return {};
}

}  // namespace

HWND FirstDamagedWindow(HWND filter) {
    // FirstDamagedIn looks only downwards from its start, so the filter's ancestors have to be
    // checked here.
    if (filter) {
        // The filter window or one of its children, parents first.
        return ChainVisible(filter) ? FirstDamagedIn(filter) : HWND{};
    }
    for (HWND top : Windows.zOrder) {
        if (HWND found = FirstDamagedIn(top)) {
            return found;
        }
    }
    return {};
}

// Leaves nextSerial and the screen size as they are.
void ResetWindowTables() {
    for (auto& c : Windows.classes) {
        c = ClassRecord{};
    }
    for (auto& w : Windows.records) {
        ClearSlot(w);  // old handles stay stale across resets
    }
    Windows.zOrder.clear();
    Windows.focus = {};
    Windows.active = {};
    Windows.capture = {};
    Windows.interfaceWidth = 0;
}

}  // namespace wf::detail

namespace wf {

namespace {

// Registered here rather than beside the reset itself: every binary with
// windows links the window table, and the default screen is what tests use.
[[maybe_unused]] const bool kGuiStateRegistered =
    RegisterStateReset(StateLayer::Platform, [] { ResetGuiStateForTests(); });

}  // namespace

}  // namespace wf
