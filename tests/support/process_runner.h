// Runs a program as a subprocess and collects what it printed.
#pragma once

#include <string>
#include <vector>

namespace wf::test {

struct ProcessResult {
    int exitStatus = -1;  // -1 when the program did not end normally
    std::string out;
    std::string err;
};

// Runs `program` with `arguments` (no shell involved); stdin is empty.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments);
// The same, started in the folder `workingFolder`.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& workingFolder);

}  // namespace wf::test
