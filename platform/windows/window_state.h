// A window's own state object, owned through the window's data slot: given
// to the window when it is made, taken back (and so freed) when it is
// destroyed. Between the two the slot holds the only pointer to it.
#pragma once

#include <memory>

#include "platform/windows/handles.h"
#include "platform/windows/window.h"

namespace wf {

template <typename State>
State* WindowStateOf(HWND hwnd) {
    return static_cast<State*>(GetWindowData(hwnd));
}

// The window keeps `state` until TakeWindowState; returns it for use.
template <typename State>
State* GiveWindowState(HWND hwnd, std::unique_ptr<State> state) {
    State* kept = state.release();
    SetWindowData(hwnd, kept);
    return kept;
}

// Empties the window's slot; the state ends with the handle returned.
template <typename State>
std::unique_ptr<State> TakeWindowState(HWND hwnd) {
    std::unique_ptr<State> state(WindowStateOf<State>(hwnd));
    SetWindowData(hwnd, nullptr);
    return state;
}

}  // namespace wf
