/*
 * Runs the program's main window without a display and times searches made in it by injected
 * input. StartBenchWindow has to succeed first; the folder it returns is owned by the caller until
 * StopBenchWindow deletes it. In between, SearchInWindow drives the window through the message
 * queue, and its Times, like those the benchmarks take themselves, are gathered per round and
 * summed up by Print.
 */
#include "bench/window/window_bench_support.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "platform/backends/headless.h"
#include "platform/fonts/font_face.h"
#include "platform/shell/single_instance.h"
#include "platform/text/utf_conversion.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/window.h"
#include "resources/command_ids.h"
#include "shell/main_window.h"
#include "shell/startup.h"

namespace wf::bench {

namespace fs = std::filesystem;

double CpuMs() {
    // Processor time of the whole process, all threads together, so it can exceed the wall time.
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double WallMs() {
    using namespace std::chrono;
    // The steady clock's starting point is arbitrary; only differences between two readings mean
    // anything.
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

std::u16string Wide(const std::string& utf8) {
    // UTF-8 never has fewer bytes than the same text has UTF-16 units, so the byte count is room
    // enough: "Größe" has 7 bytes and needs 5 units.
    std::u16string wide(utf8.size() + 1, u'\0');
    wide.resize(Utf8ToUtf16(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size(),
                            wide.data(), wide.size()));
    return wide;
}

std::string Narrow(const char16_t* wide) {
    // A UTF-16 unit takes at most 3 bytes in UTF-8; a surrogate pair takes 4 for its two units.
    std::string utf8(std::char_traits<char16_t>::length(wide) * 3 + 1, '\0');
    utf8.resize(Utf16ToUtf8(wide, std::char_traits<char16_t>::length(wide),
                            reinterpret_cast<std::uint8_t*>(utf8.data()), utf8.size()));
    return utf8;
}

fs::path StartBenchWindow(const fs::path& dictionary, Size screen) {
    // A folder of its own for the settings and the second-start socket.
    std::string folderName = (fs::temp_directory_path() / "wf-window-bench-XXXXXX").string();
    // Replaces the X's in place, so folderName is the real path only after this call.
    if (mkdtemp(folderName.data()) == nullptr) {
        std::perror("mkdtemp");
        return {};
    }
    const fs::path folder = folderName;
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    const fs::path settings = folder / "bench.ini";
    // The temporary stream closes at the end of the statement, so the settings are on disk before
    // StartWordferret is given their path.
    std::ofstream(settings) << "[Bench]\nDataBase=" << fs::absolute(dictionary).string()
                            << "\nMaxHits=9999\nFontSize=12\nOpenDialog=0\n";

    StartHeadless(screen);
    SetFontSource(FontSourceKind::System);
    const std::u16string commandLine = Wide(settings.string());
    if (StartWordferret(1, commandLine.c_str(), SW_SHOWNORMAL) != kStartRunLoop) {
        std::fprintf(stderr, "the main window did not start\n");
        // The caller gets an empty path and couldn't remove the folder itself.
        fs::remove_all(folder);
        return {};
    }
    // Works off what start-up left in the queue, so that it doesn't count in the first
    // measurement.
    RunUntilIdle();
    return folder;
}

void StopBenchWindow(const fs::path& folder) {
    // Before the folder goes, since the socket lies in it.
    StopListeningForSecondStart();
    fs::remove_all(folder);
}

Times SearchInWindow(const std::u16string& expression, bool typeExpression) {
    // Only queues the command; the dialog opens once RunUntilIdle runs, and the hook acts when the
    // queue has run dry.
    PostMessage(MainWindow, WM_COMMAND, MAKEWPARAM(kSearchCommand, 0), 0);
    Stopwatch watch;
    int waits = 0;
    SetHeadlessIdleHook([&] {
        ++waits;
        if (waits == 1 && typeExpression) {
            InjectText(expression.c_str());
            return true;
        }
        if (waits <= 2) {
            // Restarted right before the key, to leave out opening the dialog and typing.
            watch = Stopwatch{};
            InjectKeyPress(VK_RETURN);
            return true;
        }
        return false;
    });
    RunUntilIdle();
    const Times taken = watch.Read();
    // The hook refers to this function's locals and must not outlive them.
    SetHeadlessIdleHook(nullptr);
    return taken;
}

// Sorts its own copy, so the caller's order stays. Needs at least one value; of an even number it
// takes the upper middle one: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Needs at least one entry. Wall and processor times are ranked apart, so the two medians may come
// from different rounds.
void Print(const char* name, const std::vector<Times>& times) {
    std::vector<double> wall;
    std::vector<double> cpu;
    for (const Times& t : times) {
        wall.push_back(t.wallMs);
        cpu.push_back(t.cpuMs);
    }
    std::printf("%-7s wall ms %7.2f (%.2f-%.2f)   processor ms %7.2f (%.2f-%.2f)\n", name,
                Median(wall), *std::min_element(wall.begin(), wall.end()),
                *std::max_element(wall.begin(), wall.end()), Median(cpu),
                *std::min_element(cpu.begin(), cpu.end()),
                *std::max_element(cpu.begin(), cpu.end()));
}

}  // namespace wf::bench
