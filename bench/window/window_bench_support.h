// What the benchmarks of the real main window share: clocks, the window
// started headless with the system fonts on a settings file of its own, a
// search made through the search dialog, and printing medians.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/drawing/geometry.h"

namespace wf::bench {

struct Times {
    double wallMs = 0;
    double cpuMs = 0;
};

double CpuMs();
double WallMs();

struct Stopwatch {
    double wall = WallMs();
    double cpu = CpuMs();
    Times Read() const { return {WallMs() - wall, CpuMs() - cpu}; }
};

std::u16string Wide(const std::string& utf8);
std::string Narrow(const char16_t* wide);

// Starts the main window on a headless screen (480x640 unless told) with the system
// fonts, on a settings file in a temporary folder of its own (the
// dictionary, MaxHits 9999, font size 12, no search dialog at start); the
// folder, which StopBenchWindow removes; empty when the window did not
// start.
std::filesystem::path StartBenchWindow(const std::filesystem::path& dictionary,
                                       Size screen = {480, 640});
void StopBenchWindow(const std::filesystem::path& folder);

// Opens the search dialog and, once it waits for input, presses Return in
// it (typing the expression first when asked to); returns the time from
// the key press to the end of the scan.
Times SearchInWindow(const std::u16string& expression, bool typeExpression);

double Median(std::vector<double> values);
// One line: the median, min and max of the wall and processor times.
void Print(const char* name, const std::vector<Times>& times);

}  // namespace wf::bench
