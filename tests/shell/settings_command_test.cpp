// The Settings command around its dialog: the modal guard for the dialog's
// time, the rebuild of fonts, status line, scroll bar and menu texts when
// saving emptied the list, the list left alone otherwise, and the start
// action when the dialog asks for it. The dialog here is a stand-in that
// does what a save (or a close without saving) leaves behind.
#include <gtest/gtest.h>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "platform/backends/headless.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_template.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialog_templates.h"
#include "settings/active_profile.h"
#include "shell/command_dispatch.h"
#include "shell/scan_dictionary.h"
#include "tests/shell/main_menu_bar_probe.h"
#include "tests/shell/main_window_fixture.h"
#include "view/view_resources.h"
#include "view/view_state.h"

namespace wf::test {
namespace {

// What the stand-in dialog does before it ends.
struct DialogEffect {
    bool saves;  // saving empties the list and may change size and language
    std::int32_t fontSize;
    bool german;
};
DialogEffect Effect;
std::uint32_t FlagsDuringDialog = 0;

INT_PTR StandInSettingsDialog(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) {
        return 0;
    }
    FlagsDuringDialog = AppFlags;
    if (Effect.saves) {
        ResultBuffer[0] = 0;
        FontSize = Effect.fontSize;
        ProfileFlags = Effect.german ? (ProfileFlags | kGermanUi) : (ProfileFlags & ~kGermanUi);
    }
    EndDialog(dialog, Effect.saves ? kSettingsConfirmed : kSettingsCancelled);
    return 1;
}

bool StartActionAsked = false;

const DialogTemplate kStandInTemplate{
    WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_CENTER, 0, 0, 60, 30, u"", u"MS Shell Dlg", 8, {}};

class SettingsCommandTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        CreateMainWindow();
        if (FindDialogResource(kSettingsDialogId) == nullptr) {
            ASSERT_TRUE(RegisterDialogResource(kSettingsDialogId, &kStandInTemplate));
        }
        UseDictionary("Haus :: house\nBoot :: boat\nHausboot :: houseboat\n");
        PrepareSearch(u"haus");
        ScanDictionary(window_);
        RunUntilIdle();
    }
    void TearDown() override {
        // Leave the program's own templates, not the stand-in, for later tests.
        ResetDialogResourcesForTests();
        RegisterDialogTemplates();
        MainWindowTest::TearDown();
    }

    int FontHeight() const {
        FontDescription description;
        EXPECT_TRUE(GetFontDescription(ViewFonts[0], &description));
        return -description.height;
    }

    bool ActivationQueued() {
        MSG msg;
        while (PeekMessage(&msg, window_, WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
            if (LOWORD(msg.wParam) == kActivateCommand) {
                return true;
            }
        }
        return false;
    }

    void Run(const DialogEffect& effect, bool askStartAction) {
        Effect = effect;
        StartActionAsked = askStartAction;
        RunSettingsCommand(window_, StandInSettingsDialog, [] { return StartActionAsked; });
    }
};

TEST_F(SettingsCommandTest, UnsavedDialogLeavesListAndFontsAsTheyWere) {
    const std::u16string list(ResultBuffer.data());
    const std::u16string status = Status();
    const HFONT font = ViewFonts[0];
    const HWND scrollBar = ScrollBarWindow;
    const std::int32_t rows = RowCount;
    Run({false, 16, true}, false);
    EXPECT_NE(FlagsDuringDialog & kModalGuard, 0u);
    EXPECT_EQ(AppFlags & kModalGuard, 0u);
    EXPECT_EQ(std::u16string(ResultBuffer.data()), list);
    EXPECT_EQ(RowCount, rows);
    EXPECT_EQ(ViewFonts[0], font);
    EXPECT_EQ(ScrollBarWindow, scrollBar);
    EXPECT_EQ(Status(), status);
    EXPECT_FALSE(ActivationQueued());
}

// Saved in German with a larger font: new fonts, a taller status line and
// the scroll bar below it, German menu texts, an empty list; the status
// line keeps its text.
TEST_F(SettingsCommandTest, SavedDialogRebuildsInTheNewSizeAndLanguage) {
    const std::u16string status = Status();
    const std::int32_t oldHeight = StatusLineHeight;
    ASSERT_EQ(ReadMenuBarButton(kFileButtonCommand).text, u"File");
    const auto oldFonts = ViewFonts;
    Run({true, 16, true}, false);
    EXPECT_EQ(AppFlags & kModalGuard, 0u);
    EXPECT_EQ(FontHeight(), 16);
    // The fonts of the old size are deleted, not left behind.
    for (const HFONT font : oldFonts) {
        EXPECT_EQ(GetObjectKind(font), GdiObjectKind::None);
    }
    for (const HFONT font : ViewFonts) {
        EXPECT_EQ(GetObjectKind(font), GdiObjectKind::Font);
    }
    EXPECT_EQ(StatusLineHeight, 16 + 3);
    EXPECT_GT(StatusLineHeight, oldHeight);
    EXPECT_EQ(ReadMenuBarButton(kFileButtonCommand).text, u"Datei");
    EXPECT_EQ(ReadMenuBarButton(kSearchButtonCommand).text, u"Suchen");
    EXPECT_EQ(ResultBuffer[0], 0);
    EXPECT_EQ(RowCount, -1);
    EXPECT_EQ(Status(), status);
    Rect client;
    GetClientRect(window_, &client);
    Rect bar;
    GetWindowRect(ScrollBarWindow, &bar);
    Point origin{0, 0};
    ClientToScreen(window_, &origin);
    EXPECT_EQ(bar.Offset(-origin.x, -origin.y),
              (Rect{client.right - 15, StatusLineHeight, client.right + 1, client.bottom + 1}));
    EXPECT_FALSE(ActivationQueued());
}

TEST_F(SettingsCommandTest, StartActionIsPostedWhenTheDialogAsksForIt) {
    Run({true, 12, false}, true);
    EXPECT_TRUE(ActivationQueued());
    Run({false, 12, false}, true);
    EXPECT_TRUE(ActivationQueued());
}

}  // namespace
}  // namespace wf::test
