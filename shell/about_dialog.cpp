#include "shell/about_dialog.h"

#include "core/shared_buffers.h"
#include "platform/controls/edit.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/text/formatting.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/dialog_ids.h"
#include "shell/dialog_controls.h"
#include "shell/edit_context_menu.h"
#include "shell/main_window.h"
#include "texts/help_texts.h"
#include "texts/interface_texts.h"

namespace wf {

namespace {

constexpr char16_t kLineBreak[] = u"\r\n";

// `prefix` (a wide text) followed by the 8-bit `tail`, one unit per byte,
// in WideScratch.
const char16_t* Joined(const char16_t* prefix, const char* tail) {
    std::size_t n = 0;
    for (; prefix[n] != 0 && n + 1 < WideScratch.size(); ++n) {
        WideScratch[n] = prefix[n];
    }
    for (std::size_t i = 0; tail[i] != 0 && n + 1 < WideScratch.size(); ++i, ++n) {
        WideScratch[n] = static_cast<unsigned char>(tail[i]);
    }
    WideScratch[n] = 0;
    return WideScratch.data();
}

// The 16 lines separated by CR LF, each inserted at the caret, the first
// without a line break before it.
void FillAboutText(HWND dialog) {
    const HWND text = GetDlgItem(dialog, kAboutTextFieldId);
    for (std::size_t line = 0; line < kAboutLineCount; ++line) {
        auto* bytes = reinterpret_cast<char*>(LineBuffer.data());
        if (FormatText(bytes, LineBuffer.size(), AboutLine(line), kProgramName, kProgramVersion,
                       kProgramDate) < 0) {
            bytes[0] = 0;
        }
        Joined(line == 0 ? u"" : kLineBreak, bytes);
        SendMessage(text, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(WideScratch.data()));
    }
    // The inserts leave the caret, and the view, at the end; the reader
    // starts with the version line.
    SendMessage(text, EM_SETSEL, 0, 0);
    SendMessage(text, EM_SCROLLCARET, 0, 0);
}

INT_PTR OnInitDialog(HWND dialog) {
    SetDlgItemText(dialog, kAboutVersionId,
                   Joined(SelectText(TextId::VersionPrefix), kProgramVersion));
    SetDlgItemText(dialog, IDOK, SelectText(TextId::Ok));
    SetDlgItemText(dialog, kAboutProgramNameId, Joined(u"", kProgramName));
    SetWindowText(dialog, Joined(SelectText(TextId::AboutPrefix), kProgramName));
    FillAboutText(dialog);
    InstallEditMenu(dialog, kAboutEditFields.data(), static_cast<int>(kAboutEditFields.size()));
    InitShellDialog(dialog, 0);
    return 1;  // the platform sets the default focus
}

}  // namespace

INT_PTR AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    if (message == WM_INITDIALOG) {
        return OnInitDialog(dialog);
    }
    // Only the OK button ends the box.
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        InstallEditMenu(dialog, kAboutEditFields.data(),
                        -static_cast<int>(kAboutEditFields.size()));
        EndDialog(dialog, 1);
        return 1;
    }
    return 0;
}

void ShowAboutBox(HWND owner, int /*id*/) {
    DialogBoxParam(kAboutDialogId, owner, AboutDialogProc, 0);
}

}  // namespace wf
