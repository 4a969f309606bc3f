// wf_gui_demo: opens a window, draws text in the four font styles, inverts a
// span and shows a pop-up of text, so that a person can see the windowing
// layer work in a desktop window.
//
//   wf_gui_demo [--exit-after MS] [--screenshot FILE.png]
//
// Escape or Ctrl+Q closes it; a tap on the pop-up hides it. --screenshot
// writes the composed screen once everything is painted (any back end).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/gui.h"

namespace {

using namespace wf;

constexpr char16_t kMainClass[] = u"WfGuiDemo";
constexpr char16_t kPopupClass[] = u"WfGuiDemoPopup";
// Passed to SetTimer in main and compared with wParam in MainProc, so a WM_TIMER with another id
// closes nothing.
constexpr UINT kExitTimer = 1;
constexpr int kRowHeightGap = 4;

// Shared by main and both window procedures: main fills it before the message loop runs, the paint
// functions read the fonts, and MainProc deletes them on WM_DESTROY.
struct DemoState {
    HFONT fonts[4] = {};
    HWND popup;
};

DemoState Demo;

// The index is read as two bits: bit 0 picks the weight and bit 1 the slant. So 0 is regular, 1
// semi-bold, 2 italic and 3 both, the order in which PaintMain lists its rows.
void CreateFonts() {
    for (int i = 0; i < 4; ++i) {
        FontDescription d;
        GetFontDescription(GetStockObject(SYSTEM_FONT), &d);
        // By the Win32 convention a negative height asks for the height of the characters, a
        // positive one for that of the whole line cell.
        d.height = -16;
        d.weight = (i & 1) != 0 ? FW_SEMIBOLD : FW_NORMAL;
        d.italic = (i & 2) != 0;
        Demo.fonts[i] = CreateFontIndirect(d);
    }
}

void PaintMain(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    Rect client;
    GetClientRect(hwnd, &client);
    SetBkMode(hdc, TRANSPARENT);

    const char16_t* rows[4] = {u"Regular: Haus — house", u"Semi-bold: Wörterbuch — dictionary",
                               u"Italic: Sprichwort — proverb",
                               u"Semi-bold italic: Übung — exercise"};
    // y runs down the page and each part is placed from it. With rows 20 high the text starts at
    // 10, 34, 58 and 82, y ends at 106, the line is drawn at 108 and the grey band covers 112 to
    // 136.
    int y = 10;
    for (int i = 0; i < 4; ++i) {
        SelectObject(hdc, Demo.fonts[i]);
        TextOut(hdc, 10, y, rows[i], -1);
        Size size;
        GetTextExtentPoint32(hdc, rows[i], -1, &size);
        if (i == 1) {
            // A selection as the result list shows it: the span inverted.
            Size lead;
            // 11 is the length of "Semi-bold: ", so lead.cx is where the German word begins and
            // the span runs from there to the end of the row. A change to the label needs a new
            // count here.
            GetTextExtentPoint32(hdc, rows[i], 11, &lead);
            const Rect span{10 + lead.cx, y, 10 + size.cx, y + size.cy};
            // Must follow TextOut, as it inverts the pixels that are already there.
            InvertRect(hdc, &span);
        }
        y += size.cy + kRowHeightGap;
    }
    // The clipped row below is drawn in the system font, and none of the demo's own fonts stays
    // selected in this device context.
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    MoveToEx(hdc, 0, y + 2, nullptr);
    LineTo(hdc, client.right, y + 2);
    const Rect grey{0, y + 6, client.right, y + 30};
    FillSolidRect(hdc, &grey, RGB(222, 222, 222));
    ExtTextOut(hdc, 10, y + 10, ETO_CLIPPED, &grey, u"An alternating row, clipped.", -1);
    EndPaint(hwnd, &ps);
}

void PaintPopup(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    Rect client;
    GetClientRect(hwnd, &client);
    FrameRect(hdc, &client, GetStockObject(BLACK_BRUSH));
    SelectObject(hdc, Demo.fonts[0]);
    SetBkMode(hdc, TRANSPARENT);
    // Leaves 8 pixels on each side, so that the wrapped text keeps clear of the frame.
    Rect inner{8, 8, client.right - 8, client.bottom - 8};
    DrawText(hdc, u"A pop-up of text, drawn over the main window.", -1, &inner,
             DT_LEFT | DT_WORDBREAK);
    EndPaint(hwnd, &ps);
}

// Escape, Ctrl+Q and the timer all post WM_CLOSE, which falls to DefWindowProc. Destroying the
// window then brings WM_DESTROY, whose PostQuitMessage ends the loop in main.
LRESULT MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            PaintMain(hwnd);
            return 0;
        case WM_KEYDOWN:
            // GetKeyState sets the top bit while a key is down, which makes the result negative.
            if (wParam == VK_ESCAPE || (wParam == 'Q' && GetKeyState(VK_CONTROL) < 0)) {
                PostMessage(hwnd, WM_CLOSE, 0, 0);
            }
            return 0;
        case WM_TIMER:
            if (wParam == kExitTimer) {
                PostMessage(hwnd, WM_CLOSE, 0, 0);
            }
            return 0;
        case WM_DESTROY:
            for (HFONT& font : Demo.fonts) {
                DeleteObject(font);
            }
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT PopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            PaintPopup(hwnd);
            return 0;
        case WM_LBUTTONUP:
            // The pop-up is only hidden, not destroyed, so the main window and the message loop go
            // on as before.
            ShowWindow(hwnd, SW_HIDE);
            return 0;
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int exitAfter = 0;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        // An option given last, without its value, fails the i + 1 test and ends in the usage
        // text.
        if (std::strcmp(argv[i], "--exit-after") == 0 && i + 1 < argc) {
            // atoi gives 0 for text that is no number, and then no timer is set.
            exitAfter = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "usage: wf_gui_demo [--exit-after MS] [--screenshot FILE.png]\n");
            return 2;
        }
    }
    if (!RegisterClass(
            {CS_HREDRAW | CS_VREDRAW, MainProc, GetStockObject(WHITE_BRUSH), kMainClass}) ||
        !RegisterClass({0, PopupProc, GetStockObject(WHITE_BRUSH), kPopupClass})) {
        return 1;
    }
    // Before the windows exist, because both paint functions select these fonts.
    CreateFonts();
    constexpr char16_t kTitle[] = u"Wordferret demo";
    const HWND mainWindow = CreateWindow(kMainClass, kTitle, WS_VISIBLE, CW_USEDEFAULT,
                                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, {}, 0);
    ActiveBackend().SetDesktopTitle(kTitle);
    if (!mainWindow) {
        return 1;
    }
    const Size screen = GetScreenSize();
    // The pop-up keeps 40 pixels free at the left and right: on a screen 800 wide it is 720 wide.
    // WS_EX_NOACTIVATE leaves the keyboard with the main window, whose procedure is the one that
    // handles Escape.
    Demo.popup = CreateWindow(kPopupClass, u"", WS_POPUP | WS_VISIBLE, 40, screen.cy / 2,
                              screen.cx - 80, 90, mainWindow, 0, nullptr, WS_EX_NOACTIVATE);
    ShowWindow(mainWindow, SW_SHOW);
    UpdateWindow(mainWindow);
    if (exitAfter > 0) {
        SetTimer(mainWindow, kExitTimer, static_cast<UINT>(exitAfter));
    }
    MSG msg;
    bool shotTaken = screenshot.empty();
    while (true) {
        // An empty queue means that no paint is waiting either, so the screen is complete.
        // PM_NOREMOVE leaves a message that is found for GetMessage below, and shotTaken is set
        // first so that a failed write is not tried again.
        if (!shotTaken && !PeekMessage(&msg, {}, 0, 0, PM_NOREMOVE)) {
            shotTaken = true;
            if (!WriteScreenshotPng(screenshot)) {
                std::fprintf(stderr, "wf_gui_demo: cannot write %s\n", screenshot.c_str());
            }
        }
        // GetMessage returns 0 for WM_QUIT, whose wParam is the exit code given to
        // PostQuitMessage.
        if (GetMessage(&msg) == 0) {
            break;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}
