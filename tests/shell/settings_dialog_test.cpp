// The settings dialog through the real main window: File > Settings, what
// it shows, the tabs, adding, renaming, selecting and deleting
// dictionaries, the number fields' rules, OK, a double tap and Cancel, and
// what the window rebuilds afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>
#include "core/result_buffer.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/backends/headless.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/tab_control.h"
#include "platform/controls/up_down.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/drawing/color.h"
#include "platform/files/file_faults.h"
#include "platform/shell/shell_open.h"
#include "platform/system/executable_path.h"
#include "platform/system/state_reset.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "settings/active_profile.h"
#include "settings/program_paths.h"
#include "settings/settings_image.h"
#include "shell/main_menu_bar.h"
#include "tests/shell/dialog_driver.h"
#include "tests/shell/dialog_texts.h"
#include "tests/shell/main_menu_bar_probe.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/support/scoped_environment.h"
#include "view/view_state.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

using Step = DialogDriver::Step;

bool Shown(HWND dialog, int id) {
    return IsWindowVisible(GetDlgItem(dialog, id));
}

// Zero-based, and LB_ERR (-1) when no entry is selected.
int ListSelection(HWND dialog) {
    return static_cast<int>(SendDlgItemMessage(dialog, kDictionaryListId, LB_GETCURSEL, 0, 0));
}

int Choice(HWND dialog, int id) {
    return static_cast<int>(SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0));
}

// Reads list boxes and combo boxes alike, but the two need different messages and the id decides
// which are sent. An id not named in the test below is taken for a combo box, so a further list
// box has to be added there.
std::vector<std::u16string> Entries(HWND dialog, int id) {
    const bool list = id == kDictionaryListId || id == kFileDialogListId;
    const int count =
        static_cast<int>(SendDlgItemMessage(dialog, id, list ? LB_GETCOUNT : CB_GETCOUNT, 0, 0));
    std::vector<std::u16string> entries;
    for (int i = 0; i < count; ++i) {
        // Neither message takes a buffer size, so an entry read here must fit into 255 characters
        // and the terminating zero. The array is cleared for each entry, which leaves an empty
        // text if nothing is copied.
        std::array<char16_t, 256> text{};
        SendDlgItemMessage(dialog, id, list ? LB_GETTEXT : CB_GETLBTEXT, static_cast<WPARAM>(i),
                           reinterpret_cast<LPARAM>(text.data()));
        entries.emplace_back(text.data());
    }
    return entries;
}

// GetWindowRect gives screen coordinates, which is what InjectTap is fed with throughout these
// tests.
Point CentreOf(HWND control) {
    Rect r;
    GetWindowRect(control, &r);
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The tests look at the effect of a tap in the step after the one that injects it.
void Tap(HWND dialog, int id) {
    InjectTap(CentreOf(GetDlgItem(dialog, id)));
}

// A tap on entry `index` of the dictionary list.
Point ListEntryPoint(HWND dialog, int index) {
    const HWND list = GetDlgItem(dialog, kDictionaryListId);
    Rect r;
    GetWindowRect(list, &r);
    const int height = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    // Skips 2 pixels at the top edge, then `index` whole entries, then half an entry to hit its
    // middle. With entries 16 pixels high, index 1 lies 2 + 16 + 8 = 26 pixels below the top. The
    // sum starts at the first entry, so it holds while the list is not scrolled.
    return Point{r.left + 10, r.top + 2 + height * index + height / 2};
}

// Types as a person does: into the field, all of its text replaced.
void TypeInto(HWND dialog, int id, const char16_t* text) {
    // Injected text goes to the control that has the focus, so the field needs it first. The
    // selection from 0 to -1 covers the whole text, and the first character typed replaces it.
    SetFocus(GetDlgItem(dialog, id));
    SendDlgItemMessage(dialog, id, EM_SETSEL, 0, -1);
    InjectText(text);
}

// Selects a tab as a tap on it does.
void ShowTab(HWND dialog, int tab) {
    // TCM_SETCURFOCUS, unlike TCM_SETCURSEL, notifies the dialog of the change, and the dialog
    // swaps the controls in answer to that. The message is sent, not posted, so a step can check
    // the new page on its next line.
    SendDlgItemMessage(dialog, kSettingsTabsId, TCM_SETCURFOCUS, static_cast<WPARAM>(tab), 0);
}

// OK from the first tab, the way back a person takes after editing on another.
void ConfirmFromFirstTab(HWND dialog) {
    // OK is hidden on the other tabs, as TabsShowTheirControls checks, so the first tab has to be
    // in front before the button can be tapped.
    ShowTab(dialog, 0);
    Tap(dialog, IDOK);
}

int CurrentTab(HWND dialog) {
    return static_cast<int>(SendDlgItemMessage(dialog, kSettingsTabsId, TCM_GETCURSEL, 0, 0));
}

// Tells the settings dialog from the file chooser and the search dialog, which can be the open
// dialog in a step too: the tab control serves as the mark.
bool IsSettingsDialog(HWND dialog) {
    return GetDlgItem(dialog, kSettingsTabsId) != HWND{};
}

// [First] sets little more than its file, so its other fields show defaults such as font size 12;
// [Second] sets values that differ from them, so a mix-up of the two entries shows. There is no
// blank line after the header here, while a save puts one there, so a rewritten file differs from
// this text even where no value changed.
const char kTwo[] =
    "#!UTF-8\r\n"
    "[First]\r\nDataBase=first.txt\r\nMaxHits=11\r\n\r\n"
    "[Second]\r\nDataBase=second.tdb\r\nSwitchLanguage=512\r\nFontSize=15\r\n"
    "SearchDirection=1\r\nWordEnd=1\r\nOutputFormat=2\r\n";

// A test calls Start with the text of a settings file and then RunSettings with a list of steps.
// Each step is handed the dialog open at that moment, so the list has to follow the dialogs in
// order, for example settings, file chooser, settings. The last step has to close the dialog, or
// the command does not return. What is left behind is then read from the settings file and from
// globals such as ProfileFlags and DictionaryPath.
class SettingsDialogTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Fixes the locale, so that the interface starts in English whatever the machine's own
        // language is.
        environment_.Set("LC_ALL", "en_US.UTF-8");
        // The settings file is looked for beside the executable, so this path puts wordferret.ini
        // into the test's folder, where SettingsFile expects it.
        SetExecutablePathForTests(WidePath(*folder_ / "wordferret").c_str());
    }
    void TearDown() override {
        // The fault mask is a global. A test that ends early at a failed ASSERT could leave it
        // set, and then the clean-up and later tests would meet the fault.
        FailingFileServices = 0;
        MainWindowTest::TearDown();
    }

    fs::path SettingsFile() const { return *folder_ / "wordferret.ini"; }
    std::string SettingsBytes() const { return ReadFileBytes(SettingsFile()); }
    // The file up to the second dictionary's block: the header and the first block.
    std::string FirstBlockBytes() const {
        const std::string bytes = SettingsBytes();
        // Without a [Second] block find returns npos, and substr then gives back the whole file.
        return bytes.substr(0, bytes.find("[Second]"));
    }

    // Starts the program on `settings` (none when empty) and opens its window.
    void Start(std::string_view settings) {
        // The settings are read first, so the window is created with the profile already in place.
        Restart(settings);
        CreateMainWindow();
    }
    // The start-up read again, on a new settings file, for the same window.
    void Restart(std::string_view settings) {
        // Puts the settings back to their defaults first, so that a value missing from the new
        // file does not keep what an earlier file had set.
        RestoreDefaults(ProgramSettings);
        // Empty settings write nothing, but they do not delete a file that is already there
        // either.
        if (!settings.empty()) {
            WriteFileBytes(SettingsFile(), settings);
        }
        InitSettings(u"");
    }

    // File > Settings, with the driver's steps; the count of steps run.
    std::size_t RunSettings(std::vector<Step> steps) {
        // The driver has to exist before the command runs: the dialog opens inside RunUntilIdle,
        // which comes back only when the dialog is closed.
        DialogDriver driver(std::move(steps));
        PostMessage(window_, WM_COMMAND, MAKEWPARAM(kSettingsCommand, 0), 0);
        RunUntilIdle();
        // The guard set for the time of the dialog must be lifted again, however the dialog was
        // closed.
        EXPECT_EQ(AppFlags & kModalGuard, 0u);
        // Lower than the number of steps given when an expected dialog did not open, which is why
        // callers compare it.
        return driver.StepsRun();
    }

    ScopedEnvironment environment_;
};

