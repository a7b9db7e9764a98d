#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// An exclusive advisory lock on a file, held from acquisition until the object goes (or the
// process ends, however it ends).
class InstanceLock {
public:
    // Takes the lock on file, creating it (0600) if missing. Returns nothing when another holder
    // has it; throws std::system_error when the file cannot be opened or locked. A holder may
    // remove the file before it lets go (when it created it for nothing).
    static std::optional<InstanceLock> tryAcquire(const std::filesystem::path& file);

    ~InstanceLock();
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int fd) : fd_(fd) {}

    int fd_ = -1;
};

}  // namespace engine
