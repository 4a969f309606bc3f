/*
 * Creates the menu bar, writes its texts in the interface language and switches its two buttons
 * between their states. CreateMainMenuBar has to run first, because the other functions reach the
 * bar through MenuBarWindow; while that is null, FileMenu gives a null handle and ReadButton
 * false. Menu entries are replaced by position, and buttons are changed by reading their
 * information, altering one field and writing it back.
 */
#include "shell/main_menu_bar.h"

#include <array>
#include <initializer_list>

#include "core/shared_buffers.h"
#include "platform/menubar/menu_bar.h"
#include "platform/menus/menu.h"
#include "platform/windows/message_queue.h"
#include "resources/program_resources.h"
#include "shell/main_window.h"
#include "shell/search_bar.h"
#include "texts/interface_texts.h"

namespace wf {

namespace {

struct MenuEntry {
    int command;
    const char16_t* text;
};

constexpr int kButtonTextUnits = 64;

// A button's information as the bar hands it out, with room for its text.
struct ButtonInfo {
    TBBUTTONINFO info;
    std::array<char16_t, kButtonTextUnits> text{};
};

// Fills *button with the fields named in `mask`. The mask stays in the structure, so a following
// WriteButton sends back just those fields. The text pointer leads into *button itself, so the
// structure should not be copied between the two calls. A negative reply means that the bar has no
// such button.
bool ReadButton(int command, std::uint32_t mask, ButtonInfo* button) {
    button->info.dwMask = mask;
    button->info.pszText = button->text.data();
    button->info.cchText = kButtonTextUnits;
    return MenuBarWindow &&
           SendMessage(MenuBarWindow, TB_GETBUTTONINFO, static_cast<WPARAM>(command),
                       reinterpret_cast<LPARAM>(&button->info)) >= 0;
}

void WriteButton(int command, ButtonInfo* button) {
    SendMessage(MenuBarWindow, TB_SETBUTTONINFO, static_cast<WPARAM>(command),
                reinterpret_cast<LPARAM>(&button->info));
}

// Sets the text; the bar copies it.
void SetInfoText(ButtonInfo* button, const char16_t* text) {
    button->info.pszText = const_cast<char16_t*>(text);
}

HMENU FileMenu() {
    if (!MenuBarWindow) {
        return HMENU{};
    }
    return HMENU::FromParam(static_cast<std::uintptr_t>(
        SendMessage(MenuBarWindow, SHCMBM_GETSUBMENU, 0, kFileButtonCommand)));
}

// Replacing an entry: the new one goes in before it, then the old one,
// moved one place on, is removed; separators stay where they are.
void ReplaceWithItem(HMENU menu, int position, const MenuEntry& entry) {
    // With position 2, the new entry takes 2, the old one moves to 3 and is deleted there. The
    // number of entries stays the same, so the position constants still hold for the next
    // replacement and for a later change of language.
    InsertMenu(menu, position, MF_BYPOSITION | MF_STRING, entry.command, entry.text);
    DeleteMenu(menu, position + 1, MF_BYPOSITION);
}

void ReplaceWithSubMenu(HMENU menu, int position, const char16_t* text,
                        std::initializer_list<MenuEntry> entries) {
    const HMENU subMenu = CreatePopupMenu();
    InsertMenu(menu, position, MF_BYPOSITION | MF_STRING | MF_POPUP, subMenu.ToParam(), text);
    DeleteMenu(menu, position + 1, MF_BYPOSITION);
    // The submenu already hangs in the menu at this point; entries appended through its handle
    // appear there all the same.
    for (const MenuEntry& entry : entries) {
        AppendMenu(subMenu, MF_STRING, entry.command, entry.text);
    }
}

// "About " and the program name, built in WideScratch.
const char16_t* AboutText() {
    const char16_t* prefix = SelectText(TextId::AboutPrefix);
    std::size_t length = 0;
    // The prefix is cut where the name and the terminator would no longer fit. With a name of 10
    // units and a buffer of 64, it stops at 53 units, and 53 + 10 + 1 fills the buffer exactly.
    while (prefix[length] != 0 && length + kProgramNameLength + 1 < WideScratch.size()) {
        WideScratch[length] = prefix[length];
        ++length;
    }
    for (int i = 0; i < kProgramNameLength; ++i) {
        WideScratch[length++] = static_cast<unsigned char>(kProgramName[i]);
    }
    WideScratch[length] = 0;
    // This is the shared buffer, so the text has to be used before anything else writes to
    // WideScratch.
    return WideScratch.data();
}

void SetButtonText(int command, const char16_t* text) {
    ButtonInfo button;
    if (ReadButton(command, TBIF_TEXT, &button)) {
        SetInfoText(&button, text);
        WriteButton(command, &button);
    }
}

}  // namespace

bool CreateMainMenuBar(HWND window) {
    // The bar is created from a resource id, so the resources must be registered before
    // SHCreateMenuBar looks it up.
    if (!RegisterProgramResources()) {
        return false;
    }
    SHMENUBARINFO info;
    info.hwndParent = window;
    info.dwFlags = 0;
    info.nToolBarId = kMainMenuBarId;
    info.hInstRes = ProgramInstance;
    info.nBmpId = 0;
    info.cBmpImages = 0;
    if (!SHCreateMenuBar(&info)) {
        return false;
    }
    MenuBarWindow = info.hwndMB;
    return static_cast<bool>(MenuBarWindow);
}

// Entries are inserted without MF_GRAYED, so greying done earlier by SetMenuBarState is lost and
// must be set again if it should last. Without a File menu the entries are skipped, but the button
// texts are still tried.
void SetMenuTexts() {
    const HMENU file = FileMenu();
    if (file) {
        ReplaceWithSubMenu(file, kHelpMenuPosition, SelectText(TextId::Help),
                           {{kAboutCommand, AboutText()},
                            {kGettingStartedCommand, SelectText(TextId::GettingStarted)}});
        ReplaceWithItem(file, kSettingsPosition, {kSettingsCommand, SelectText(TextId::Settings)});
        ReplaceWithSubMenu(file, kScratchpadMenuPosition, SelectText(TextId::Scratchpad),
                           {{kCreateScratchpadCommand, SelectText(TextId::Create)},
                            {kShowScratchpadCommand, SelectText(TextId::Show)},
                            {kClearScratchpadCommand, SelectText(TextId::ClearScratchpadMenu)},
                            {kDeleteScratchpadCommand, SelectText(TextId::DeleteScratchpadMenu)}});
        ReplaceWithSubMenu(file, kExportMenuPosition, SelectText(TextId::Export),
                           {{kExportHtmlCommand, SelectText(TextId::Html)},
                            {kExportCsvCommand, SelectText(TextId::Csv)}});
        ReplaceWithItem(file, kExitPosition, {kExitCommand, SelectText(TextId::Exit)});
    }
    SetButtonText(kSearchButtonCommand, SelectText(TextId::SearchOrCancel));
    SetButtonText(kFileButtonCommand, SelectText(TextId::File));
}

int SetMenuBarState(int mode) {
    // Done before the button is read, so the search bar follows the scan even when this function
    // ends with kMenuBarInfoUnavailable.
    if (mode == kMenuBarSearchIdle || mode == kMenuBarSearchCancels) {
        ShowSearchBarScanning(mode == kMenuBarSearchCancels);
    }
    // Modes 0 and below concern the File button, those above 0 the Search button.
    const bool fileMode = mode <= kMenuBarFileDisabled;
    if (fileMode) {
        const HMENU file = FileMenu();
        if (file) {
            const UINT state = mode == kMenuBarFileDisabled ? MF_GRAYED : MF_ENABLED;
            // Exit is left out, so its state does not change here.
            for (int position : {kExportMenuPosition, kScratchpadMenuPosition, kSettingsPosition,
                                 kHelpMenuPosition}) {
                EnableMenuItem(file, position, MF_BYPOSITION | state);
            }
        }
    }
    const int command = fileMode ? kFileButtonCommand : kSearchButtonCommand;
    ButtonInfo button;
    // The state is read first because it holds several bits, and only the enabled bit may change.
    if (!ReadButton(command, fileMode ? TBIF_STATE : TBIF_TEXT, &button)) {
        return kMenuBarInfoUnavailable;
    }
    switch (mode) {
        case kMenuBarFileEnabled:
            button.info.fsState |= TBSTATE_ENABLED;
            break;
        case kMenuBarFileDisabled:
            // With TBSTATE_ENABLED as 0x04, a state of 0x0C becomes 0x08. The cast is needed
            // because ~ widens its operand to int.
            button.info.fsState &= static_cast<std::uint8_t>(~TBSTATE_ENABLED);
            break;
        case kMenuBarSearchIdle:
            SetInfoText(&button, SelectText(TextId::Search));
            break;
        case kMenuBarSearchCancels:
            SetInfoText(&button, SelectText(TextId::Cancel));
            break;
        // An unknown mode writes the button back as it was read.
        default:
            break;
    }
    WriteButton(command, &button);
    return 0;
}

}  // namespace wf
