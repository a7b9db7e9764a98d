#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace engine {

// What SQLite keeps beside a database file: its write-ahead log, the log's shared-memory index
// and a rollback journal. The database is only whole together with them.
inline constexpr std::array<std::string_view, 3> databaseCompanionSuffixes = {"-wal", "-shm", "-journal"};

// Creates missing directories down to directory as 0700. Throws std::system_error.
void createPrivateDirectories(const std::filesystem::path& directory);

// Creates an empty file readable and writable by its owner alone (0600),
// creating missing directories above it as 0700. Throws std::system_error.
void createPrivateFile(const std::filesystem::path& file);

// Renames a database file and those of its companions that exist to one new name beside it
// carrying the current UTC time (the companions keep their suffixes, so the set opens together),
// and returns the new name. Never replaces an existing file. When a rename fails, those already
// done are undone and std::system_error is thrown.
std::filesystem::path moveAside(const std::filesystem::path& file);

}  // namespace engine
