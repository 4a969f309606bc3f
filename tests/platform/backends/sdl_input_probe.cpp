// wf_sdl_input_probe: a window on the SDL2 back end that writes every pen,
// key and size message it gets to a log, one line each, so that a test can
// drive it with real X input and read what the program would have seen.
//
//   wf_sdl_input_probe LOG
//
// Lines: "size W H", "key VK ctrl", "down|move|up X Y FLAGS" (client
// coordinates, the key-state flags of wParam), "wheel DELTA X Y" (the
// pointer in client coordinates), "hold ANSWER" (the
// tap-and-hold recognizer asked at each pen-down), "close". Ctrl+Q posts
// WM_CLOSE, as the program's list does, which ends the probe.
#include <cstdio>

#include "platform/gui.h"

namespace {

using namespace wf;

constexpr char16_t kProbeClass[] = u"WfSdlInputProbe";

std::FILE* Log = nullptr;

void Note(const char* format, int a, int b = 0, int c = 0) {
    std::fprintf(Log, format, a, b, c);
    std::fflush(Log);
}

LRESULT ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    const int flags = static_cast<int>(wParam);
    switch (message) {
        case WM_SIZE:
            Note("size %d %d\n", LOWORD(static_cast<WPARAM>(lParam)),
                 HIWORD(static_cast<WPARAM>(lParam)));
            return 0;
        case WM_KEYDOWN: {
            const bool control = GetKeyState(VK_CONTROL) < 0;
            Note("key %d %d\n", static_cast<int>(wParam), control ? 1 : 0);
            if (wParam == 'Q' && control) {
                PostMessage(hwnd, WM_CLOSE, 0, 0);
            }
            return 0;
        }
        case WM_LBUTTONDOWN:
            Note("down %d %d %d\n", x, y, flags);
            Note("hold %d\n", RecognizeTapAndHold(hwnd, {x, y}, SHRG_RETURNCMD | SHRG_LONGDELAY));
            return 0;
        case WM_MOUSEMOVE:
            Note("move %d %d %d\n", x, y, flags);
            return 0;
        case WM_LBUTTONUP:
            Note("up %d %d %d\n", x, y, flags);
            return 0;
        case WM_MOUSEWHEEL: {
            Point client{x, y};  // the wheel's point is on the screen
            ScreenToClient(hwnd, &client);
            Note("wheel %d %d %d\n", GET_WHEEL_DELTA_WPARAM(wParam), client.x, client.y);
            return 0;
        }
        case WM_CLOSE:
            Note("close\n", 0);
            break;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || (Log = std::fopen(argv[1], "w")) == nullptr) {
        std::fprintf(stderr, "usage: wf_sdl_input_probe LOG\n");
        return 2;
    }
    if (ActiveBackend().Kind() != BackendKind::Sdl) {
        std::fprintf(stderr, "wf_sdl_input_probe: no SDL2 display\n");
        return 3;
    }
    if (!RegisterClass({0, ProbeProc, GetStockObject(WHITE_BRUSH), kProbeClass}) ||
        !CreateWindow(kProbeClass, u"probe", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, {}, 0)) {
        return 1;
    }
    MSG msg;
    while (GetMessage(&msg) != 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    std::fclose(Log);
    return static_cast<int>(msg.wParam);
}
