// Window class registration.
#include <cstring>

#include "platform/windows/window_table.h"

namespace wf {

using detail::Windows;

namespace detail {

// Names are compared whole and with case. The index stays good until the class is unregistered,
// which is why windows can store it instead of a pointer.
int FindClassIndex(const char16_t* name) {
    if (name == nullptr) {
        return -1;
    }
    const std::u16string_view wanted(name);
    for (int i = 0; i < kMaxClasses; ++i) {
        const ClassRecord& c = Windows.classes[i];
        if (c.inUse && c.name == wanted) {
            return i;
        }
    }
    return -1;
}

}  // namespace detail

bool RegisterClass(const WindowClass& windowClass) {
    if (windowClass.className == nullptr || windowClass.className[0] == 0 ||
        windowClass.procedure == nullptr || detail::FindClassIndex(windowClass.className) >= 0) {
        return false;
    }
    // Takes the first free record and leaves the others in place, since windows refer to classes
    // by index.
    for (auto& c : Windows.classes) {
        if (!c.inUse) {
            c.inUse = true;
            c.name = windowClass.className;
            c.style = windowClass.style;
            c.procedure = windowClass.procedure;
            c.background = windowClass.background;
            return true;
        }
    }
    return false;
}

bool UnregisterClass(const char16_t* className) {
    const int index = detail::FindClassIndex(className);
    if (index < 0) {
        return false;
    }
    // Clearing a class under a live window would leave its classIndex pointing at an empty record,
    // or at whichever class took the slot next.
    for (const auto& w : Windows.records) {
        if (w.inUse && w.classIndex == index) {
            return false;  // still in use
        }
    }
    Windows.classes[index] = detail::ClassRecord{};
    return true;
}

}  // namespace wf
