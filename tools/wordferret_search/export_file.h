// Writing File > Export's HTML page or CSV file from the current list.
#pragma once

#include <cstdio>
#include <string>

#include "tools/wordferret_search/options.h"

namespace wf::cli {

// Creates `file` (UTF-8 name, relative to the current folder) and writes the
// export of ResultBuffer into it with the window's own writers. False after
// a message on err.
bool WriteExportFile(ExportFormat format, const std::string& file, std::FILE* err);

}  // namespace wf::cli
