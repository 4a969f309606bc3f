/*
 * Prepares and runs a desktop script and reads back the files it leaves. WriteSampleSettings comes
 * before the run, RunDesktopScript passes the script to a wrapper, and the readers then parse what
 * lies beside the output prefix. A file that does not exist gives an empty or zero result instead
 * of an error.
 */
#include "tests/support/desktop_session.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/desktop_screenshot.h"

namespace wf::test {

namespace fs = std::filesystem;

std::string FirstMissingDesktopProgram(std::initializer_list<const char*> more) {
    // The tools in this list are checked first; `more` is looked at only when none of them is
    // missing.
    if (std::string missing = FirstMissingProgram({"Xvfb", "xdotool", "import", "awk"});
        !missing.empty()) {
        return missing;
    }
    return FirstMissingProgram(more);
}

int RunDesktopScript(const std::string& script, const std::vector<std::string>& args) {
    // The wrapper gets the script as its first argument and the script's own arguments after it.
    std::vector<std::string> command{"sh", WF_SOURCE_DIR "/tests/support/run_on_own_display.sh",
                                     script};
    command.insert(command.end(), args.begin(), args.end());
    return RunInForeground(std::move(command));
}

fs::path WriteSampleSettings(const fs::path& folder, const std::string& moreKeys) {
    const fs::path settings = folder / "wordferret.ini";
    // `moreKeys` goes last so that its lines still belong to the profile section opened here.
    WriteFileBytes(settings, "#!UTF-8\n[German - English]\nDataBase=" WF_SOURCE_DIR
                             "/resources/sample/de-en.txt\n"
                             "StartMessage=German - English sample dictionary\n" +
                                 moreKeys);
    return settings;
}

fs::path Beside(const fs::path& out, const std::string& name) {
    // The name is appended as text, so a dot already in the prefix survives: "run.1" and "png"
    // give "run.1.png".
    return fs::path(out.string() + "." + name);
}

std::string FailedStep(const fs::path& out) {
    const fs::path failed = Beside(out, "failed");
    if (!fs::exists(failed)) {
        return {};
    }
    return "step that did not show its effect: " + ReadFileBytes(failed) +
           "(the screen then: " + Beside(out, "failed.png").string() + ")";
}

std::map<std::string, std::string> ReadRecord(const fs::path& path) {
    std::map<std::string, std::string> record;
    std::ifstream in(path);
    // Extraction splits at any whitespace, so a value must be a single word. A final key without a
    // value is dropped, and a repeated key keeps its last value.
    for (std::string key, value; in >> key >> value;) {
        record[key] = value;
    }
    return record;
}

WindowArea ReadWindowArea(const fs::path& geometry) {
    std::map<std::string, int> values;
    std::istringstream lines(ReadFileBytes(geometry));
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos) {
            // "WIDTH=640" is stored as 640 under "WIDTH"; text that is not a number becomes 0.
            values[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
        }
    }
    // Indexing the map supplies 0 for a key that was not in the file.
    return {values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
}

}  // namespace wf::test
