/*
 * Runs the modal open and save dialogs on the caller's OPENFILENAME. Run builds a Session on its
 * stack and passes it as the dialog's parameter; FileDialogProc stores it in Current and hands it
 * to the helpers. Changing folder goes through EnterFolder and ShowFolder, which refill the list
 * box and Session::entries together, so that a list position can be mapped back to its entry. OK
 * leads to Confirm, which enters a folder, refuses the name with a message, or has Deliver write
 * the result and closes the dialog.
 */
#include "platform/dialogs/file_dialog.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/static_control.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/dialogs/folder_listing.h"
#include "platform/dialogs/message_box.h"
#include "platform/dialogs/platform_texts.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"

namespace wf {

namespace {

namespace fs = std::filesystem;

// These share one number range with the ids in the header (102, 103, 105, 107, 108) and must stay
// distinct from them, since controls are looked up by id.
inline constexpr int kFolderLabelId = 101;
inline constexpr int kNameLabelId = 104;
inline constexpr int kTypeLabelId = 106;

// Lives on Run's stack for as long as the dialog is shown. ShowFolder replaces `entries`, so a
// FolderEntry pointer taken before a folder or filter change must not be used after it.
struct Session {
    OPENFILENAME* ofn = nullptr;
    bool save = false;
    std::vector<FileFilter> filters;
    std::string folder;                // UTF-8, absolute
    std::vector<FolderEntry> entries;  // as listed, after the "../" entry when there is one
    bool hasParent = false;
};

// The session of the dialog being shown; a file dialog opened from inside
// another one keeps the outer session aside.
Session* Current = nullptr;

// Fills in the first "%s" and leaves later ones alone; a format without one comes back unchanged,
// and "%s" inside the value is not expanded.
std::u16string Replace(const char16_t* format, const std::u16string& value) {
    std::u16string text = format;
    const std::size_t at = text.find(u"%s");
    if (at != std::u16string::npos) {
        text.replace(at, 2, value);
    }
    return text;
}

std::u16string Pattern(const Session& s) {
    if (s.filters.empty()) {
        return u"*";
    }
    // The index is 1-based and comes from the caller, so it is clamped: with two filters, 0 is
    // taken as 1 and selects the first, 5 selects the second.
    const std::size_t i = std::min<std::size_t>(std::max<std::uint32_t>(s.ofn->nFilterIndex, 1) - 1,
                                                s.filters.size() - 1);
    return s.filters[i].pattern;
}

void ShowFolder(HWND dialog, Session& s) {
    // False for "/" alone, true for "/home": the root has nothing above it and gets no "../" line.
    s.hasParent = fs::path(s.folder).has_relative_path();
    s.entries = ListFolder(s.folder, Pattern(s));
    const HWND list = GetDlgItem(dialog, kFileDialogListId);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    if (s.hasParent) {
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"../"));
    }
    // Strings must be added in the order of `entries`, because EntryAt finds an entry by its list
    // position, less one when "../" is shown. A sorted list box would break that.
    for (const FolderEntry& e : s.entries) {
        const std::u16string text = FromUtf8(e.name) + (e.isFolder ? u"/" : u"");
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    SetDlgItemText(dialog, kFileDialogFolderId, FromUtf8(s.folder).c_str());
}

// The entry behind a list position; null for "../".
const FolderEntry* EntryAt(const Session& s, int position) {
    const int index = position - (s.hasParent ? 1 : 0);
    if (index < 0 || index >= static_cast<int>(s.entries.size())) {
        return nullptr;
    }
    return &s.entries[static_cast<std::size_t>(index)];
}

void EnterFolder(HWND dialog, Session& s, const fs::path& folder) {
    s.folder = folder.lexically_normal().string();
    // Normalising "/home/a/" keeps the final slash, and parent_path would then give "/home/a"
    // again, so "../" would not move up. The root "/" has size 1 and keeps its slash.
    if (s.folder.size() > 1 && s.folder.back() == '/') {
        s.folder.pop_back();
    }
    // The old name belonged to the folder being left. Init relies on this order too: it sets the
    // initial name after calling EnterFolder.
    SetDlgItemText(dialog, kFileDialogNameId, u"");
    ShowFolder(dialog, s);
}

// Acts on "../" and on folders; for a file or a position outside the list it does nothing.
void EnterListEntry(HWND dialog, Session& s, int position) {
    if (s.hasParent && position == 0) {
        EnterFolder(dialog, s, fs::path(s.folder).parent_path());
    } else if (const FolderEntry* e = EntryAt(s, position); e != nullptr && e->isFolder) {
        EnterFolder(dialog, s, fs::path(s.folder) / fs::path(e->name));
    }
}

// Shows the message under the dialog's own caption, read back from the window with one extra unit
// for the terminator. The file dialog stays open, so the name can be corrected.
bool Refuse(HWND dialog, PlatformText text, const std::u16string& value) {
    std::u16string title(static_cast<std::size_t>(GetWindowTextLength(dialog)) + 1, u'\0');
    GetWindowText(dialog, title.data(), static_cast<int>(title.size()));
    MessageBox(dialog, Replace(GetPlatformText(text), value).c_str(), title.c_str(),
               MB_OK | MB_ICONWARNING);
    return false;
}

// Fills the caller's record; false when the path does not fit.
bool Deliver(HWND dialog, Session& s, const std::u16string& path) {
    OPENFILENAME& ofn = *s.ofn;
    // Checked before anything is written, so a path that does not fit leaves the caller's record
    // untouched. The + 1 is the terminator: a path of 10 units needs nMaxFile of at least 11.
    if (path.size() > static_cast<std::size_t>(kMaxFileDialogPath) || ofn.lpstrFile == nullptr ||
        path.size() + 1 > ofn.nMaxFile) {
        return false;
    }
    std::copy(path.begin(), path.end(), ofn.lpstrFile);
    ofn.lpstrFile[path.size()] = 0;
    const std::size_t slash = path.rfind(u'/');
    const std::size_t nameAt = slash == std::u16string::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind(u'.');
    ofn.nFileOffset = static_cast<std::uint16_t>(nameAt);
    // For "/home/a/b.txt" the name starts at 8, the dot is at 9 and the extension at 10. A dot in
    // a folder name, as in "/a.b/c", lies before the name and gives 0, as does a dot that ends the
    // path.
    ofn.nFileExtension = static_cast<std::uint16_t>(
        dot != std::u16string::npos && dot >= nameAt && dot + 1 < path.size() ? dot + 1 : 0);
    if (ofn.lpstrFileTitle != nullptr && ofn.nMaxFileTitle > 0) {
        const std::u16string name = path.substr(nameAt);
        // Unlike the full path, the title is cut to fit rather than refused; one unit is kept for
        // the terminator.
        const std::size_t n = std::min<std::size_t>(name.size(), ofn.nMaxFileTitle - 1);
        std::copy_n(name.data(), n, ofn.lpstrFileTitle);
        ofn.lpstrFileTitle[n] = 0;
    }
    // With the check box hidden there is no choice to report, and the caller's OFN_READONLY bit
    // stays as it was.
    if (!(ofn.flags & OFN_HIDEREADONLY)) {
        const bool readOnly = IsDlgButtonChecked(dialog, kFileDialogReadOnlyId) == BST_CHECKED;
        ofn.flags = readOnly ? ofn.flags | OFN_READONLY : ofn.flags & ~OFN_READONLY;
    }
    return true;
}

// Handles OK in steps whose order matters: an empty field acts on the list selection, a folder is
// entered, then the must-exist checks run, and last comes the question about replacing. Each early
// return leaves the dialog open.
void Confirm(HWND dialog, Session& s) {
    std::array<char16_t, 1024> field{};
    GetDlgItemText(dialog, kFileDialogNameId, field.data(), static_cast<int>(field.size()));
    const std::u16string name = field.data();
    if (name.empty()) {
        const int sel =
            static_cast<int>(SendDlgItemMessage(dialog, kFileDialogListId, LB_GETCURSEL, 0, 0));
        // The result is negative when nothing is selected. A selected file has no effect here,
        // since EnterListEntry opens folders.
        if (sel >= 0) {
            EnterListEntry(dialog, s, sel);
        }
        return;
    }
    const fs::path typed = fs::path(ToUtf8(name));
    // An absolute name replaces the current folder, a relative one is added to it, and normalising
    // resolves the dots: "../b.txt" typed in "/home/a" becomes "/home/b.txt".
    const fs::path full =
        (typed.is_absolute() ? typed : fs::path(s.folder) / typed).lexically_normal();
    std::error_code ec;
    // Comes before the checks on files, so that a folder's name is entered in the save dialog too
    // and is not offered for replacement. Errors are taken as "not a folder".
    if (fs::is_directory(full, ec)) {
        EnterFolder(dialog, s, full);
        return;
    }
    const std::u16string path = FromUtf8(full.string());
    const std::u16string fileName = FromUtf8(full.filename().string());
    const std::uint32_t flags = s.ofn->flags;
    const bool exists = fs::exists(full, ec);
    if (!s.save && (flags & OFN_FILEMUSTEXIST) && !exists) {
        Refuse(dialog, PlatformText::FileNotFound, fileName);
        return;
    }
    // OFN_FILEMUSTEXIST asks for an existing folder as well. In a save dialog this is its one
    // effect, because the check on the file itself is for opening.
    if ((flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) &&
        !fs::is_directory(full.parent_path(), ec)) {
        Refuse(dialog, PlatformText::FolderNotFound, FromUtf8(full.parent_path().string()));
        return;
    }
    // The handheld's file system ignores one final dot, and a program that
    // saves there drops it: "name." replaces "name" and must ask as well.
    const bool replaces =
        exists || (path.size() > 1 && path.back() == u'.' &&
                   fs::is_regular_file(fs::path(ToUtf8(path.substr(0, path.size() - 1))), ec));
    if (s.save && (flags & OFN_OVERWRITEPROMPT) && replaces) {
        // Sized from the window text plus the terminator, so the question carries the dialog's
        // caption at its full length.
        std::u16string title(static_cast<std::size_t>(GetWindowTextLength(dialog)) + 1, u'\0');
        GetWindowText(dialog, title.data(), static_cast<int>(title.size()));
        const int answer = MessageBox(
            dialog, Replace(GetPlatformText(PlatformText::ConfirmReplace), fileName).c_str(),
            title.c_str(), MB_YESNO | MB_ICONQUESTION);
        // Any answer but Yes returns to the file dialog with the typed name still in its field.
        if (answer != IDYES) {
            return;
        }
    }
    // Deliver reads the read-only check box, so it must run while the dialog still exists; as the
    // argument of EndDialog it does. A path that does not fit ends the dialog with 0, the same
    // result as Cancel.
    EndDialog(dialog, Deliver(dialog, s, path) ? 1 : 0);
}

// Sets captions and labels, carries the caller's flags and filter index into the controls, then
// picks the start folder and lists it. The filters must already be parsed, since they fill the
// combo box and choose the pattern for the first listing.
void Init(HWND dialog, Session& s) {
    const OPENFILENAME& ofn = *s.ofn;
    SetWindowText(dialog, ofn.lpstrTitle != nullptr ? ofn.lpstrTitle
                          : s.save                  ? u"Save As"
                                                    : u"Open");
    SetDlgItemText(dialog, kFolderLabelId, GetPlatformText(PlatformText::Folder));
    SetDlgItemText(dialog, kNameLabelId, GetPlatformText(PlatformText::FileName));
    SetDlgItemText(dialog, kTypeLabelId, GetPlatformText(PlatformText::FileType));
    SetDlgItemText(dialog, kFileDialogReadOnlyId, GetPlatformText(PlatformText::ReadOnly));
    SetDlgItemText(dialog, IDOK, GetPlatformText(PlatformText::Ok));
    SetDlgItemText(dialog, IDCANCEL, GetPlatformText(PlatformText::Cancel));
    CheckDlgButton(dialog, kFileDialogReadOnlyId,
                   (ofn.flags & OFN_READONLY) ? BST_CHECKED : BST_UNCHECKED);
    for (const FileFilter& f : s.filters) {
        SendDlgItemMessage(dialog, kFileDialogTypeId, CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(f.description.c_str()));
    }
    // The caller's index is 1-based and the combo box counts from 0: 2 selects item 1, and 0 is
    // treated as 1.
    SendDlgItemMessage(dialog, kFileDialogTypeId, CB_SETCURSEL,
                       static_cast<WPARAM>(std::max<std::uint32_t>(ofn.nFilterIndex, 1) - 1), 0);

    // Start folder: the one asked for, else the one of a path given as the
    // initial name, else the working folder.
    std::u16string initial = ofn.lpstrFile != nullptr ? ofn.lpstrFile : u"";
    std::error_code ec;
    fs::path folder = fs::current_path(ec);
    if (ofn.lpstrInitialDir != nullptr && ofn.lpstrInitialDir[0] != 0) {
        folder = fs::path(ToUtf8(ofn.lpstrInitialDir));
    }
    // Applied last, so a path in lpstrFile wins over lpstrInitialDir. "/home/a/b.txt" splits into
    // "/home/a/" and "b.txt"; keeping the slash makes "/b.txt" yield "/" and not an empty folder.
    if (const std::size_t slash = initial.rfind(u'/'); slash != std::u16string::npos) {
        folder = fs::path(ToUtf8(initial.substr(0, slash + 1)));
        initial = initial.substr(slash + 1);
    }
    // Also catches a working folder that could not be read, which leaves the path empty.
    if (!fs::is_directory(folder, ec)) {
        folder = "/";
    }
    // A relative start folder is resolved against the working folder here, because Session::folder
    // has to be absolute for "../" and for the delivered path.
    EnterFolder(dialog, s, fs::absolute(folder, ec));
    SetDlgItemText(dialog, kFileDialogNameId, initial.c_str());
}

// The session arrives with WM_INITDIALOG and is kept in Current for the commands that follow. The
// focus is set by hand there, and 0 is returned, by the Win32 convention that the dialog manager
// should then leave the focus alone.
INT_PTR FileDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        Current = reinterpret_cast<Session*>(lParam);
        Init(dialog, *Current);
        SetFocus(GetDlgItem(dialog, kFileDialogNameId));
        return 0;
    }
    if (message != WM_COMMAND || Current == nullptr) {
        return 0;
    }
    Session& s = *Current;
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    const int sel =
        static_cast<int>(SendDlgItemMessage(dialog, kFileDialogListId, LB_GETCURSEL, 0, 0));
    switch (id) {
        case IDOK:
            Confirm(dialog, s);
            return 1;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return 1;
        case kFileDialogListId:
            if (code == LBN_SELCHANGE) {
                // Selecting a folder or "../" leaves the name field alone, so a name typed for
                // saving survives a look through the list.
                if (const FolderEntry* e = EntryAt(s, sel); e != nullptr && !e->isFolder) {
                    SetDlgItemText(dialog, kFileDialogNameId, FromUtf8(e->name).c_str());
                }
            } else if (code == LBN_DBLCLK) {
                const FolderEntry* e = EntryAt(s, sel);
                // Confirm takes the name from the field, not from the list; the field was filled
                // by the LBN_SELCHANGE branch above.
                if (e != nullptr && !e->isFolder) {
                    Confirm(dialog, s);
                } else {
                    EnterListEntry(dialog, s, sel);
                }
            }
            return 1;
        case kFileDialogTypeId:
            if (code == CBN_SELCHANGE) {
                // Stored 1-based in the caller's record at once, so ShowFolder already lists with
                // the new pattern. The change remains there even if the dialog is cancelled later.
                s.ofn->nFilterIndex = static_cast<std::uint32_t>(
                    SendDlgItemMessage(dialog, kFileDialogTypeId, CB_GETCURSEL, 0, 0) + 1);
                // Relists without EnterFolder, which would clear the name field.
                ShowFolder(dialog, s);
            }
            return 1;
        default:
            return 0;
    }
}

