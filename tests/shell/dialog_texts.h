// What a dialog shows, read back as text: an item's text and the caption.
// The buffers hold more than any of the program's dialogs shows.
#pragma once

#include <array>
#include <string>

#include "platform/dialogs/dialog_items.h"
#include "platform/windows/window.h"

namespace wf::test {

inline std::u16string FieldText(HWND dialog, int id) {
    std::array<char16_t, 4096> text{};
    GetDlgItemText(dialog, id, text.data(), static_cast<int>(text.size()));
    return text.data();
}

inline std::u16string Caption(HWND dialog) {
    std::array<char16_t, 256> text{};
    GetWindowText(dialog, text.data(), static_cast<int>(text.size()));
    return text.data();
}

}  // namespace wf::test
