// Environment variables set for one test and restored afterwards.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wf::test {

// Each Set records the variable's earlier value, and the destructor puts the values back. Copying
// is disabled because a copy would restore them a second time. The environment belongs to the
// whole process, so other code sees the changes too.
class ScopedEnvironment {
  public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        // Newest first, so that a variable set twice gets its original value back: from 1, setting
        // 2 and then 3 saves 1 and 2, and restoring ends with 1.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

    // Null unsets the variable.
    void Set(const std::string& name, const char* value) {
        const char* old = getenv(name.c_str());
        // The old value is copied before the change, which may invalidate getenv's pointer.
        // nullopt keeps "was unset" apart from "was empty".
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    void Set(const std::string& name, const std::string& value) { Set(name, value.c_str()); }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace wf::test
