/*
 * Searches line by line, so text that spans two written lines is not found.
 */
#include "engine/services/recording_log.h"

#include <algorithm>

namespace engine {

bool RecordingLog::contains(std::string_view text) const
{
    return std::any_of(lines_.begin(), lines_.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace engine
