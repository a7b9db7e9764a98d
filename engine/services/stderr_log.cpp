/*
 * Writes each log line to standard error, flushed at once.
 */
#include "engine/services/stderr_log.h"

#include <iostream>

namespace engine {

void StderrLog::write(std::string_view line) { std::cerr << line << '\n' << std::flush; }

}  // namespace engine
