#include "engine/services/preference_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void throwErrno(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

std::string timestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
    return text.data();
}

// The file itself, then its companions.
std::vector<fs::path> databaseSet(const fs::path& file)
{
    std::vector<fs::path> set{file};
    for (std::string_view suffix : databaseCompanionSuffixes) set.emplace_back(file.string() + std::string(suffix));
    return set;
}

bool anyExists(const std::vector<fs::path>& paths)
{
    return std::any_of(paths.begin(), paths.end(), [](const fs::path& p) { return fs::exists(fs::symlink_status(p)); });
}

fs::path freeAsideName(const fs::path& file)
{
    const std::string base = file.string() + ".damaged-" + timestamp();
    fs::path candidate(base);
    for (int n = 2; anyExists(databaseSet(candidate)); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

}  // namespace

void createPrivateDirectories(const fs::path& directory)
{
    if (directory.empty() || fs::exists(directory)) return;
    createPrivateDirectories(directory.parent_path());
    if (::mkdir(directory.c_str(), 0700) != 0) {
        if (errno == EEXIST) return;
        throwErrno("create directory " + directory.string());
    }
    // The process umask may have cleared some of the owner's bits.
    if (::chmod(directory.c_str(), 0700) != 0) throwErrno("set mode of " + directory.string());
}

void createPrivateFile(const fs::path& file)
{
    createPrivateDirectories(file.parent_path());
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throwErrno("create " + file.string());
    // As for directories: the umask must not leave the owner unable to write.
    const int chmodResult = ::fchmod(fd, 0600);
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    if (chmodResult != 0) throwErrno("set mode of " + file.string());
}

fs::path moveAside(const fs::path& file)
{
    const fs::path aside = freeAsideName(file);
    const std::vector<fs::path> from = databaseSet(file);
    const std::vector<fs::path> to = databaseSet(aside);
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (!fs::exists(fs::symlink_status(from[i]))) continue;
        if (std::rename(from[i].c_str(), to[i].c_str()) == 0) continue;
        const int error = errno;
        for (std::size_t back = 0; back < i; ++back) std::rename(to[back].c_str(), from[back].c_str());
        errno = error;
        throwErrno("rename " + from[i].string() + " to " + to[i].string());
    }
    return aside;
}

}  // namespace engine