// The texts are empty because Init sets them from the platform texts. Run addresses the read-only
// check box as element 7, so inserting or moving a row above it means changing that index.
constexpr DialogItemTemplate kItems[] = {
    {kFolderLabelId, kStaticClass, u"", SS_LEFT, 4, 4, 30, 8},
    {kFileDialogFolderId, kStaticClass, u"", SS_LEFT, 36, 4, 99, 8},
    {kFileDialogListId, kListBoxClass, u"", LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 4, 15,
     131, 78},
    {kNameLabelId, kStaticClass, u"", SS_LEFT, 4, 100, 26, 8},
    {kFileDialogNameId, kEditClass, u"", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 32, 98, 103, 12},
    {kTypeLabelId, kStaticClass, u"", SS_LEFT, 4, 116, 26, 8},
    {kFileDialogTypeId, kComboBoxClass, u"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 32, 114,
     103, 60},
    {kFileDialogReadOnlyId, kButtonClass, u"", BS_AUTOCHECKBOX | WS_TABSTOP, 4, 134, 60, 10},
    {IDOK, kButtonClass, u"", BS_DEFPUSHBUTTON | WS_TABSTOP, 66, 132, 33, 13},
    {IDCANCEL, kButtonClass, u"", BS_PUSHBUTTON | WS_TABSTOP, 102, 132, 33, 13},
};