TEST_F(SettingsDialogTest, WithoutSettingsFileOnlyTheEmptyListLayoutShows) {
    Start("");
    struct Seen {
        std::u16string caption, addDictionary, hint, ok, cancel;
        std::vector<int> shown, hidden;
    } seen;
    // The ids found visible are collected in this order, so the comparison after the dialog needs
    // every one of them, and a failure prints which are missing. The hidden ids are handled the
    // same way.
    const std::vector<int> expectShown = {IDOK, IDCANCEL, kDictionaryListId, kAddDictionaryButtonId,
                                          kReadMeHintId};
    const std::vector<int> expectHidden = {kSettingsTabsId,          kAddButtonId,
                                           kDeleteButtonId,          kDictionarySelectorId,
                                           kBackToListButtonId,      kSettingsNameFieldId,
                                           kDictionaryTypeBoxId,     kSettingsMaxHitsFieldId,
                                           kSettingsFontSizeFieldId, kProgramLanguageBoxId};
    EXPECT_EQ(RunSettings({[&](HWND dialog) {
                  seen.caption = Caption(dialog);
                  seen.addDictionary = FieldText(dialog, kAddDictionaryButtonId);
                  seen.hint = FieldText(dialog, kReadMeHintId);
                  seen.ok = FieldText(dialog, IDOK);
                  seen.cancel = FieldText(dialog, IDCANCEL);
                  for (int id : expectShown) {
                      if (Shown(dialog, id))
                          seen.shown.push_back(id);
                  }
                  for (int id : expectHidden) {
                      if (!Shown(dialog, id))
                          seen.hidden.push_back(id);
                  }
                  EXPECT_TRUE(Entries(dialog, kDictionaryListId).empty());
                  // Closes the dialog as Cancel does; without it RunSettings would not return.
                  InjectKeyPress(VK_ESCAPE);
              }}),
              1u);
    EXPECT_EQ(seen.caption, u"Settings");
    EXPECT_EQ(seen.addDictionary, u"Add Dictionary");
    EXPECT_EQ(seen.hint, u"Refer to ReadMe File for Help!");
    EXPECT_EQ(seen.ok, u"OK");
    EXPECT_EQ(seen.cancel, u"Cancel");
    EXPECT_EQ(seen.shown, expectShown);
    EXPECT_EQ(seen.hidden, expectHidden);
    // Opening and cancelling must not create a settings file.
    EXPECT_FALSE(fs::exists(SettingsFile()));
}

TEST_F(SettingsDialogTest, OpensOnTheFirstDictionaryInGerman) {
    Start(kTwo);
    // Set after Start, so the window itself was still created in English and the German texts come
    // from the dialog being built now.
    ProfileFlags |= kGermanUi;
    std::vector<std::u16string> texts;
    std::vector<std::u16string> list;
    bool focusOnList = false;
    RunSettings({[&](HWND dialog) {
        list = Entries(dialog, kDictionaryListId);
        focusOnList = GetFocus() == GetDlgItem(dialog, kDictionaryListId);
        texts = {Caption(dialog),
                 FieldText(dialog, kAddButtonId),
                 FieldText(dialog, kDeleteButtonId),
                 FieldText(dialog, IDCANCEL),
                 FieldText(dialog, kSettingsNameFieldId),
                 FieldText(dialog, kSettingsFileFieldId),
                 FieldText(dialog, kSettingsMaxHitsFieldId),
                 FieldText(dialog, kSettingsFontSizeFieldId),
                 FieldText(dialog, kReverseOutputBoxId),
                 FieldText(dialog, kProgramLanguageLabelId)};
        EXPECT_EQ(ListSelection(dialog), 0);
        EXPECT_EQ(Shown(dialog, kAddDictionaryButtonId), false);
        EXPECT_EQ(Shown(dialog, kSettingsTabsId), true);
        InjectKeyPress(VK_ESCAPE);
    }});
    EXPECT_EQ(list, (std::vector<std::u16string>{u"First", u"Second"}));
    EXPECT_TRUE(focusOnList);
    // The file field shows the full path although the settings hold just first.txt. The 11 comes
    // from MaxHits in [First]; the 12 is the default font size, since that block sets none.
    EXPECT_EQ(texts, (std::vector<std::u16string>{
                         u"Einstellungen", u"Hinzuf\u00FCgen", u"Entfernen", u"Abbrechen", u"First",
                         WidePath(*folder_ / "first.txt"), u"11", u"12",
                         u"Suchergebnis umgekehrt anzeigen", u"Programmsprache:"}));
}

