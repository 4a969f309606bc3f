/*
 * Asks for a path with the save dialog, has WriteExportToFile write the results there and turns
 * its outcome into a status line message. The command is reduced to one flag, html, which picks
 * the filter, the title and the format alike. Cancelling returns before anything is written, and a
 * successful export shows no message.
 */
#include "shell/export_command.h"

#include <array>

#include "output/export_writing.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/shell/input_panel.h"
#include "platform/shell/wait_cursor.h"
#include "platform/text/utf_conversion.h"
#include "resources/command_ids.h"
#include "texts/interface_texts.h"
#include "view/status_line.h"

namespace wf {

void ExportResultList(HWND window, int command) {
    const bool html = command == kExportHtmlCommand;
    // Zeroed, so the dialog opens without a proposed name.
    std::array<char16_t, kMaxFileDialogPath> path{};

    OPENFILENAME dialog{};
    dialog.hwndOwner = window;
    dialog.lpstrFilter = SelectFilter(html ? FilterId::Html : FilterId::Csv);
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<std::uint32_t>(path.size());
    dialog.lpstrTitle = SelectText(html ? TextId::ExportAsHtml : TextId::ExportAsCsv);
    dialog.flags = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;

    SetInputPanelVisible(true);
    const bool chosen = GetSaveFileName(&dialog);
    SetInputPanelVisible(false);
    if (!chosen) {
        return;
    }
    // "name." asks for a name without an extension; none is ever added.
    const std::size_t length = WideLength(path.data());
    // For "words." the length is 6, so unit 5 is cleared and "words" remains. The length test
    // keeps an empty path from being indexed before its start.
    if (length > 0 && path[length - 1] == u'.') {
        path[length - 1] = 0;
    }

    const HCURSOR previous = SetCursor(LoadCursor(IDC_WAIT));
    const ExportWriteOutcome outcome = WriteExportToFile(path.data(), html);
    SetCursor(previous);
    switch (outcome.result) {
        case ExportWriteResult::Written:
            break;
        case ExportWriteResult::OwnFile:
            ShowStatusText(window, SelectText(TextId::ExportOntoOwnFile));
            break;
        case ExportWriteResult::OpenFailed:
            ShowStatusText(window, SelectText(TextId::ExportOpenError));
            break;
        case ExportWriteResult::WriteFailed:
            ShowStatusText(window, SelectText(TextId::FileWriteError));
            break;
    }
}

}  // namespace wf
