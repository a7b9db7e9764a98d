#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The sound-effect mixer's exposed parameters, in decibels. "MyVolume" exists
// from the start at 0 (on; -50 is off). One mixer lasts for the whole run.
class Mixer {
public:
    Mixer();

    // Returns false, changing nothing, for a name the mixer does not expose.
    bool setFloat(std::string_view name, float decibels);
    bool getFloat(std::string_view name, float& decibels) const;

private:
    std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace engine
