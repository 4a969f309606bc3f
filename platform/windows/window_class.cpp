// Window class registration.
#include <cstring>

#include "platform/windows/window_table.h"

namespace wf {

using detail::Windows;

namespace detail {

int FindClassIndex(const char16_t* name) {
    if (name == nullptr) {
        return -1;
    }
    const std::u16string_view wanted(name);
    for (int i = 0; i < kMaxClasses; ++i) {
        const ClassRecord& c = Windows.classes[i];
        if (c.in_use && c.name == wanted) {
            return i;
        }
    }
    return -1;
}

}  // namespace detail

bool RegisterClass(const WindowClass& window_class) {
    if (window_class.class_name == nullptr || window_class.class_name[0] == 0 ||
        window_class.procedure == nullptr || detail::FindClassIndex(window_class.class_name) >= 0) {
        return false;
    }
    for (auto& c : Windows.classes) {
        if (!c.in_use) {
            c.in_use = true;
            c.name = window_class.class_name;
            c.style = window_class.style;
            c.procedure = window_class.procedure;
            c.background = window_class.background;
            return true;
        }
    }
    return false;
}

bool UnregisterClass(const char16_t* class_name) {
    const int index = detail::FindClassIndex(class_name);
    if (index < 0) {
        return false;
    }
    for (const auto& w : Windows.windows) {
        if (w.in_use && w.class_index == index) {
            return false;  // still in use
        }
    }
    Windows.classes[index] = detail::ClassRecord{};
    return true;
}

}  // namespace wf
