#pragma once

#include <exception>
#include <filesystem>

#include "engine/services/store_open_error.h"

namespace engine {

// The refusal to open file that failure (a std::system_error or SqliteError) calls for: its cause
// read from the error of the system call that failed, its message naming the file, the cause in
// words and the failure.
StoreOpenError refusal(const std::filesystem::path& file, const std::exception& failure);

// Throws StoreOpenError (pathTooLong) when the path SQLite would open, resolved, is longer than
// SQLite takes for a database with its companion files.
void refuseTooLongPath(const std::filesystem::path& file, const std::filesystem::path& resolved);

}  // namespace engine
