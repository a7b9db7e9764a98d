/*
 * Takes an exclusive flock on a file and keeps it while the descriptor stays open. tryAcquire
 * opens, locks without waiting, then checks that the path still names the locked file, and starts
 * over if not.
 */
#include "engine/services/instance_lock.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Whether fd is still the file at path: a holder that gave up may have removed it after this
// process opened it.
bool stillAt(int fd, const std::filesystem::path& file)
{
    struct stat opened {};
    struct stat named {};
    // Device and inode together identify a file; a removed path makes stat fail, and a recreated
    // one has another inode.
    return ::fstat(fd, &opened) == 0 && ::stat(file.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

}  // namespace

std::optional<InstanceLock> InstanceLock::tryAcquire(const std::filesystem::path& file)
{
    for (;;) {
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) throw std::system_error(errno, std::generic_category(), "open " + file.string());
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (stillAt(fd, file)) return InstanceLock(fd);
            ::close(fd);
            // A lock on a removed file would keep nobody out, as the next process would create a
            // new one.
            continue;
        }
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return std::nullopt;
        throw std::system_error(error, std::generic_category(), "lock " + file.string());
    }
}

InstanceLock::~InstanceLock()
{
    if (fd_ >= 0) ::close(fd_);
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept
{
    // The lock held here until now passes to other and is released when other goes.
    std::swap(fd_, other.fd_);
    return *this;
}

}  // namespace engine
