#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// Why a preference store could not be opened, for the user to be told in their own words.
// Thrown before any file is created or changed.
class StoreOpenError : public std::runtime_error {
public:
    enum class Cause {
        noPermission,   // the file or a directory on its path may not be read or written
        readOnlyPlace,  // the file system or directory does not take new files
        diskFull,       // no room for the file or its log
        pathTooLong,    // longer than the system or SQLite takes
        noDescriptors,  // the process may open no more files
        other,
    };

    StoreOpenError(Cause cause, std::filesystem::path file, const std::string& what)
        : std::runtime_error(what), cause_(cause), file_(std::move(file))
    {
    }

    Cause cause() const { return cause_; }
    const std::filesystem::path& file() const { return file_; }

private:
    Cause cause_;
    std::filesystem::path file_;
};

}  // namespace engine