// Each tab shows its group; the "x" button brings back the list.
TEST_F(SettingsDialogTest, TabsShowTheirControls) {
    Start(kTwo);
    struct TabCase {
        int tab;
        int shownControl;
        int hiddenControl;
    };
    // The hidden control of each row belongs to the tab before it, so a page that is not cleared
    // away when the next one appears is noticed. The first row uses the dictionary list of tab 0.
    const TabCase cases[] = {
        {1, kSettingsTitleFieldId, kDictionaryListId},
        {2, kSettingsDirectionBoxId, kSettingsTitleFieldId},
        {3, kFontSizeSpinId, kSettingsMaxHitsFieldId},
        {4, kReverseOutputBoxId, kIndentTargetBoxId},
    };
    std::vector<Step> steps;
    for (const TabCase& c : cases) {
        // The case is copied into the step, which runs later, when RunSettings opens the dialog.
        steps.push_back([c](HWND dialog) {
            ShowTab(dialog, c.tab);
            EXPECT_TRUE(Shown(dialog, c.shownControl)) << c.tab;
            EXPECT_FALSE(Shown(dialog, c.hiddenControl)) << c.tab;
            EXPECT_TRUE(Shown(dialog, kDictionarySelectorId)) << c.tab;
            EXPECT_TRUE(Shown(dialog, kBackToListButtonId)) << c.tab;
            EXPECT_FALSE(Shown(dialog, IDOK)) << c.tab;
            // With OK hidden the default button is the one that goes back to the list, so Enter on
            // these tabs does not confirm the dialog. Back on the first tab it is OK again.
            EXPECT_EQ(LOWORD(SendMessage(dialog, DM_GETDEFID, 0, 0)), kBackToListButtonId);
            EXPECT_EQ(Choice(dialog, kDictionarySelectorId), 0) << c.tab;
        });
    }
    // A step of its own, so that the tap has been handled before the next step looks at the page.
    steps.push_back([](HWND dialog) { Tap(dialog, kBackToListButtonId); });
    steps.push_back([](HWND dialog) {
        EXPECT_EQ(CurrentTab(dialog), 0);
        EXPECT_TRUE(Shown(dialog, kDictionaryListId));
        EXPECT_TRUE(Shown(dialog, IDOK));
        EXPECT_FALSE(Shown(dialog, kDictionarySelectorId));
        EXPECT_FALSE(Shown(dialog, kSettingsTitleFieldId));
        EXPECT_EQ(LOWORD(SendMessage(dialog, DM_GETDEFID, 0, 0)), IDOK);
        InjectKeyPress(VK_ESCAPE);
    });
    EXPECT_EQ(RunSettings(steps), steps.size());
}

TEST_F(SettingsDialogTest, UpAndDownOnTheTabsMoveTheFocus) {
    Start(kTwo);
    HWND tabs{};
    int afterUp = 0;
    int afterDown = 0;
    std::vector<Step> steps = {
        [&](HWND dialog) {
            ShowTab(dialog, 4);
            tabs = GetDlgItem(dialog, kSettingsTabsId);
            // The focus goes to the tab control itself, because the test is about what the arrow
            // keys do there. Where it went is read in the next step, once the key has been
            // handled.
            SetFocus(tabs);
            InjectKeyPress(VK_UP);
        },
        [&](HWND dialog) {
            afterUp = GetDlgCtrlID(GetFocus());
            // Up has moved the focus away, so it is put back before Down is tried from the same
            // place.
            SetFocus(tabs);
            InjectKeyPress(VK_DOWN);
            (void)dialog;
        },
        [&](HWND dialog) {
            afterDown = GetDlgCtrlID(GetFocus());
            EXPECT_EQ(CurrentTab(dialog), 4);  // the keys did not change the tab
            InjectKeyPress(VK_ESCAPE);
        },
    };
    EXPECT_EQ(RunSettings(steps), steps.size());
    // The tab control is the last tab stop: before it the last box of the
    // page, after it (round again) the first visible tab stop, the selector.
    EXPECT_EQ(afterUp, kReverseOutputBoxId);
    EXPECT_EQ(afterDown, kDictionarySelectorId);
}

// `type` is the entry expected in the dictionary type box and `switchLanguage` the value expected
// in the saved file. The two go together: type 1 is saved as 512 and type 0 as 0.
struct AddCase {
    const char* name;
    const char* file;
    int type;
    const char* switchLanguage;
};

class SettingsDialogAddTest : public SettingsDialogTest,
                              public ::testing::WithParamInterface<AddCase> {};

// Add Dictionary on an empty list: the file chooser, the new entry with the
// defaults of a new dictionary, OK writes it as the first block.
TEST_P(SettingsDialogAddTest, ChosenFileBecomesTheActiveDictionary) {
    const AddCase& c = GetParam();
    fs::create_directory(*folder_ / "dicts");
    WriteFileBytes(*folder_ / "dicts" / c.file, std::string(432, '\0'));
    Start("");
    std::u16string chooserTitle;
    // Three dialogs in turn: the settings, the file chooser, and the settings again once the
    // chooser has closed.
    std::vector<Step> steps = {
        [](HWND dialog) { Tap(dialog, kAddDictionaryButtonId); },
        [&](HWND chooser) {
            chooserTitle = Caption(chooser);
            // The full path is typed, so it does not matter which folder the chooser opened in.
            TypeInto(chooser, kFileDialogNameId, WidePath(*folder_ / "dicts" / c.file).c_str());
            InjectKeyPress(VK_RETURN);
        },
        [&](HWND dialog) {
            EXPECT_TRUE(IsSettingsDialog(dialog));
            EXPECT_EQ(Entries(dialog, kDictionaryListId),
                      std::vector<std::u16string>{ToWide(c.file)});
            EXPECT_EQ(Entries(dialog, kDictionarySelectorId),
                      std::vector<std::u16string>{ToWide(c.file)});
            EXPECT_EQ(ListSelection(dialog), 0);
            EXPECT_EQ(FieldText(dialog, kSettingsNameFieldId), ToWide(c.file));
            EXPECT_EQ(FieldText(dialog, kSettingsFileFieldId),
                      WidePath(*folder_ / "dicts" / c.file));
            EXPECT_EQ(Choice(dialog, kDictionaryTypeBoxId), c.type);
            EXPECT_EQ(Choice(dialog, kDictionaryEncodingBoxId), 0);
            // From here to the font size these are the values a new dictionary starts with; the
            // file chosen has no part in them.
            EXPECT_EQ(Choice(dialog, kSettingsDirectionBoxId), kDirectionBothSides);
            EXPECT_EQ(IsDlgButtonChecked(dialog, kOpenDialogBoxId), BST_CHECKED);
            EXPECT_EQ(IsDlgButtonChecked(dialog, kToggleBackgroundBoxId), BST_CHECKED);
            EXPECT_EQ(IsDlgButtonChecked(dialog, kSettingsCaseSensitiveBoxId), BST_UNCHECKED);
            EXPECT_EQ(FieldText(dialog, kSettingsMaxHitsFieldId), u"99");
            EXPECT_EQ(FieldText(dialog, kSettingsFontSizeFieldId), u"12");
            EXPECT_TRUE(Shown(dialog, kSettingsTabsId));
            EXPECT_FALSE(Shown(dialog, kAddDictionaryButtonId));
            EXPECT_FALSE(Shown(dialog, kReadMeHintId));
            // The new entry is selected at index 0, yet EditIndex holds the marker for an entry
            // not stored so far instead of that index.
            EXPECT_EQ(EditIndex, kEditPendingNew);
            Tap(dialog, IDOK);
        },
    };
    EXPECT_EQ(RunSettings(steps), steps.size());
    EXPECT_EQ(chooserTitle, u"Add Dictionary");
    // The path was typed in full but is saved relative to the program's folder, as dicts/ and the
    // file name. Values at their default, such as MaxHits 99, are left out, while FontSize and
    // SwitchLanguage are written even so. With no file before, no header line is added.
    EXPECT_EQ(SettingsBytes(), std::string("\r\n\r\n[") + c.file + "]\r\nDataBase=dicts/" + c.file +
                                   "\r\nFontSize=12\r\nSwitchLanguage=" + c.switchLanguage +
                                   "\r\n\r\n");
    // The active path is the full one again, although the file holds the relative one.
    EXPECT_EQ(std::u16string(DictionaryPath.data()), WidePath(*folder_ / "dicts" / c.file));
    EXPECT_EQ(ProfileFlags & kLingoPadDictionary, c.type == 1 ? kLingoPadDictionary : 0u);
}

