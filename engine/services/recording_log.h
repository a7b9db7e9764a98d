#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/log.h"

namespace engine {

// Keeps every line written, for tests.
class RecordingLog : public Log {
public:
    void write(std::string_view line) override { lines_.emplace_back(line); }

    const std::vector<std::string>& lines() const { return lines_; }
    // True when some line holds text.
    bool contains(std::string_view text) const;

private:
    std::vector<std::string> lines_;
};

}  // namespace engine
