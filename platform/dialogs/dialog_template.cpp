/*
 * Keeps dialog templates findable by resource id in a fixed table that both registration and
 * lookup scan from the front; registration runs the lookup first, so an id is held at most once.
 */
#include "platform/dialogs/dialog_template.h"
#include "platform/system/state_reset.h"

#include <array>

namespace wf {

namespace {

inline constexpr int kMaxDialogResources = 64;

// A null template marks a free slot, so 0 remains usable as an id.
struct Entry {
    int id = 0;
    const DialogTemplate* dialogTemplate = nullptr;
};

inline std::array<Entry, kMaxDialogResources> Resources{};

}  // namespace

// A null template is refused because its slot would still count as free.
bool RegisterDialogResource(int resourceId, const DialogTemplate* dialogTemplate) {
    if (dialogTemplate == nullptr || FindDialogResource(resourceId) != nullptr) {
        return false;
    }
    for (Entry& e : Resources) {
        if (e.dialogTemplate == nullptr) {
            e = {resourceId, dialogTemplate};
            return true;
        }
    }
    return false;
}

const DialogTemplate* FindDialogResource(int resourceId) {
    for (const Entry& e : Resources) {
        if (e.dialogTemplate != nullptr && e.id == resourceId) {
            return e.dialogTemplate;
        }
    }
    return nullptr;
}

void ResetDialogResourcesForTests() {
    Resources.fill(Entry{});
}

namespace {

// Exists for its initialiser's side effect: the reset function is handed over during static
// initialisation.
[[maybe_unused]] const bool kDialogResourcesRegistered =
    RegisterStateReset(StateLayer::Platform, ResetDialogResourcesForTests);

}  // namespace

}  // namespace wf