// All files have the same content, so the type follows from the extension alone. The three
// spellings of .tdb show that its case does not count.
INSTANTIATE_TEST_SUITE_P(Extensions, SettingsDialogAddTest,
                         ::testing::Values(AddCase{"LowerCaseTdb", "words.tdb", 1, "512"},
                                           AddCase{"UpperCaseTdb", "WORDS.TDB", 1, "512"},
                                           AddCase{"MixedCaseTdb", "Words.TdB", 1, "512"},
                                           AddCase{"Text", "words.txt", 0, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The chooser's title and its four filters, in the interface language.
TEST_F(SettingsDialogTest, TheFileChooserSpeaksTheInterfaceLanguage) {
    struct Case {
        bool german;
        std::u16string title;
        std::vector<std::u16string> filters;
    };
    const Case cases[] = {
        {false,
         u"Add Dictionary",
         {u"Text Files (*.txt)", u"VARK Files (*.vark)", u"LingoPad Files (*.tdb)",
          u"All Files (*.*)"}},
        {true,
         u"W\u00F6rterbuch hinzuf\u00FCgen",
         {u"Textdateien (*.txt)", u"VARK-Dateien (*.vark)", u"LingoPad-Dateien (*.tdb)",
          u"Alle Dateien (*.*)"}},
    };
    Start("");
    for (const Case& c : cases) {
        // Set before the dialog opens, because dialog and chooser take their texts from it when
        // they are built. Plain assignment drops the German flag of an earlier round.
        ProfileFlags = c.german ? kGermanUi : 0;
        std::u16string title;
        std::vector<std::u16string> filters;
        // The three steps open the chooser, leave it with Escape, and leave the settings dialog
        // with Escape. Each round starts from the empty list again, since nothing is added or
        // saved.
        EXPECT_EQ(RunSettings({[](HWND dialog) { Tap(dialog, kAddDictionaryButtonId); },
                               [&](HWND chooser) {
                                   title = Caption(chooser);
                                   filters = Entries(chooser, kFileDialogTypeId);
                                   InjectKeyPress(VK_ESCAPE);
                               },
                               [](HWND dialog) {
                                   // Nothing chosen: still the empty list.
                                   EXPECT_TRUE(Shown(dialog, kAddDictionaryButtonId));
                                   InjectKeyPress(VK_ESCAPE);
                               }}),
                  3u);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(filters, c.filters);
    }
}

// An installed copy's first start with the system's word list present:
// Add Dictionary opens on that list, shown although it has no extension,
// so that OK alone takes it.
TEST_F(SettingsDialogTest, OnAFirstStartTheChooserOffersTheSystemWordList) {
    // Builds the layout of an installed program, bin and share/wordferret under one prefix, inside
    // the test's folder. The executable path set below points into it, and the two XDG variables
    // keep configuration and data in the test's folder too.
    fs::create_directories(*folder_ / "prefix/bin");
    fs::create_directories(*folder_ / "prefix/share/wordferret");
    fs::create_directories(*folder_ / "trans");
    WriteFileBytes(*folder_ / "trans/de-en", "Haus :: house\n");
    environment_.Set("XDG_CONFIG_HOME", (*folder_ / "config").string());
    environment_.Set("XDG_DATA_HOME", (*folder_ / "data").string());
    SetExecutablePathForTests(WidePath(*folder_ / "prefix/bin/wordferret").c_str());
    const std::u16string list = WidePath(*folder_ / "trans/de-en");
    const std::u16string listFolder = WidePath(*folder_ / "trans") + u"/";
    // The same steps as in Restart, written out because the word list has to be set between the
    // return to defaults and InitSettings.
    RestoreDefaults(ProgramSettings);
    SetSystemWordListForTests(list.c_str(), listFolder.c_str());
    InitSettings(u"");
    CreateMainWindow();
    std::u16string shownFolder;
    std::u16string name;
    std::vector<std::u16string> files;
    std::vector<std::u16string> added;
    EXPECT_EQ(RunSettings({[](HWND dialog) { Tap(dialog, kAddDictionaryButtonId); },
                           [&](HWND chooser) {
                               shownFolder = FieldText(chooser, kFileDialogFolderId);
                               name = FieldText(chooser, kFileDialogNameId);
                               files = Entries(chooser, kFileDialogListId);
                               // Return without typing anything: the name the chooser opened with
                               // must be enough.
                               InjectKeyPress(VK_RETURN);
                           },
                           [&](HWND dialog) {
                               added = Entries(dialog, kDictionaryListId);
                               InjectKeyPress(VK_ESCAPE);
                           }}),
              3u);
    // The folder shown has to be a part of listFolder and need not equal it, so a missing slash at
    // the end does not matter.
    EXPECT_NE(listFolder.find(shownFolder), std::u16string::npos) << ToUtf8(shownFolder);
    EXPECT_EQ(name, u"de-en");
    EXPECT_NE(std::find(files.begin(), files.end(), u"de-en"), files.end());
    EXPECT_EQ(added.size(), 1u);
    // Taken back so that later tests do not meet a word list from this test's folder.
    SetSystemWordListForTests(nullptr, nullptr);
}

TEST_F(SettingsDialogTest, ACancelledChooserKeepsTheEntryInEdit) {
    Start(kTwo);
    std::vector<Step> steps = {
        [](HWND dialog) { Tap(dialog, kAddButtonId); },
        [](HWND chooser) {
            EXPECT_FALSE(IsSettingsDialog(chooser));
            InjectKeyPress(VK_ESCAPE);
        },
        [](HWND dialog) {
            // Still the index of [First] and not kEditPendingNew: the cancelled chooser has not
            // started a new entry.
            EXPECT_EQ(EditIndex, 0);
            ShowTab(dialog, 1);
            TypeInto(dialog, kSettingsTitleFieldId, u"Kept");
        },
        ConfirmFromFirstTab,
    };
    EXPECT_EQ(RunSettings(steps), steps.size());
    // Besides the new StartMessage the block gains FontSize=12 and SwitchLanguage=0, which kTwo
    // leaves out. A save writes these two even when they hold their defaults.
    EXPECT_EQ(FirstBlockBytes(),
              "#!UTF-8\r\n\r\n[First]\r\nDataBase=first.txt\r\nStartMessage=Kept\r\nMaxHits=11\r\n"
              "FontSize=12\r\nSwitchLanguage=0\r\n\r\n");
}

TEST_F(SettingsDialogTest, RenamingOnTheDetailsTabShowsInListAndSelector) {
    Start(kTwo);
    std::vector<std::u16string> list;
    std::vector<std::u16string> selector;
    std::vector<Step> steps = {
        [](HWND dialog) {
            ShowTab(dialog, 1);
            TypeInto(dialog, kSettingsNameFieldId, u"Erstes");
        },
        [&](HWND dialog) {
            // The new name is read after the change to tab 2, since leaving the details tab is
            // what carries it into the list and the selector. The selection must stay on the
            // renamed entry in both.
            ShowTab(dialog, 2);
            list = Entries(dialog, kDictionaryListId);
            selector = Entries(dialog, kDictionarySelectorId);
            EXPECT_EQ(ListSelection(dialog), 0);
            EXPECT_EQ(Choice(dialog, kDictionarySelectorId), 0);
            ShowTab(dialog, 0);
            Tap(dialog, IDOK);
        },
    };
    EXPECT_EQ(RunSettings(steps), steps.size());
    EXPECT_EQ(list, (std::vector<std::u16string>{u"Erstes", u"Second"}));
    EXPECT_EQ(selector, list);
    // 21 characters are the header line with 9, the blank line with 2 and the [Erstes] line with
    // 10.
    EXPECT_EQ(SettingsBytes().substr(0, 21), "#!UTF-8\r\n\r\n[Erstes]\r\n");
}

// On each of the tabs 1-4 the selector chooses another dictionary: the
// entry in edit is stored at its place, the other one is shown, and the
// tab stays.
TEST_F(SettingsDialogTest, SelectingInTheSelectorStaysOnTheTab) {
    Start(kTwo);
    for (int tab = 1; tab <= 4; ++tab) {
        // Each round reads kTwo again, so that the change made on one tab cannot be mistaken for
        // that of the next.
        Restart(kTwo);
        // The fields start at -1, a value none of the checks expects, so a last step that did not
        // run cannot pass for a good result.
        struct Seen {
            int tab = -1;
            std::u16string name, fontSize, maxHits;
            int type = -1, direction = -1;
            int wordEnd = -1, italics = -1;
        } seen;
        std::vector<Step> steps = {
            [tab](HWND dialog) {
                ShowTab(dialog, tab);
                if (tab == 1) {
                    TypeInto(dialog, kSettingsTitleFieldId, u"Changed");
                } else {
                    // CheckDlgButton sets the box without the click a tap would cause, so the
                    // dialog has to read the box itself when it stores the entry. Tab 3 clears its
                    // box where the others set theirs, because the new state has to differ from
                    // the one [First] starts with.
                    CheckDlgButton(dialog,
                                   tab == 2   ? kSettingsLineBeginBoxId
                                   : tab == 3 ? kIndentTargetBoxId
                                              : kReverseOutputBoxId,
                                   tab == 3 ? BST_UNCHECKED : BST_CHECKED);
                }
            },
            [](HWND dialog) {
                // Brings the selector into focus so that the Down key reaches it. One press moves
                // from First to Second.
                SetFocus(GetDlgItem(dialog, kDictionarySelectorId));
                InjectKeyPress(VK_DOWN);  // a closed drop-down list changes at once
            },
            [&](HWND dialog) {
                seen.tab = CurrentTab(dialog);
                seen.name = FieldText(dialog, kSettingsNameFieldId);
                seen.fontSize = FieldText(dialog, kSettingsFontSizeFieldId);
                seen.maxHits = FieldText(dialog, kSettingsMaxHitsFieldId);
                seen.type = Choice(dialog, kDictionaryTypeBoxId);
                seen.direction = Choice(dialog, kSettingsDirectionBoxId);
                seen.wordEnd = IsDlgButtonChecked(dialog, kSettingsWordEndBoxId);
                seen.italics = IsDlgButtonChecked(dialog, kTargetItalicsBoxId);
                // List and EditIndex have to follow the selector, or a later edit would be stored
                // under the wrong entry.
                EXPECT_EQ(ListSelection(dialog), 1);
                EXPECT_EQ(EditIndex, 1);
                ShowTab(dialog, 0);
                InjectKeyPress(VK_ESCAPE);
            },
        };
        EXPECT_EQ(RunSettings(steps), steps.size()) << tab;
        EXPECT_EQ(seen.tab, tab);
        EXPECT_EQ(seen.name, u"Second") << tab;
        // 15 comes from FontSize in [Second]. The 99 on the next line is the default, as that
        // block sets no MaxHits, and not the 11 of [First].
        EXPECT_EQ(seen.fontSize, u"15") << tab;
        EXPECT_EQ(seen.maxHits, u"99") << tab;
        EXPECT_EQ(seen.type, 1) << tab;
        EXPECT_EQ(seen.direction, kDirectionSourceSide) << tab;
        EXPECT_EQ(seen.wordEnd, BST_CHECKED) << tab;
        EXPECT_EQ(seen.italics, BST_UNCHECKED) << tab;
        // The first entry was stored in the image with the change.
        const std::string image(reinterpret_cast<const char*>(BlockBuffer.data()),
                                SettingsImageLength);
        // Indexed by the tab; the first text is a filler, as the loop starts at 1.
        const char* expected[] = {"", "StartMessage=Changed\r\n", "LineBegin=1\r\n",
                                  "OutputFormat=4\r\n", "SwitchLanguage=2\r\n"};
        EXPECT_NE(image.find(expected[tab]), std::string::npos) << tab << image;
        EXPECT_EQ(SettingsBytes(), kTwo) << tab;  // cancelled: nothing written
    }
}

TEST_F(SettingsDialogTest, DeletingTheFirstEntryShowsTheSecond) {
    Start(kTwo);
    std::vector<Step> steps = {
        [](HWND dialog) { Tap(dialog, kDeleteButtonId); },
        [](HWND dialog) {
            // The second entry moves up to index 0 and its values fill the fields, in the list as
            // well as in the selector.
            EXPECT_EQ(Entries(dialog, kDictionaryListId), std::vector<std::u16string>{u"Second"});
            EXPECT_EQ(Entries(dialog, kDictionarySelectorId),
                      std::vector<std::u16string>{u"Second"});
            EXPECT_EQ(ListSelection(dialog), 0);
            EXPECT_EQ(FieldText(dialog, kSettingsNameFieldId), u"Second");
            EXPECT_EQ(FieldText(dialog, kSettingsFontSizeFieldId), u"15");
            EXPECT_EQ(Choice(dialog, kDictionaryTypeBoxId), 1);
            // Deletes the entry that has just moved up, which leaves no dictionary at all.
            Tap(dialog, kDeleteButtonId);
        },
        [](HWND dialog) {
            // The only entry gone: the empty-list layout again.
            EXPECT_TRUE(Entries(dialog, kDictionaryListId).empty());
            EXPECT_TRUE(Shown(dialog, kAddDictionaryButtonId));
            EXPECT_TRUE(Shown(dialog, kReadMeHintId));
            EXPECT_FALSE(Shown(dialog, kSettingsTabsId));
            EXPECT_FALSE(Shown(dialog, kDeleteButtonId));
            EXPECT_EQ(EditIndex, kEditNone);
            Tap(dialog, IDOK);
        },
    };
    EXPECT_EQ(RunSettings(steps), steps.size());
    // With both blocks gone the file keeps its header line and nothing else.
    EXPECT_EQ(SettingsBytes(), "#!UTF-8\r\n");
    // With no entry left to take a path from, the active dictionary becomes de-en.txt in the
    // program's folder.
    EXPECT_EQ(std::u16string(DictionaryPath.data()), WidePath(*folder_ / "de-en.txt"));
}

// A double tap confirms with that entry and runs the start action: its
// dictionary exists and asks for the search dialog at start-up.
TEST_F(SettingsDialogTest, DoubleTapConfirmsAndOpensTheSearchDialog) {
    WriteFileBytes(*folder_ / "second.tdb", std::string(432, '\0'));
    Start(kTwo);
    std::u16string nextDialog;
    std::vector<Step> steps = {
        [](HWND dialog) {
            // Both taps hit the same point within one step, so that they count as a double tap and
            // not as two single ones.
            InjectTap(ListEntryPoint(dialog, 1));
            InjectTap(ListEntryPoint(dialog, 1));
        },
        [&](HWND search) {
            // The driver hands this step the next dialog that opens. It is the search dialog,
            // because the settings dialog closed with the double tap.
            nextDialog = Caption(search);
            InjectKeyPress(VK_ESCAPE);
        },
    };
    EXPECT_EQ(RunSettings(steps), steps.size());
    EXPECT_EQ(nextDialog, u"Enter Search Expression");
    // The confirmed entry moves to the front of the file: [Second] now follows the header
    // directly. The 21 characters are 9 for the header line, 2 for the blank line and 10 for the
    // name line.
    EXPECT_EQ(SettingsBytes().substr(0, 21), "#!UTF-8\r\n\r\n[Second]\r\n");
    EXPECT_EQ(std::u16string(DictionaryPath.data()), WidePath(*folder_ / "second.tdb"));
}

TEST_F(SettingsDialogTest, NumberFieldsCorrectWhatIsTyped) {
    Start(kTwo);
    struct Case {
        int tab;
        int field;
        int spin;
        const char16_t* typed;
        const char16_t* shown;
    };
    // A font size out of range goes back to 12 and not to the nearest limit: both 20 and 7 give
    // 12, while 9 and 14 are kept. The hit limit is moved to the nearest end instead: 0 becomes 1
    // and 12345 becomes 9999. The rows run one after the other in the same dialog, and the last
    // one leaves 250 for the spin test below.
    const Case cases[] = {
        {3, kSettingsFontSizeFieldId, kFontSizeSpinId, u"20", u"12"},
        {3, kSettingsFontSizeFieldId, kFontSizeSpinId, u"7", u"12"},
        {3, kSettingsFontSizeFieldId, kFontSizeSpinId, u"14", u"14"},
        {3, kSettingsFontSizeFieldId, kFontSizeSpinId, u"9", u"9"},
        {2, kSettingsMaxHitsFieldId, kSettingsMaxHitsSpinId, u"0", u"1"},
        {2, kSettingsMaxHitsFieldId, kSettingsMaxHitsSpinId, u"12345", u"9999"},
        {2, kSettingsMaxHitsFieldId, kSettingsMaxHitsSpinId, u"250", u"250"},
    };
    std::vector<Step> steps;
    for (const Case& c : cases) {
        steps.push_back([c](HWND dialog) {
            ShowTab(dialog, c.tab);
            TypeInto(dialog, c.field, c.typed);
        });
        // The correction is looked at one step later, after the typed characters have been
        // handled.
        steps.push_back([c](HWND dialog) {
            EXPECT_EQ(FieldText(dialog, c.field), c.shown) << ToUtf8(c.typed);
            // Field and spin have to agree, or the next arrow press would count from an old
            // number. The position is in the low word of the answer.
            EXPECT_EQ(std::to_string(LOWORD(SendDlgItemMessage(dialog, c.spin, UDM_GETPOS, 0, 0))),
                      ToUtf8(c.shown));
        });
    }
    steps.push_back([](HWND dialog) {
        // The spin's arrows write the field.
        SetFocus(GetDlgItem(dialog, kSettingsMaxHitsSpinId));
        // One step up from the 250 typed last gives 251.
        InjectKeyPress(VK_UP);
    });
    steps.push_back([](HWND dialog) {
        EXPECT_EQ(FieldText(dialog, kSettingsMaxHitsFieldId), u"251");
        InjectKeyPress(VK_ESCAPE);
    });
    EXPECT_EQ(RunSettings(steps), steps.size());
}

TEST_F(SettingsDialogTest, CancelLeavesTheFileAndTheProfile) {
    Start(kTwo);
    // Two changes are pending when Cancel is tapped: [First] is deleted, and [Second], then in
    // edit, is renamed. Neither may reach the file or the active profile.
    std::vector<Step> steps = {
        [](HWND dialog) { Tap(dialog, kDeleteButtonId); },
        [](HWND dialog) {
            ShowTab(dialog, 1);
            TypeInto(dialog, kSettingsNameFieldId, u"Other");
        },
        [](HWND dialog) {
            ShowTab(dialog, 0);
            // Tapped on the first tab, after the rename has been carried over from the details
            // tab, so Cancel has to drop a change the dialog has already taken.
            Tap(dialog, IDCANCEL);
        },
    };
    ResultBuffer[0] = kLineFlagBase;  // hits on show stay
    EXPECT_EQ(RunSettings(steps), steps.size());
    EXPECT_EQ(SettingsBytes(), kTwo);
    EXPECT_EQ(std::u16string(DictionaryPath.data()), WidePath(*folder_ / "first.txt"));
    // The 11 comes from [First], the entry deleted in the dialog, so the active profile has stayed
    // as it was.
    EXPECT_EQ(MaxHits, 11);
    EXPECT_EQ(ResultBuffer[0], kLineFlagBase);
}

// OK in a new language and font size: the file, the active profile, and
// the window rebuilt in the new language with an empty list.
TEST_F(SettingsDialogTest, ConfirmingRebuildsTheWindowInTheNewLanguage) {
    WriteFileBytes(*folder_ / "first.txt", "Haus :: house\n");  // no start action
    Start(kTwo);
    EXPECT_EQ(ReadMenuBarButton(kFileButtonCommand).text, u"File");
    // Gives the list some content, so that the empty list at the end is the work of the save.
    ResultBuffer[0] = kLineFlagBase;
    std::vector<Step> steps = {
        [](HWND dialog) {
            ShowTab(dialog, 4);
            SetFocus(GetDlgItem(dialog, kProgramLanguageBoxId));
            // One press moves on from English; the save then writes it as SwitchLanguage=1, and
            // ProfileFlags holds kGermanUi.
            InjectKeyPress(VK_DOWN);  // "Deutsch"
        },
        [](HWND dialog) {
            ShowTab(dialog, 3);
            TypeInto(dialog, kSettingsFontSizeFieldId, u"9");
        },
        ConfirmFromFirstTab,
    };
    EXPECT_EQ(RunSettings(steps), steps.size());
    EXPECT_EQ(FirstBlockBytes(),
              "#!UTF-8\r\n\r\n[First]\r\nDataBase=first.txt\r\nMaxHits=11\r\nFontSize=9\r\n"
              "SwitchLanguage=1\r\n\r\n");
    EXPECT_EQ(FontSize, 9);
    // Compared as a whole, so that no other flag may have been set along with the language.
    EXPECT_EQ(ProfileFlags, kGermanUi);
    EXPECT_EQ(ResultBuffer[0], 0);
    EXPECT_EQ(ReadMenuBarButton(kFileButtonCommand).text, u"Datei");
}

// `failing` is the mask put into FailingFileServices and names the file call that fails; `status`
// is the text expected in front of the file's path.
struct SaveFaultCase {
    const char* name;
    std::uint32_t failing;
    const char16_t* status;
};

class SettingsDialogSaveFaultTest : public SettingsDialogTest,
                                    public ::testing::WithParamInterface<SaveFaultCase> {};

// A save that fails at any step: the old file stays byte for byte, no
// temporary file is left, and the status line says so.
TEST_P(SettingsDialogSaveFaultTest, TheOldFileStaysAndTheStatusLineSaysSo) {
    const SaveFaultCase& c = GetParam();
    Start(kTwo);
    std::vector<Step> steps = {
        [](HWND dialog) {
            ShowTab(dialog, 1);
            TypeInto(dialog, kSettingsTitleFieldId, u"New title");
        },
        [&c](HWND dialog) {
            ShowTab(dialog, 0);
            // Set just before OK: the dialog reads the settings file when it opens, and a fault
            // set earlier could hit that reading instead of the save.
            FailingFileServices = c.failing;
            Tap(dialog, IDOK);
        },
    };
    EXPECT_EQ(RunSettings(steps), steps.size());
    // Lifted before anything is checked, so that the fault cannot touch what follows.
    FailingFileServices = 0;
    EXPECT_EQ(SettingsBytes(), kTwo);
    std::vector<std::string> left;
    // A save goes through a temporary file with ".saving-" in its name. Any that are left are
    // collected by name, so that a failure prints them.
    for (const auto& entry : fs::directory_iterator(folder_->Path())) {
        if (entry.path().filename().string().find(".saving-") != std::string::npos) {
            left.push_back(entry.path().filename().string());
        }
    }
    EXPECT_EQ(left, std::vector<std::string>{});
    // The fault hooks give no system reason: the text names the file.
    EXPECT_EQ(Status(), c.status + (u": " + WidePath(SettingsFile())));
    // The new title is active although the file could not be written: a failed save does not undo
    // the change for the running program.
    EXPECT_EQ(std::u16string(StartMessageText.data()), u"New title");
}

// The rows fail one file call each, from looking at the old file to putting the new one in its
// place. The message is the same for all of them, so the row's name is what tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Steps, SettingsDialogSaveFaultTest,
    ::testing::Values(
        SaveFaultCase{"OldFileUnknown", kFailQueryFile, u"Error while saving the settings"},
        SaveFaultCase{"NoTemporaryFile", kFailCreateTemporary, u"Error while saving the settings"},
        SaveFaultCase{"OpenFails", kFailOpen, u"Error while saving the settings"},
        SaveFaultCase{"ShortWrite", kFailWrite, u"Error while saving the settings"},
        SaveFaultCase{"FlushFails", kFailFlush, u"Error while saving the settings"},
        SaveFaultCase{"ModeFails", kFailSetMode, u"Error while saving the settings"},
        SaveFaultCase{"RenameFails", kFailReplace, u"Error while saving the settings"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, AnUnreadableOrTooLargeFileIsNotWritten) {
    struct Case {
        const char* what;
        std::string file;
        std::uint32_t failingWhileOpening;
        const char16_t* status;
    };
    std::string large = kTwo;
    // Comment lines fill the file up to at least 70000 bytes, so it still holds the same two
    // dictionaries and differs in size alone.
    while (large.size() < 70000) {
        large += "# a comment that makes the settings file too large to edit here\r\n";
    }
    const Case cases[] = {
        {"unreadable", kTwo, kFailRead, u"Error while saving the settings"},
        {"too large", large, 0, u"The settings file is too large to be edited here"},
    };
    // The window is created once; each round then reads its own file with Restart.
    Start("");
    for (const Case& c : cases) {
        Restart(c.file);
        std::vector<Step> steps = {[](HWND dialog) {
            // The fault is gone before OK is tapped, so the save itself would find working file
            // calls. The refusal comes from the reading that failed when the dialog opened.
            FailingFileServices = 0;
            Tap(dialog, IDOK);
        }};
        // Set after Restart, so the start-up still reads the file and the fault meets the dialog
        // alone.
        FailingFileServices = c.failingWhileOpening;
        EXPECT_EQ(RunSettings(steps), steps.size()) << c.what;
        EXPECT_EQ(SettingsBytes(), c.file) << c.what;
        EXPECT_EQ(Status(), c.status + (u": " + WidePath(SettingsFile()))) << c.what;
    }
}

// Pixels of the readme hint drawn in its dark blue.
int DarkBluePixels(HWND dialog) {
    // Counts on the screen itself, so it has to be called while the dialog is open. Only pixels of
    // exactly this colour count; blended edges of letters do not.
    Rect r;
    GetWindowRect(GetDlgItem(dialog, kReadMeHintId), &r);
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            count += ReadScreenPixel(x, y) == RGB(0, 0, 0xC0) ? 1 : 0;
        }
    }
    return count;
}

// The hint is dark blue only when the ReadMe of the interface language is
// there to be opened.
TEST_F(SettingsDialogTest, HintIsDarkBlueOnlyWhenItsReadMeExists) {
    struct Case {
        const char* what;
        const char* present;  // the ReadMe file written, or null
        bool german;
        bool blue;
    };
    const Case cases[] = {
        {"English with ReadMe.txt", "ReadMe.txt", false, true},
        {"English with only LiesMich.txt", "LiesMich.txt", false, false},
        {"German with LiesMich.txt", "LiesMich.txt", true, true},
        {"German with only ReadMe.txt", "ReadMe.txt", true, false},
        {"no ReadMe at all", nullptr, false, false},
    };
    Start("");
    for (const Case& c : cases) {
        // An earlier row may have left its file, so both go first. Removing a file that is not
        // there is no error for fs::remove.
        fs::remove(*folder_ / "ReadMe.txt");
        fs::remove(*folder_ / "LiesMich.txt");
        if (c.present != nullptr) {
            WriteFileBytes(*folder_ / c.present, "help");
        }
        // The language decides which of the two names is looked for, so it is set before the
        // dialog opens.
        ProfileFlags = c.german ? kGermanUi : 0;
        // Still -1 in the failure text means that the step did not run, while 0 means that no blue
        // pixel was found.
        int blue = -1;
        EXPECT_EQ(RunSettings({[&](HWND dialog) {
                      blue = DarkBluePixels(dialog);
                      InjectKeyPress(VK_ESCAPE);
                  }}),
                  1u);
        EXPECT_EQ(blue > 0, c.blue) << c.what << ": " << blue;
    }
}

TEST_F(SettingsDialogTest, TappingTheHintOpensTheReadMe) {
    ScopedEnvironment opener;
    const fs::path record = *folder_ / "opened.txt";
    // Tells the script that stands in for the opener where to write the arguments it is called
    // with.
    opener.Set("WF_OPENER_RECORD", record.string());
    SetShellOpenProgramForTests(WF_SOURCE_DIR "/tests/platform/data/record_args.sh");
    WriteFileBytes(*folder_ / "LiesMich.txt", "Hilfe");
    Start("");
    ProfileFlags = kGermanUi;
    bool stillOpen = false;
    // The second step gets the dialog after the tap has been handled, and finds it still open: the
    // hint opens the ReadMe without closing the settings.
    EXPECT_EQ(RunSettings({[](HWND dialog) { Tap(dialog, kReadMeHintId); },
                           [&](HWND dialog) {
                               stillOpen = IsSettingsDialog(dialog);
                               InjectKeyPress(VK_ESCAPE);
                           }}),
              2u);
    SetShellOpenProgramForTests(nullptr);
    EXPECT_TRUE(stillOpen);
    // The opener runs as a process of its own, so its record may appear late. The loop waits up to
    // 300 times 10 ms, about 3 seconds, and ends as soon as the file is there.
    for (int i = 0; i < 300 && !fs::exists(record); ++i) {
        usleep(10000);
    }
    // The record can exist a moment before its line has been written; a further 20 ms gives the
    // script time to finish.
    usleep(20000);
    EXPECT_EQ(ReadFileBytes(record), (*folder_ / "LiesMich.txt").string() + "\n");
}

}  // namespace
}  // namespace wf::test

