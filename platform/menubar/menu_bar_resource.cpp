/*
 * Keeps a fixed table of menu-bar resources that can be looked up by id.
 */
#include "platform/menubar/menu_bar_resource.h"
#include "platform/system/state_reset.h"

#include <array>

namespace wf {

namespace {

inline constexpr int kMaxMenuBarResources = 8;
inline std::array<const MenuBarResource*, kMaxMenuBarResources> Resources{};

}  // namespace

// Refuses null, an id already present, and a ninth resource. Only the pointer is stored.
bool RegisterMenuBarResource(const MenuBarResource* resource) {
    if (resource == nullptr || FindMenuBarResource(resource->id) != nullptr) {
        return false;
    }
    for (const MenuBarResource*& slot : Resources) {
        if (slot == nullptr) {
            slot = resource;
            return true;
        }
    }
    return false;
}

const MenuBarResource* FindMenuBarResource(int id) {
    for (const MenuBarResource* r : Resources) {
        if (r != nullptr && r->id == id) {
            return r;
        }
    }
    return nullptr;
}

void ResetMenuBarResourcesForTests() {
    Resources.fill(nullptr);
}

namespace {

// The initialiser exists for its side effect: it enters the reset among the platform's resets, so
// that tests can start with an empty table.
[[maybe_unused]] const bool kMenuBarResourcesRegistered =
    RegisterStateReset(StateLayer::Platform, ResetMenuBarResourcesForTests);

}  // namespace

}  // namespace wf
