/*
 * Carries out the scratchpad commands on top of the file functions and reports certain failures on
 * the status line. Clearing and deleting each look the path up afresh and go on only when the file
 * exists and the user agrees. Showing replaces the result list's text with the file's lines and
 * marks the list through ResultFillPos, which clearing later reads to decide whether to load the
 * file again.
 */
#include "shell/scratchpad_commands.h"

#include <array>

#include "core/result_buffer.h"
#include "output/scratchpad_append.h"
#include "output/scratchpad_file.h"
#include "output/scratchpad_path.h"
#include "platform/dialogs/message_box.h"
#include "platform/files/byte_stream.h"
#include "platform/files/file_system.h"
#include "platform/shell/wait_cursor.h"
#include "platform/windows/messages.h"
#include "texts/interface_texts.h"
#include "view/list_scroll_bar.h"
#include "view/result_layout.h"
#include "view/result_painting.h"
#include "view/status_line.h"
#include "view/view_state.h"

namespace wf {

namespace {

using ScratchpadPathBuffer = std::array<char16_t, kScratchpadPathUnits>;

bool UserConfirms(HWND window, TextId text, TextId caption) {
    return MessageBox(window, SelectText(text), SelectText(caption),
                      MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

}  // namespace

void EmptyScratchpad(HWND window) {
    if (!window) {
        CreateEmptyScratchpad();
        return;
    }
    ScratchpadPathBuffer path{};
    // The existence test comes first, so no question is asked when there is no file to clear.
    if (ScratchpadPath(path.data()) == kScratchpadExists &&
        UserConfirms(window, TextId::ConfirmClearScratchpad, TextId::ClearScratchpad)) {
        TruncateScratchpad(path.data());
        // A list that shows the scratchpad would show lines that are gone.
        if (ResultFillPos == kFillScratchpad) {
            ShowScratchpad(window);
        }
    }
}

void CreateScratchpad(HWND window) {
    // Only Failed is reported; any other result passes without a message.
    if (CreateEmptyScratchpad() == ScratchpadCreation::Failed) {
        ShowStatusText(window, SelectText(TextId::ScratchpadCreateError));
    }
}

void DeleteScratchpad(HWND window) {
    ScratchpadPathBuffer path{};
    if (ScratchpadPath(path.data()) == kScratchpadExists &&
        UserConfirms(window, TextId::ConfirmDeleteScratchpad, TextId::DeleteScratchpad)) {
        DeleteFile(path.data());  // a failure is not reported
    }
}

void ShowScratchpad(HWND window) {
    ByteStream file;
    RegularFileState state = RegularFileState::Opened;
    // Opened before anything is cleared, so a failure leaves the list and the selection as they
    // were. Only a path that is not a regular file gets a message.
    if (!OpenScratchpadForReading(file, &state)) {
        if (state == RegularFileState::NotRegular) {
            ShowStatusText(window, SelectText(TextId::NotRegularFile));
        }
        return;
    }
    const HCURSOR previous = SetCursor(LoadCursor(IDC_WAIT));
    // The old selection refers to text that is about to be replaced.
    SelectionLength = -1;
    ClearResultList(window, 0);
    ShowStatusText(window, SelectText(TextId::Scratchpad));
    ReadScratchpadLines(file);
    file.Close();
    RowCount = LayOutResultText(window, TopRowPos);
    SetListScrollRange(PaintResultList(window, 0), true);
    // Being negative, this value also keeps the append entry out of the selection's pop-up menu,
    // which asks for ResultFillPos >= 0.
    ResultFillPos = kFillScratchpad;
    // The early return lies before the cursor change, so this one restore is enough.
    SetCursor(previous);
}

int AppendSelectionToScratchpad(HWND window, std::int32_t offset) {
    const AppendOutcome outcome = AppendToScratchpad(SelectionStart, SelectionLength, offset);
    // A failed write takes precedence over the other report, and the message depends on whether
    // the append was undone. The result is returned unchanged in either case.
    if (outcome.writeFailed) {
        ShowStatusText(window, SelectText(outcome.undone ? TextId::ScratchpadAppendUndone
                                                         : TextId::FileWriteError));
    } else if (outcome.notRegular) {
        ShowStatusText(window, SelectText(TextId::NotRegularFile));
    }
    return outcome.result;
}

}  // namespace wf