namespace wf::test {
namespace {

// Another program changes the settings file while the dialog is open: OK
// applies the user's changes to the file as it is then, keeping the other
// program's change, and refuses (writing nothing) only when the entry the
// user changed is gone.
struct ConcurrentCase {
    const char* what;
    std::string otherProgramsFile;  // what the other program leaves while the dialog is open
    bool deleteSecond;              // the user deletes the second entry before OK
    std::string expected;           // the file after OK
    const char16_t* status;         // after the settings file's path, or null for no error
};

class SettingsDialogSharingTest : public SettingsDialogTest,
                                  public ::testing::WithParamInterface<ConcurrentCase> {};

const char kAdded[] = "[Added]\r\nDataBase=/d/added.txt\r\nSwitchLanguage=0\r\n";
// The first block as a save writes it once the title has been changed: StartMessage is new, and
// FontSize and SwitchLanguage are written out although kTwo leaves them to their defaults.
const char kFirstTitled[] =
    "[First]\r\nDataBase=first.txt\r\nStartMessage=New title\r\nMaxHits=11\r\nFontSize=12\r\n"
    "SwitchLanguage=0\r\n";
// The second block in the very words of kTwo, since an entry the user did not touch keeps its
// text.
const char kSecondAsWritten[] =
    "[Second]\r\nDataBase=second.tdb\r\nSwitchLanguage=512\r\nFontSize=15\r\n"
    "SearchDirection=1\r\nWordEnd=1\r\nOutputFormat=2\r\n";

TEST_P(SettingsDialogSharingTest, OkKeepsTheOtherProgramsChange) {
    const ConcurrentCase& c = GetParam();
    Start(kTwo);
    std::vector<Step> steps = {
        [](HWND dialog) {
            ShowTab(dialog, 1);
            TypeInto(dialog, kSettingsTitleFieldId, u"New title");
        },
        [this, &c](HWND dialog) {
            // Written after the dialog has read the file and taken the new title, but before OK,
            // so OK finds a file other than the one it started from.
            WriteFileBytes(SettingsFile(), c.otherProgramsFile);
            ShowTab(dialog, 0);
            if (c.deleteSecond) {
                // The first tap selects the second entry; Delete and OK follow in steps of their
                // own, because each needs the tap before it to have been handled.
                InjectTap(ListEntryPoint(dialog, 1));
            } else {
                Tap(dialog, IDOK);
            }
        },
    };
    if (c.deleteSecond) {
        steps.push_back([](HWND dialog) { Tap(dialog, kDeleteButtonId); });
        steps.push_back([](HWND dialog) { Tap(dialog, IDOK); });
    }
    EXPECT_EQ(RunSettings(steps), steps.size());
    EXPECT_EQ(SettingsBytes(), c.expected) << c.what;
    const std::u16string prefix = u"Error while saving the settings: " + WidePath(SettingsFile());
    if (c.status == nullptr) {
        // Without an expected error the status line may show any other text, so just the word is
        // looked for.
        EXPECT_EQ(Status().find(u"Error"), std::u16string::npos) << c.what << ToUtf8(Status());
    } else {
        EXPECT_EQ(Status(), prefix + u": " + c.status) << c.what;
    }
}

// substr(9) drops the 9 bytes of kTwo's header line, which the text before it already supplies. In
// the first row the other program's entry is on top, yet the result starts with [First], because
// the confirmed entry goes to the front. In the last row nothing is written, so the result equals
// what the other program left. The tests are named by index, since the descriptions contain spaces
// and apostrophes, which a test name cannot have.
INSTANTIATE_TEST_SUITE_P(
    Changes, SettingsDialogSharingTest,
    ::testing::Values(
        // wordferret-search --add-dictionary puts its entry at the top.
        ConcurrentCase{
            "an entry added meanwhile stays",
            std::string("#!UTF-8\r\n\r\n\r\n") + kAdded + "\r\n" + std::string(kTwo).substr(9),
            false,
            std::string("#!UTF-8\r\n\r\n") + kFirstTitled + "\r\n" + kAdded + "\r\n" +
                kSecondAsWritten + "\r\n",
            nullptr},
        ConcurrentCase{"the user's delete and the other's add both hold",
                       std::string(kTwo) + "\r\n" + kAdded, true,
                       std::string("#!UTF-8\r\n\r\n") + kFirstTitled + "\r\n" + kAdded + "\r\n",
                       nullptr},
        ConcurrentCase{"the edited entry was removed meanwhile",
                       std::string("#!UTF-8\r\n") + kSecondAsWritten, false,
                       std::string("#!UTF-8\r\n") + kSecondAsWritten,
                       u"another program removed the dictionary entry that was changed"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace wf::test
