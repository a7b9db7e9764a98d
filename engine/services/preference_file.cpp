/*
 * Sets a database file and its companions aside as one unit, and creates private files and folders
 * that can be taken back. Both ways of setting aside fill a staging folder first and then rename
 * it to its final name, so a folder without a staging suffix is complete. The suffix left on a
 * folder after a crash tells finishMovesAside whether to complete it or delete it. Nothing here
 * locks the files, so the caller must see that no connection has them open.
 */
#include "engine/services/preference_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Suffixes of a folder being filled: a move is finished by the next start, a copy dropped.
constexpr std::string_view movingSuffix = ".moving";
constexpr std::string_view copyingSuffix = ".copying";

[[noreturn]] void throwErrno(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

fs::path withSuffix(const fs::path& path, std::string_view suffix) { return path.string() + std::string(suffix); }

// Looks at the link itself, so a symbolic link whose target is gone still counts as present and
// its name is not reused.
bool present(const fs::path& path) { return fs::exists(fs::symlink_status(path)); }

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
    for (std::string_view suffix : databaseCompanionSuffixes) set.push_back(withSuffix(file, suffix));
    return set;
}

bool taken(const fs::path& aside)
{
    // A name still in use by a staging folder is taken too; otherwise the final rename of that
    // folder could find its place occupied.
    return present(aside) || present(withSuffix(aside, movingSuffix)) || present(withSuffix(aside, copyingSuffix));
}

fs::path freeAsideName(const fs::path& file)
{
    const std::string base = file.string() + ".damaged-" + timestamp();
    fs::path candidate(base);
    // Two calls within one second share a timestamp: the first gets the plain name, the next "-2",
    // then "-3".
    for (int n = 2; taken(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

void renameNoReplace(const fs::path& from, const fs::path& to)
{
    // A plain rename would silently replace an existing target; with this flag the call fails
    // instead.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    // A file system that cannot promise it.
    if (errno == EINVAL && !present(to) && std::rename(from.c_str(), to.c_str()) == 0) return;
    throwErrno("rename " + from.string() + " to " + to.string());
}

void createPrivateDirectory(const fs::path& directory)
{
    // An existing directory makes mkdir fail, so a staging folder always starts out new and empty.
    if (::mkdir(directory.c_str(), 0700) != 0) throwErrno("create directory " + directory.string());
    // The process umask may have cleared some of the owner's bits.
    if (::chmod(directory.c_str(), 0700) != 0) throwErrno("set mode of " + directory.string());
}

// Moves what moveSetInto moved back to its place.
void moveSetBack(const fs::path& file, const fs::path& folder)
{
    for (const fs::path& member : databaseSet(file)) {
        // A member still in its place was never moved and is left alone. For one that is not in
        // the folder either, rename fails, and that result is ignored on purpose.
        if (!present(member)) std::rename((folder / member.filename()).c_str(), member.c_str());
    }
}

// Moves the members of file's set that are in place into folder; when one fails, moves those
// done back.
void moveSetInto(const fs::path& file, const fs::path& folder)
{
    try {
        for (const fs::path& member : databaseSet(file)) {
            // Skipping absent members also makes this repeatable: if a process ended after moving
            // the database but before its "-wal", a second call moves just the "-wal".
            if (present(member)) renameNoReplace(member, folder / member.filename());
        }
    } catch (const std::system_error&) {
        moveSetBack(file, folder);
        throw;
    }
}

fs::path withoutSuffix(const fs::path& path, std::string_view suffix)
{
    // The path must end in suffix, as only the length is cut: "a.moving" becomes "a".
    const std::string name = path.string();
    return name.substr(0, name.size() - suffix.size());
}

}  // namespace

fs::path resolvedPath(const fs::path& path) { return fs::weakly_canonical(fs::absolute(path)); }

NewPaths::~NewPaths()
{
    // Newest first, so files go before the directory that holds them. rmdir removes only empty
    // directories, so one that has gained other content stays.
    for (auto path = paths_.rbegin(); path != paths_.rend(); ++path) {
        if (fs::is_directory(fs::symlink_status(*path))) {
            ::rmdir(path->c_str());
        } else {
            ::unlink(path->c_str());
        }
    }
}

void NewPaths::addMissing(const std::vector<fs::path>& paths)
{
    for (const fs::path& path : paths) {
        if (!present(path)) add(path);
    }
}

void createPrivateDirectories(const fs::path& directory, NewPaths& created)
{
    // The recursion ends at the nearest existing ancestor, or at the empty parent of a relative
    // path. Parents are created and recorded before their children, the order ~NewPaths relies on.
    if (directory.empty() || fs::exists(directory)) return;
    createPrivateDirectories(directory.parent_path(), created);
    createPrivateDirectory(directory);
    created.add(directory);
}

void createPrivateFile(const fs::path& file)
{
    // O_EXCL makes this fail when the name exists, even as a symbolic link, so no existing file is
    // opened or changed.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throwErrno("create " + file.string());
    // As for directories: the umask must not leave the owner unable to write.
    const int chmodResult = ::fchmod(fd, 0600);
    // close may overwrite errno, which throwErrno reads below.
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    if (chmodResult != 0) throwErrno("set mode of " + file.string());
}

fs::path moveAside(const fs::path& file)
{
    const fs::path aside = freeAsideName(file);
    const fs::path staging = withSuffix(aside, movingSuffix);
    createPrivateDirectory(staging);
    try {
        moveSetInto(file, staging);
    } catch (const std::system_error&) {
        ::rmdir(staging.c_str());
        throw;
    }
    try {
        // The set is complete in staging by now; this single step makes it visible under its final
        // name.
        renameNoReplace(staging, aside);
    } catch (const std::system_error&) {
        moveSetBack(file, staging);
        ::rmdir(staging.c_str());
        throw;
    }
    return aside / file.filename();
}

fs::path copyAside(const fs::path& file)
{
    const fs::path aside = freeAsideName(file);
    const fs::path staging = withSuffix(aside, copyingSuffix);
    createPrivateDirectory(staging);
    try {
        for (const fs::path& member : databaseSet(file)) {
            if (present(member)) fs::copy_file(member, staging / member.filename());
        }
        // The originals are never touched, so on failure the partial copy can simply be deleted.
        renameNoReplace(staging, aside);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        throw;
    }
    return aside / file.filename();
}

std::optional<fs::path> finishMovesAside(const fs::path& file)
{
    const std::string prefix = file.filename().string() + ".damaged-";
    std::optional<fs::path> finished;
    // file needs a directory part that exists, as directory_iterator throws on an empty or missing
    // path; resolvedPath supplies an absolute one.
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !entry.is_directory()) continue;
        if (name.ends_with(movingSuffix)) {
            // Picks up only the members still beside the file; those moved before the interruption
            // are already in the folder.
            moveSetInto(file, entry.path());
            const fs::path aside = withoutSuffix(entry.path(), movingSuffix);
            renameNoReplace(entry.path(), aside);
            finished = aside / file.filename();
        } else if (name.ends_with(copyingSuffix)) {
            // Dropping a partial copy loses nothing, since copyAside leaves the originals in
            // place.
            fs::remove_all(entry.path());
        }
    }
    return finished;
}

}  // namespace engine
