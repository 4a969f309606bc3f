// wf_as_you_type_bench: in the desktop layout with "As you type" on, the
// time from the key that completes an expression to the first hit drawn,
// on a real word list.
//
//   wf_as_you_type_bench DICTIONARY [RUNS] [EXPRESSION...]
//
// The main window runs on the headless back end with the system fonts on an
// 800x600 screen, in the desktop layout. Each round puts all but the last
// character of the expression into the search field, then types the last
// one and runs until the window is idle again. With the maximum at 1 the
// scan ends at its first hit, so that time is the keystroke's way through
// the field, the dispatcher and the scan to the first hit laid out and
// drawn ("first hit"); with the maximum at 9999 it is the whole search
// ("all hits"). Printed per expression: the median, min and max of wall and
// processor time, and the final status line.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/window/window_bench_support.h"
#include "core/shared_buffers.h"
#include "platform/backends/headless.h"
#include "platform/controls/edit.h"
#include "platform/dialogs/dialog_items.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/window.h"
#include "resources/dialog_ids.h"
#include "shell/search_bar.h"

namespace {

using namespace wf;
using namespace wf::bench;
namespace fs = std::filesystem;

Times TypeLastCharacter(const std::u16string& expression, const char16_t* maxHits) {
    SetDlgItemText(SearchBarWindow, kMaxHitsFieldId, maxHits);
    SetSearchFieldText(expression.substr(0, expression.size() - 1).c_str());
    SendDlgItemMessage(SearchBarWindow, kSearchFieldId, EM_SETSEL, static_cast<WPARAM>(-1), 0);
    RunUntilIdle();
    const char16_t last[2] = {expression.back(), 0};
    Stopwatch watch;
    InjectText(last);
    RunUntilIdle();
    return watch.Read();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DICTIONARY [RUNS] [EXPRESSION...]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    std::vector<std::string> expressions;
    for (int i = 3; i < argc; ++i) {
        expressions.emplace_back(argv[i]);
    }
    if (expressions.empty()) {
        expressions = {"haus", "zeit", "Gebäude"};
    }
    setenv("WF_LAYOUT", "desktop", 1);
    const fs::path folder = StartBenchWindow(argv[1], {800, 600});
    if (folder.empty() || !SearchBarWindow) {
        std::fprintf(stderr, "no desktop layout\n");
        return 1;
    }
    SetFocus(GetDlgItem(SearchBarWindow, kSearchFieldId));
    for (const std::string& expression : expressions) {
        const std::u16string wide = Wide(expression);
        for (const auto& [name, maxHits] : {std::pair{"first hit", u"1"}, {"all hits", u"9999"}}) {
            std::vector<Times> times;
            for (int i = 0; i < runs; ++i) {
                times.push_back(TypeLastCharacter(wide, maxHits));
            }
            std::printf("\"%s\", %s: %s\n", expression.c_str(), name,
                        Narrow(StatusText.data()).c_str());
            Print(name[0] == 'f' ? "first" : "all", times);
        }
    }
    StopBenchWindow(folder);
    return 0;
}