bool Run(OPENFILENAME* ofn, bool save) {
    if (ofn == nullptr) {
        return false;
    }
    Session session;
    session.ofn = ofn;
    session.save = save;
    session.filters = ParseFilterList(ofn->lpstrFilter);
    // A copy per call, because the check box is hidden or shown according to the caller's flags.
    // The template refers to this array without owning it, so it has to live until the modal call
    // returns.
    std::array<DialogItemTemplate, std::size(kItems)> items;
    std::copy(std::begin(kItems), std::end(kItems), items.begin());
    items[7].hidden = (ofn->flags & OFN_HIDEREADONLY) != 0;
    DialogTemplate t;
    t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_CENTER;
    t.cx = 139;
    t.cy = 149;
    t.items = items;
    // A nested file dialog overwrites Current when it is initialised. Putting the old value back
    // lets the outer dialog go on with its own session, and after the outermost one leaves null,
    // not a pointer to a dead stack object.
    Session* outer = Current;
    const INT_PTR result = DialogBoxIndirectParam(t, ofn->hwndOwner, FileDialogProc,
                                                  reinterpret_cast<LPARAM>(&session));
    Current = outer;
    // Success is exactly 1, so both a cancel (0) and an error value from the dialog call become
    // false.
    return result == 1;
}

}  // namespace

bool GetOpenFileName(OPENFILENAME* ofn) {
    return Run(ofn, false);
}
bool GetSaveFileName(OPENFILENAME* ofn) {
    return Run(ofn, true);
}

}  // namespace wf
