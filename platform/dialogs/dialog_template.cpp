#include "platform/dialogs/dialog_template.h"

#include <array>

namespace wf {

namespace {

inline constexpr int kMaxDialogResources = 64;

struct Entry {
    int id = 0;
    const DialogTemplate* dialog_template = nullptr;
};

inline std::array<Entry, kMaxDialogResources> Resources{};

}  // namespace

bool RegisterDialogResource(int resource_id, const DialogTemplate* dialog_template) {
    if (dialog_template == nullptr || FindDialogResource(resource_id) != nullptr) {
        return false;
    }
    for (Entry& e : Resources) {
        if (e.dialog_template == nullptr) {
            e = {resource_id, dialog_template};
            return true;
        }
    }
    return false;
}

const DialogTemplate* FindDialogResource(int resource_id) {
    for (const Entry& e : Resources) {
        if (e.dialog_template != nullptr && e.id == resource_id) {
            return e.dialog_template;
        }
    }
    return nullptr;
}

void ResetDialogResourcesForTests() {
    Resources.fill(Entry{});
}

}  // namespace wf
