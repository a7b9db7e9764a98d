#pragma once

#include <string_view>

namespace engine {

// The debug log: one line per call, without its line feed.
class Log {
public:
    virtual ~Log() = default;
    virtual void write(std::string_view line) = 0;
};

}  // namespace engine
