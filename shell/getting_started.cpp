#include "shell/getting_started.h"

#include <string_view>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "settings/program_paths.h"
#include "shell/main_window.h"
#include "shell/window_layout.h"
#include "texts/help_texts.h"
#include "texts/interface_texts.h"
#include "view/list_scroll_bar.h"
#include "view/result_layout.h"
#include "view/result_painting.h"
#include "view/status_line.h"
#include "view/view_state.h"

namespace wf {

namespace {

// Appends to ResultBuffer; units that would not fit before the terminator
// are dropped (the whole help is far smaller than the buffer).
class HelpWriter {
  public:
    void Unit(char16_t unit) {
        if (end_ + 1 < ResultBuffer.size()) {
            ResultBuffer[end_++] = unit;
        }
    }
    // Each byte becomes the unit of the same value.
    void Bytes(const char* text) {
        for (std::size_t i = 0; text[i] != 0; ++i) {
            Unit(static_cast<unsigned char>(text[i]));
        }
    }
    // A path as plain text: control units, which would read as marks or
    // line ends, become "?"; each "/" inside it may end a row.
    void Path(const char16_t* path) {
        for (std::size_t i = 0; path[i] != 0; ++i) {
            Unit(path[i] < u' ' ? u'?' : path[i]);
            if (path[i] == u'/' && path[i + 1] != 0) {
                Unit(kBreakOpportunity);
            }
        }
    }
    // An empty line, then the flag of the paragraph's own line.
    void StartParagraph() {
        Unit(kLineEnd);
        Unit(kLineFlagBase);
        Unit(u' ');
        Unit(kLineEnd);
        Unit(kLineFlagBase);
    }
    void Finish() {
        Unit(kLineEnd);
        ResultBuffer[end_] = 0;
    }

  private:
    std::size_t end_ = 0;
};

void WriteDownloadNote(HelpWriter& out, std::uint32_t language) {
    const DownloadNoteTexts& note = SelectDownloadNote(language);
    // The settings name a dictionary of their own that is gone: how to get
    // the default word list would only mislead.
    PathBuffer defaultDictionary{};
    GetProgramPath(defaultDictionary, kDefaultDictionaryOnly);
    if (DictionaryPath[0] != 0 && std::u16string_view(DictionaryPath.data()) !=
                                      std::u16string_view(defaultDictionary.data())) {
        out.Bytes(note.beforeMissingFile);
        out.Path(DictionaryPath.data());
        out.Bytes(note.afterMissingFile);
        out.Bytes(note.readMe);
        return;
    }
    out.Bytes(note.beforeAddress);
    out.Bytes(kWordListAddress);
    out.Bytes(note.beforeFolder);
    // The note names the folder; it must be there for the user to use it.
    CreateUserFolders();
    PathBuffer folder{};
    GetProgramFolder(ProgramFolderKind::Data, folder.data(), folder.size());
    out.Path(folder.data());
    out.Bytes(note.afterFolder);
    if (const char16_t* offered = OfferedSystemWordList()) {
        out.Bytes(note.beforeOfferedList);
        out.Path(offered);
        out.Bytes(note.afterOfferedList);
    }
    out.Bytes(note.readMe);
}

void ShowHelpTitle(HWND window) {
    const char16_t* prefix = SelectText(TextId::HelpForPrefix);
    std::size_t n = 0;
    for (; prefix[n] != 0; ++n) {
        WideScratch[n] = prefix[n];
    }
    for (std::size_t i = 0; kProgramName[i] != 0; ++i, ++n) {
        WideScratch[n] = static_cast<unsigned char>(kProgramName[i]);
    }
    WideScratch[n] = 0;
    ShowStatusText(window, WideScratch.data());
}

}  // namespace

void ShowGettingStarted(HWND window) {
    ClearResultList(window, kFillGettingStarted);
    ShowHelpTitle(window);

    const std::uint32_t language = ProfileFlags;
    HelpWriter out;
    out.Unit(kLineFlagBase);
    out.Unit(kMarkToggle);
    out.Bytes(kProgramName);
    out.Unit(kMarkToggle);
    out.StartParagraph();
    out.Bytes(SelectHelpText(HelpParagraph::Introduction, language));
    if ((AppFlags & kNoDictionary) != 0) {
        out.StartParagraph();
        WriteDownloadNote(out, language);
    }
    out.StartParagraph();
    out.Bytes(SelectHelpText(HelpParagraph::SearchHelp, language, DesktopLayout));
    out.StartParagraph();
    out.Bytes(SelectHelpText(HelpParagraph::ResultListHelp, language, DesktopLayout));
    out.Finish();

    RowCount = LayOutResultText(window, TopRowPos);
    const std::int32_t maximum = PaintResultList(window, 0);
    SetListScrollRange(maximum, true);
}

void GettingStartedCommand(HWND window, int /*id*/) {
    ShowGettingStarted(window);
}

}  // namespace wf
