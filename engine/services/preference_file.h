#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// What SQLite keeps beside a database file: its write-ahead log, the log's shared-memory index
// and a rollback journal. The database is only whole together with them.
inline constexpr std::array<std::string_view, 3> databaseCompanionSuffixes = {"-wal", "-shm", "-journal"};

// The file SQLite opens for path: every symbolic link on the way followed, also in a file name
// that does not exist yet.
std::filesystem::path resolvedPath(const std::filesystem::path& path);

// Files and directories created while a store opens, removed again, newest first, when the
// object goes unless keep() was called.
class NewPaths {
public:
    NewPaths() = default;
    ~NewPaths();
    NewPaths(const NewPaths&) = delete;
    NewPaths& operator=(const NewPaths&) = delete;

    void add(std::filesystem::path path) { paths_.push_back(std::move(path)); }
    // Adds each of the paths that does not exist yet: to be called before they may be created.
    void addMissing(const std::vector<std::filesystem::path>& paths);
    void keep() { paths_.clear(); }

private:
    std::vector<std::filesystem::path> paths_;
};

// Creates missing directories down to directory as 0700, adding each to created. Throws
// std::system_error.
void createPrivateDirectories(const std::filesystem::path& directory, NewPaths& created);

// Creates an empty file readable and writable by its owner alone (0600). Throws std::system_error.
void createPrivateFile(const std::filesystem::path& file);

// A damaged database file and its companions lie together in a folder beside it named for the
// file and the UTC time, "<file>.damaged-<time>" (with "-2", "-3"... when that is taken), under
// their own names. Both functions return the file's path in the folder, which appears whole in
// one rename, and never replace an existing file; they throw std::system_error.

// Moves the file and those of its companions that exist into such a folder, which is filled
// under its name with ".moving" added. When a rename fails, those done are undone. A move cut
// short by the end of the process is finished by finishMovesAside under the name it began with.
std::filesystem::path moveAside(const std::filesystem::path& file);

// Copies the file and those of its companions that exist, byte for byte, into such a folder,
// which is filled under its name with ".copying" added.
std::filesystem::path copyAside(const std::filesystem::path& file);

// Finishes the moves of file's set that an ended process left half done and returns the file's
// path in the last folder finished, if any; removes copies it left unfinished. To be called
// before anything opens the file.
std::optional<std::filesystem::path> finishMovesAside(const std::filesystem::path& file);

}  // namespace engine
