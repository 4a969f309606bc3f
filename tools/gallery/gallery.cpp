// A gallery of the controls: a main window with the menu bar at the bottom
// of the screen and a demonstration dialog holding one of each control, so
// that a person can see and try them in a desktop window.
//
//   wf_gallery [--exit-after MS] [--screenshot FILE.png]
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backends/backend.h"
#include "platform/backends/headless.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/control_support.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/static_control.h"
#include "platform/controls/tab_control.h"
#include "platform/controls/up_down.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/drawing/device_context.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/menubar/menu_bar.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/paint.h"
#include "platform/windows/window.h"

namespace wf {
namespace {

constexpr char16_t kMainClass[] = u"WordferretGallery";
// The two timer ids arrive as wParam of WM_TIMER, where MainProc tells them apart, so they must
// differ.
constexpr UINT kExitTimer = 1;
constexpr UINT kShotTimer = 2;

// ---- The menu bar --------------------------------------------------------------------

constexpr std::array<MenuResourceItem, 2> kHelpMenu{
    {{MF_STRING, 6005, u"About Wordferret"}, {MF_STRING, 6006, u"Getting Started"}}};
constexpr std::array<MenuResourceItem, 2> kExportMenu{
    {{MF_STRING, 6003, u"HTML"}, {MF_STRING, 6004, u"CSV"}}};
// An entry with a submenu has id 0, as it sends no command of its own. Of the ids used in these
// menus MainProc acts on 6002 and 6007; the others can be chosen but have no effect.
constexpr std::array<MenuResourceItem, 7> kFileMenu{{
    {MF_STRING, 0, u"Help", kHelpMenu},
    {MF_SEPARATOR, 0, u""},
    {MF_STRING, 6009, u"Settings"},
    {MF_SEPARATOR, 0, u""},
    {MF_STRING, 0, u"Export", kExportMenu},
    {MF_SEPARATOR, 0, u""},
    {MF_STRING, 6002, u"Exit"},
}};
constexpr std::array<MenuResourceItem, 2> kBarMenu{
    {{MF_STRING, 0, u"File", kFileMenu}, {MF_STRING, 6007, u"Search"}}};
// The Search button has the same id, 6007, as the Search entry of kBarMenu, so both end in the
// same branch of MainProc.
constexpr std::array<MenuBarButtonResource, 2> kBarButtons{{
    {6001, TBSTATE_ENABLED, TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE, 12001, u"File", 0},
    {6007, TBSTATE_ENABLED, TBSTYLE_BUTTON | TBSTYLE_AUTOSIZE, 12002, u"Search", -1},
}};
// The first value, 2001, is the id that main puts into nToolBarId to find this bar again; change
// both together.
constexpr MenuBarResource kMenuBar{2001, kBarMenu, kBarButtons};

// ---- The demonstration dialog --------------------------------------------------------

constexpr int kTabsId = 4012;
constexpr std::uint32_t kStop = WS_TABSTOP;

// Each row gives id, class, text and style, then x, y, width and height in dialog units. Order
// matters: UDS_AUTOBUDDY makes the up-down 4008 adopt the control before it, so it must directly
// follow the number field 4006. The controls of both tab pages lie over the same part of the tab
// control, for example 4034 and 4042 both at y 135, so one page at a time may be visible. The rows
// ending in `true` are those of the second page.
constexpr std::array<DialogItemTemplate, 22> kItems{{
    {4000, kStaticClass, u"Search:", SS_LEFT, 6, 7, 33, 8},
    {4001, kEditClass, u"ferret", WS_BORDER | ES_AUTOHSCROLL | kStop, 39, 5, 107, 12},
    {4010, kComboBoxClass, u"", CBS_DROPDOWNLIST | WS_VSCROLL | kStop, 149, 5, 29, 50},
    {4002, kButtonClass, u"Case Sensitive", BS_AUTOCHECKBOX | kStop, 6, 22, 79, 10},
    {4003, kButtonClass, u"Beginning of Word", BS_AUTOCHECKBOX | kStop, 88, 22, 90, 10},
    {4005, kStaticClass, u"Maximum Number of Hits:", SS_LEFT, 6, 38, 98, 8},
    {4006, kEditClass, u"", WS_BORDER | ES_NUMBER | ES_AUTOHSCROLL | kStop, 116, 36, 50, 12},
    {4008, kUpDownClass, u"", UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS, 167, 35, 11, 14},
    {4011, kListBoxClass, u"", LBS_NOTIFY | WS_BORDER | WS_VSCROLL | kStop, 6, 54, 79, 58},
    {4103, kEditClass, u"", WS_BORDER | ES_MULTILINE | ES_READONLY | WS_VSCROLL, 88, 54, 90, 58},
    {4016, kStaticClass, u"Refer to ReadMe File for Help!", SS_CENTER | SS_NOTIFY, 6, 117, 173, 8},
    {4034, kButtonClass, u"Toggle Background Color", BS_AUTOCHECKBOX | kStop, 11, 135, 138, 10},
    {4035, kButtonClass, u"Target Language in Italics", BS_AUTOCHECKBOX | kStop, 11, 149, 138, 10},
    {4036, kButtonClass, u"Indent Target Language", BS_AUTOCHECKBOX | kStop, 11, 163, 138, 10},
    {4041, kStaticClass, u"Program Language:", SS_LEFT, 11, 137, 70, 8, true},
    {4042, kComboBoxClass, u"", CBS_DROPDOWNLIST | WS_VSCROLL | kStop, 83, 135, 64, 40, true},
    {4043, kButtonClass, u"Open Search Dialog at Startup", BS_AUTOCHECKBOX | kStop, 11, 151, 147,
     10, true},
    {kTabsId, kTabControlClass, u"", TCS_BOTTOM | kStop, 6, 130, 158, 74},
    {4050, kScrollBarClass, u"", SBS_VERT, 167, 130, 11, 74},
    {4051, kStaticClass, u"", SS_LEFT, 6, 211, 83, 8},
    {4007, kButtonClass, u"Search", BS_DEFPUSHBUTTON | kStop, 88, 208, 43, 14},
    {IDCANCEL, kButtonClass, u"Cancel", BS_PUSHBUTTON | kStop, 135, 208, 43, 14},
}};
// The size has to cover the items: the furthest right edge is 6 + 173 = 179 of 184, the lowest is
// 208 + 14 = 222 of 228. The units scale with the dialog font, so a new font resizes the controls
// as well.
constexpr DialogTemplate kGalleryDialog{
    WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_CENTER,
    0,
    0,
    184,
    228,
    u"Control Gallery",
    u"MS Shell Dlg",
    8,
    kItems};

// Which controls each tab shows.
constexpr std::array<std::array<int, 3>, 2> kPages{{{4034, 4035, 4036}, {4041, 4042, 4043}}};

// Lines are parted by \r\n because a multi-line edit control expects that pair, not a lone \n.
constexpr char16_t kAboutText[] =
    u"Wordferret v1.2.2 beta [2008-08-04]\r\n\r\nA full-text dictionary look-up. Every line "
    u"of the dictionary is tested on every search, so head words, synonyms, proverbs and "
    u"example phrases are all found.\r\n\r\nThis text scrolls with its bar.";

// The dialog last opened, noted so that the exit timer in MainProc can end it. It is not cleared
// when the dialog closes, so test it with IsWindow before use.
HWND Gallery;
// Set in InitGallery and returned for the hint text 4016. It is a system brush, so nobody here
// deletes it.
HBRUSH HintBrush;

// Goes through the controls of both pages, so the old page is hidden in the same pass that shows
// the new one. For page 1, controls 4034 to 4036 are hidden and 4041 to 4043 shown. A page number
// outside the table, such as -1 for no selection, hides both.
void ShowPage(HWND dialog, int page) {
    for (int p = 0; p < static_cast<int>(kPages.size()); ++p) {
        for (int id : kPages[static_cast<std::size_t>(p)]) {
            ShowWindow(GetDlgItem(dialog, id), p == page ? SW_SHOW : SW_HIDE);
        }
    }
}

// Reads the position back from the bar instead of taking it as an argument, so the label shows
// what the bar really holds. The text is plain ASCII, so each char can be widened by itself.
void ShowScrollPosition(HWND dialog) {
    const std::string text =
        "Position: " + std::to_string(GetScrollPos(GetDlgItem(dialog, 4050), SB_CTL));
    SetDlgItemText(dialog, 4051, std::u16string(text.begin(), text.end()).c_str());
}

// Fills the controls once, before the dialog is first used. Lists get their strings before a row
// is selected, and ranges are set before positions, since a selection or position needs something
// to refer to.
void InitGallery(HWND dialog) {
    Gallery = dialog;
    for (const char16_t* d : {u"<>", u">>", u"<<"}) {
        SendDlgItemMessage(dialog, 4010, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d));
    }
    SendDlgItemMessage(dialog, 4010, CB_SETCURSEL, 0, 0);
    for (const char16_t* l : {u"English", u"Deutsch"}) {
        SendDlgItemMessage(dialog, 4042, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(l));
    }
    SendDlgItemMessage(dialog, 4042, CB_SETCURSEL, 0, 0);
    CheckDlgButton(dialog, 4002, BST_CHECKED);
    CheckDlgButton(dialog, 4034, BST_CHECKED);
    CheckDlgButton(dialog, 4036, BST_CHECKED);
    // The low word is the upper limit and the high word the lower one, so the range is 1 to 9999.
    // UDS_SETBUDDYINT then makes the position set next, 99, appear in field 4006.
    SendDlgItemMessage(dialog, 4008, UDM_SETRANGE, 0, MAKELPARAM(9999, 1));
    SendDlgItemMessage(dialog, 4008, UDM_SETPOS, 0, MAKELPARAM(99, 0));
    for (const char16_t* name :
         {u"de-en (Vark)", u"fr-de (LingoPad)", u"es-en", u"it-de", u"nl-en", u"sv-de", u"pl-en"}) {
        SendDlgItemMessage(dialog, 4011, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    SendDlgItemMessage(dialog, 4011, LB_SETCURSEL, 0, 0);
    SendDlgItemMessage(dialog, 4103, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(kAboutText));
    // Inserting the text leaves the caret behind its end. Putting it back to 0 and scrolling to it
    // shows the beginning.
    SendDlgItemMessage(dialog, 4103, EM_SETSEL, 0, 0);
    SendDlgItemMessage(dialog, 4103, EM_SCROLLCARET, 0, 0);
    for (const char16_t* text : {u"Search Result", u"Others"}) {
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char16_t*>(text);
        // The current count serves as the index, so each tab is appended: "Search Result" becomes
        // 0 and "Others" 1. These numbers are the rows of kPages.
        SendDlgItemMessage(
            dialog, kTabsId, TCM_INSERTITEM,
            static_cast<WPARAM>(SendDlgItemMessage(dialog, kTabsId, TCM_GETITEMCOUNT, 0, 0)),
            reinterpret_cast<LPARAM>(&item));
    }
    // Needed because pages otherwise change on TCN_SELCHANGE, and the user has not picked a tab
    // yet.
    ShowPage(dialog, 0);
    // The limits 0 and 20 are repeated in Scroll for SB_TOP and SB_BOTTOM. No redraw is asked for
    // here, as the next call does it.
    SetScrollRange(GetDlgItem(dialog, 4050), SB_CTL, 0, 20, false);
    SetScrollPos(GetDlgItem(dialog, 4050), SB_CTL, 5, true);
    ShowScrollPosition(dialog);
    HintBrush = GetSysColorBrush(COLOR_WINDOW);
}

// The scroll bar follows its own messages, as a list does.
void Scroll(HWND dialog, WPARAM wParam) {
    const HWND bar = GetDlgItem(dialog, 4050);
    int pos = GetScrollPos(bar, SB_CTL);
    switch (LOWORD(wParam)) {
        case SB_LINEUP:
            --pos;
            break;
        case SB_LINEDOWN:
            ++pos;
            break;
        case SB_PAGEUP:
            pos -= 5;
            break;
        case SB_PAGEDOWN:
            pos += 5;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // For the two thumb codes the position comes in the high word of wParam.
            pos = HIWORD(wParam);
            break;
        case SB_TOP:
            pos = 0;
            break;
        case SB_BOTTOM:
            pos = 20;
            break;
        // Codes that ask for no move, such as SB_ENDSCROLL, leave bar and label as they are.
        default:
            return;
    }
    SetScrollPos(bar, SB_CTL, pos, true);
    ShowScrollPosition(dialog);
}

// Returns 0 for what it does not handle, which leaves the message to the dialog's default
// treatment. The 1 for WM_INITDIALOG lets the dialog set the initial focus itself.
INT_PTR GalleryProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            InitGallery(dialog);
            return 1;
        case WM_CTLCOLORSTATIC:
            // wParam is the drawing context and lParam the control. The other static controls get
            // 0 and keep their default colours; the hint is drawn in blue on the returned brush.
            if (GetDlgCtrlID(HWND::FromParam(lParam)) == 4016) {
                SetTextColor(HDC{static_cast<std::uint32_t>(wParam)}, RGB(0, 0, 0xC0));
                return static_cast<INT_PTR>(HintBrush.value);
            }
            return 0;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->code == TCN_SELCHANGE) {
                ShowPage(dialog, static_cast<int>(
                                     SendDlgItemMessage(dialog, kTabsId, TCM_GETCURSEL, 0, 0)));
            }
            return 0;
        }
        case WM_VSCROLL:
            // An up-down control sends WM_VSCROLL to its parent as well, so without this test the
            // arrows of 4008 would move the bar 4050.
            if (HWND::FromParam(lParam) == GetDlgItem(dialog, 4050)) {
                Scroll(dialog, wParam);
            }
            return 1;
        case WM_COMMAND:
            // The Search button has its own id, 4007, so it is listed beside IDOK and IDCANCEL.
            // The id becomes the dialog's result, which MainProc ignores.
            if (LOWORD(wParam) == 4007 || LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, LOWORD(wParam));
                return 1;
            }
            return 0;
        default:
            return 0;
    }
}

