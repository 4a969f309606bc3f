#include "platform/system/state_reset.h"

#include <algorithm>
#include <vector>

namespace wf {

namespace {

struct Registration {
    StateLayer layer;
    StateReset reset;
};

// Built on first use, since registrations run during static initialization
// in whatever order the linker chose.
std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

}  // namespace

bool RegisterStateReset(StateLayer layer, StateReset reset) {
    Registrations().push_back({layer, reset});
    return true;
}

void ResetProgramStateForTests() {
    std::vector<Registration> ordered = Registrations();
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const Registration& a, const Registration& b) { return a.layer > b.layer; });
    for (const Registration& registration : ordered) {
        registration.reset();
    }
}

}  // namespace wf
