/*
 * Shows a message with one or two buttons as a modal dialog built at run time. MessageBox picks
 * the button ids from the type and passes a Box on its stack as the dialog's parameter. BoxProc
 * then has LayOut size the window to the text before it sets the focus, and turns a button command
 * into the result.
 */
#include "platform/dialogs/message_box.h"

#include <algorithm>
#include <array>

#include "platform/controls/button.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/static_control.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/platform_texts.h"
#include "platform/drawing/device_context.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"

namespace wf {

namespace {

// Must differ from the button ids, since LayOut finds the text and the buttons by id.
inline constexpr int kTextId = 0xFFFF;

struct Box {
    const char16_t* text;
    UINT type;
    int firstId;
    int secondId;  // 0: one button
};

// Lays out text and buttons once the font is known.
void LayOut(HWND dialog, const Box& box) {
    const HWND text = GetDlgItem(dialog, kTextId);
    const HDC hdc = GetDC(text);
    // Measures with the font the text control reports; another font would give wrong line breaks
    // and a wrong height.
    const HGDIOBJ old =
        SelectObject(hdc, HGDIOBJ{static_cast<std::uint32_t>(SendMessage(text, WM_GETFONT, 0, 0))});
    TEXTMETRIC tm;
    GetTextMetrics(hdc, &tm);
    const int line = tm.tmHeight;
    const Size screen = GetScreenSize();
    // Text wraps at three quarters of the screen width, but not below eight line heights: with a
    // line of 16 on a screen 240 wide, max(128, 180) = 180.
    const int maxText = std::max(line * 8, screen.cx * 3 / 4);
    Rect measure{0, 0, maxText, 0};
    DrawText(hdc, box.text, -1, &measure, DT_CALCRECT | DT_WORDBREAK | DT_LEFT);
    SelectObject(hdc, old);
    ReleaseDC(text, hdc);

    const int margin = line;
    const int caption = DialogCaptionHeight(dialog);
    const int buttonW = line * 5;
    const int buttonH = line + line / 2 + 2;
    // With a line of 16 a button is 80 wide and 26 high, so two buttons and their gap take 176. A
    // text 100 wide then gets an inner width of 176, and the buttons set the size of the box.
    const int buttonsW = box.secondId ? 2 * buttonW + margin : buttonW;
    const int innerW = std::max(measure.Width(), buttonsW);
    const int width = innerW + 2 * margin + 2 * kDialogFrame;
    const int height =
        caption + margin + measure.Height() + margin + buttonH + margin + 2 * kDialogFrame;
    MoveWindow(dialog, (screen.cx - width) / 2, (screen.cy - height) / 2, width, height, true);
    MoveWindow(text, kDialogFrame + margin, kDialogFrame + caption + margin, innerW,
               measure.Height(), true);
    const int y = kDialogFrame + caption + margin + measure.Height() + margin;
    // Centres the buttons under the text: with an inner width of 100 and one button of 80 they
    // start 10 further in.
    int x = kDialogFrame + margin + (innerW - buttonsW) / 2;
    MoveWindow(GetDlgItem(dialog, box.firstId), x, y, buttonW, buttonH, true);
    if (box.secondId) {
        x += buttonW + margin;
        MoveWindow(GetDlgItem(dialog, box.secondId), x, y, buttonW, buttonH, true);
    }
}

INT_PTR BoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    static const Box* current = nullptr;
    switch (message) {
        case WM_INITDIALOG: {
            current = reinterpret_cast<const Box*>(lParam);
            LayOut(dialog, *current);
            // MB_DEFBUTTON2 counts only when there is a second button; with one button its id is
            // 0, which names no control to focus.
            const int focus = (current->type & MB_DEFBUTTON2) && current->secondId
                                  ? current->secondId
                                  : current->firstId;
            SendMessage(dialog, DM_SETDEFID, static_cast<WPARAM>(focus), 0);
            SetFocus(GetDlgItem(dialog, focus));
            return 0;
        }
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            // A Yes/No box has no Cancel button, so IDCANCEL is turned into an answer its callers
            // expect. Other ids fall through without closing the box.
            if (id == IDCANCEL && (current->type & MB_TYPEMASK) == MB_YESNO) {
                EndDialog(dialog, IDNO);
            } else if (id == IDYES || id == IDNO || id == IDOK || id == IDCANCEL) {
                EndDialog(dialog, id);
            }
            return 1;
        }
        default:
            return 0;
    }
}

const char16_t* ButtonText(int id) {
    switch (id) {
        case IDYES:
            return GetPlatformText(PlatformText::Yes);
        case IDNO:
            return GetPlatformText(PlatformText::No);
        case IDCANCEL:
            return GetPlatformText(PlatformText::Cancel);
        // Also reached with id 0, because the item array below is built with three elements even
        // for a box with one button.
        default:
            return GetPlatformText(PlatformText::Ok);
    }
}

}  // namespace

int MessageBox(HWND owner, const char16_t* text, const char16_t* caption, UINT type) {
    Box box{text != nullptr ? text : u"", type, IDOK, 0};
    switch (type & MB_TYPEMASK) {
        case MB_YESNO:
            box.firstId = IDYES;
            box.secondId = IDNO;
            break;
        case MB_OKCANCEL:
            box.secondId = IDCANCEL;
            break;
        // MB_OK and types not handled here keep the single OK button set above.
        default:
            break;
    }
    // Positions are set at initialisation, when the text is measured.
    const std::array<DialogItemTemplate, 3> items{{
        {kTextId, kStaticClass, box.text, SS_LEFT, 0, 0, 1, 1},
        {box.firstId, kButtonClass, ButtonText(box.firstId), BS_PUSHBUTTON | WS_TABSTOP, 0, 0, 1,
         1},
        {box.secondId, kButtonClass, ButtonText(box.secondId), BS_PUSHBUTTON | WS_TABSTOP, 0, 0, 1,
         1, box.secondId == 0},
    }};
    DialogTemplate t;
    t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_CENTER;
    t.cx = 100;
    t.cy = 40;
    t.caption = caption != nullptr ? caption : u"";
    // Leaves out the unused second button, so no control with id 0 is created. The span refers to
    // the local array, which outlives the modal call.
    t.items = std::span<const DialogItemTemplate>(items.data(), box.secondId ? 3 : 2);
    const INT_PTR result =
        DialogBoxIndirectParam(t, owner, BoxProc, reinterpret_cast<LPARAM>(&box));
    // Button ids are positive, so failure values become 0.
    return result > 0 ? static_cast<int>(result) : 0;
}

}  // namespace wf