// ---- The main window -----------------------------------------------------------------

std::string Screenshot;

LRESULT MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            const HDC hdc = BeginPaint(hwnd, &ps);
            const HGDIOBJ old = SelectObject(hdc, GetUiFont());
            TextOut(hdc, 8, 6, u"Wordferret control gallery: tap Search for the dialog", -1);
            // The previous font goes back into the context before EndPaint releases it.
            SelectObject(hdc, old);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_TIMER:
            if (wParam == kShotTimer) {
                // Timers repeat until they are killed, so this makes the screenshot a single one.
                // A failed write is reported on stderr but does not change the exit code.
                KillTimer(hwnd, kShotTimer);
                if (!WriteScreenshotPng(Screenshot)) {
                    std::fprintf(stderr, "wf_gallery: cannot write %s\n", Screenshot.c_str());
                }
            } else if (wParam == kExitTimer) {
                KillTimer(hwnd, kExitTimer);
                // While the dialog is open, this runs inside the DialogBoxIndirectParam call
                // further down. Ending the dialog lets that call return, so control gets back to
                // the loop in main, where the quit message ends the program.
                if (IsWindow(Gallery)) {
                    EndDialog(Gallery, 0);
                }
                PostQuitMessage(0);
            }
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == 6007) {
                // Does not return until the dialog ends. Its own message loop still dispatches
                // messages for the main window, which is how both timers work meanwhile.
                DialogBoxIndirectParam(kGalleryDialog, hwnd, GalleryProc, 0);
            } else if (LOWORD(wParam) == 6002) {
                PostQuitMessage(0);
            }
            return 0;
        case WM_CLOSE:
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace
}  // namespace wf

