// The life of a control's state: made on WM_CREATE, kept in the window's
// data slot, freed on WM_DESTROY.
#pragma once

#include <memory>

#include "platform/windows/default_proc.h"
#include "platform/windows/handles.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "platform/windows/window_state.h"

namespace wf {

template <typename State>
State* ControlStateOf(HWND hwnd) {
    return WindowStateOf<State>(hwnd);
}

// Runs a control's own message handling, handle(hwnd, state, message,
// wParam, lParam). WM_CREATE makes the state before `handle` sees it;
// WM_DESTROY frees it after, and is answered 0. Without a state (before
// WM_CREATE, after WM_DESTROY) the window answers as a plain one.
template <typename State, typename Handler>
LRESULT RunControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, Handler handle) {
    State* s = ControlStateOf<State>(hwnd);
    if (message == WM_CREATE) {
        s = GiveWindowState(hwnd, std::make_unique<State>());
    }
    if (s == nullptr) {
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    const LRESULT result = handle(hwnd, *s, message, wParam, lParam);
    if (message == WM_DESTROY) {
        TakeWindowState<State>(hwnd);
        return 0;
    }
    return result;
}

}  // namespace wf
