// The real main window in a desktop window, its list filled by a scan of
// the sample dictionary, for the desktop end-to-end test. It closes itself
// after the given time, as a person would with the close button.
//   wf_desktop_list SETTINGS.ini EXPRESSION MILLISECONDS
#include <cstdlib>
#include <string>

#include "core/pattern.h"
#include "core/search_options.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/text/utf_conversion.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "shell/main_window.h"
#include "shell/scan_dictionary.h"
#include "shell/startup.h"
#include "view/result_painting.h"

namespace {

wf::LRESULT CloserProc(wf::HWND window, wf::UINT message, wf::WPARAM wParam, wf::LPARAM lParam) {
    if (message == wf::WM_TIMER) {
        wf::PostMessage(wf::MainWindow, wf::WM_CLOSE, 0, 0);
        return 0;
    }
    return wf::DefWindowProc(window, message, wParam, lParam);
}

std::u16string Wide(const char* text) {
    const std::string bytes(text);
    std::u16string wide(bytes.size(), u'\0');
    wide.resize(wf::Utf8ToUtf16(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                                wide.data(), wide.size()));
    return wide;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        return 2;
    }
    const std::u16string commandLine = u"\"" + Wide(argv[1]) + u"\"";
    if (wf::StartWordferret(1, commandLine.c_str(), wf::SW_SHOWNORMAL) != wf::kStartRunLoop) {
        return 1;
    }
    // What the search dialog would do on confirmation.
    const std::u16string expression = Wide(argv[2]);
    expression.copy(wf::SearchHistory[0].data(), wf::kHistoryEntryUnits - 1);
    wf::PreparePattern(false);
    wf::ClearResultList(wf::MainWindow, 0);
    wf::ScanDictionary(wf::MainWindow);

    wf::WindowClass closer;
    closer.procedure = CloserProc;
    closer.className = u"DesktopListCloser";
    wf::RegisterClass(closer);
    const wf::HWND timerWindow =
        wf::CreateWindow(closer.className, u"", 0, 0, 0, 1, 1, wf::HWND{}, 0);
    wf::SetTimer(timerWindow, 1, static_cast<wf::UINT>(std::atoi(argv[3])));
    return wf::RunMessageLoop();
}