int main(int argc, char** argv) {
    using namespace wf;
    int exitAfter = 0;
    for (int i = 1; i < argc; ++i) {
        // An option given last without its value fails the second test and ends in the usage
        // message with exit code 2. A value that is not a number becomes 0, which means no timer.
        if (std::strcmp(argv[i], "--exit-after") == 0 && i + 1 < argc) {
            exitAfter = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            Screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "usage: wf_gallery [--exit-after MS] [--screenshot FILE.png]\n");
            return 2;
        }
    }
    // Must come before a dialog is opened, because dialog items are created by class name.
    RegisterControlClasses();
    if (!RegisterClass({0, MainProc, GetStockObject(WHITE_BRUSH), kMainClass}) ||
        !RegisterMenuBarResource(&kMenuBar)) {
        return 1;
    }
    constexpr char16_t kTitle[] = u"Wordferret gallery";
    const HWND mainWindow = CreateWindow(kMainClass, kTitle, WS_VISIBLE, CW_USEDEFAULT,
                                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, {}, 0);
    ActiveBackend().SetDesktopTitle(kTitle);
    SHMENUBARINFO bar;
    bar.hwndParent = mainWindow;
    bar.nToolBarId = 2001;
    if (!mainWindow || !SHCreateMenuBar(&bar)) {
        return 1;
    }
    if (exitAfter > 0) {
        SetTimer(mainWindow, kExitTimer, static_cast<UINT>(exitAfter));
    }
    if (!Screenshot.empty()) {
        // The delay of 500 ms leaves time for the dialog posted below to open and be drawn. With a
        // shorter --exit-after, such as 200, the program quits before the picture is taken.
        SetTimer(mainWindow, kShotTimer, 500);
    }
    // The dialog opens at once, as a tap on Search would open it.
    PostMessage(mainWindow, WM_COMMAND, 6007, 0);
    MSG msg;
    // GetMessage gives false for the quit message, which stays in `msg`, so its wParam is still
    // there for the exit code.
    while (GetMessage(&msg)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // The menu bar is a window of its own and is destroyed separately, before the main window it
    // was made for.
    DestroyWindow(bar.hwndMB);
    DestroyWindow(mainWindow);
    return static_cast<int>(msg.wParam);
}
