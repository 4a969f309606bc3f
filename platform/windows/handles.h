// Window handles and message parameter types.
//
// A handle is a small value: slot index and generation. A handle that
// outlives its window no longer matches the slot's generation, so every call
// on it is a harmless no-op (messages to it are dropped). Bit 0 of the value
// is never used by a real handle: the foreground call reads it as "bring the
// owned windows along", and the value 1 stands for "bottom of the z-order".
#pragma once

#include <cstddef>
#include <cstdint>

namespace wf {

using UINT = std::uint32_t;
using DWORD = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Every kind of handle (window, menu, drawing object, drawing context) is
// this one shape; the kind tag only keeps them apart for the compiler.
template <typename Kind>
struct Handle {
    std::uint32_t value = 0;

    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    constexpr explicit Handle(std::uint32_t v) : value(v) {}

    constexpr explicit operator bool() const { return value != 0; }
    friend constexpr bool operator==(Handle, Handle) = default;

    // Handles travel in wParam and lParam (WM_COMMAND, WM_VSCROLL,
    // WM_INITMENUPOPUP), in LRESULT and as a pop-up item's id.
    constexpr LPARAM ToParam() const { return static_cast<LPARAM>(value); }
    static constexpr Handle FromParam(std::intptr_t p) {
        return Handle{static_cast<std::uint32_t>(p)};
    }
};

using HWND = Handle<struct WindowHandleKind>;

inline constexpr HWND HWND_TOP{};
inline constexpr HWND HWND_BOTTOM{1u};

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

constexpr std::uint16_t LOWORD(std::uintptr_t v) {
    return static_cast<std::uint16_t>(v & 0xFFFF);
}
constexpr std::uint16_t HIWORD(std::uintptr_t v) {
    return static_cast<std::uint16_t>((v >> 16) & 0xFFFF);
}
constexpr WPARAM MAKEWPARAM(unsigned low, unsigned high) {
    return static_cast<WPARAM>((low & 0xFFFF) | ((high & 0xFFFF) << 16));
}
constexpr LPARAM MAKELPARAM(unsigned low, unsigned high) {
    return static_cast<LPARAM>(
        static_cast<std::uint32_t>((low & 0xFFFF) | ((high & 0xFFFF) << 16)));
}
// Pen coordinates: signed 16-bit halves of lParam.
constexpr int GET_X_LPARAM(LPARAM lp) {
    return static_cast<std::int16_t>(lp & 0xFFFF);
}
constexpr int GET_Y_LPARAM(LPARAM lp) {
    return static_cast<std::int16_t>((lp >> 16) & 0xFFFF);
}

}  // namespace wf
