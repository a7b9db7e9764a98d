#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Whether opening file would drop committed transactions of the write-ahead log beside it: SQLite
// replays a log up to the first frame it finds invalid (a damaged header or frame), and frames
// written after that which end in a commit, before a later frame of the same log, were complete
// when they were written. What follows the last frame SQLite replays up to one commit at most
// may be a transaction that an ended process left unfinished or torn, and is not damage; frames
// left from an earlier use of the log file are not counted.
// Returns what was found, or nothing for a sound, empty or missing log. Reads only: SQLite
// replays a copy in a private temporary folder. Throws std::system_error when the copy cannot
// be made, and SqliteError when SQLite cannot read the copy.
std::optional<std::string> logDamage(const std::filesystem::path& file);

}  // namespace engine
