/*
 * Turns a failure met while opening a store into a StoreOpenError, and rejects over-long paths by
 * their length alone. refusal() finds the cause from the exception's dynamic type and the system
 * error number it carries, then puts that cause in words ahead of the failure's own text.
 */
#include "engine/services/store_refusal.h"

#include <sqlite3.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "engine/services/sqlite_connection.h"

namespace engine {
namespace {

using Cause = StoreOpenError::Cause;

// The longest suffix SQLite adds to a database's path for a companion file.
constexpr std::size_t longestCompanionSuffix = std::string_view("-journal").size();

Cause causeOfErrno(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return Cause::noPermission;
    case EROFS: return Cause::readOnlyPlace;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Cause::diskFull;
    case ENAMETOOLONG: return Cause::pathTooLong;
    case EMFILE:
    case ENFILE: return Cause::noDescriptors;
    default: return Cause::other;
    }
}

Cause causeOf(const std::exception& failure)
{
    if (const auto* sqlite = dynamic_cast<const SqliteError*>(&failure)) {
        // Checked first, since an error can report a full disk without a system error number; a
        // number of 0 ends as Cause::other.
        if (sqlite->noRoom()) return Cause::diskFull;
        return causeOfErrno(sqlite->systemErrno());
    }
    if (const auto* system = dynamic_cast<const std::system_error*>(&failure)) {
        return causeOfErrno(system->code().value());
    }
    return Cause::other;
}

std::string words(Cause cause)
{
    switch (cause) {
    case Cause::noPermission: return "no permission; ";
    case Cause::readOnlyPlace: return "the place takes no new files; ";
    case Cause::diskFull: return "the disk is full; ";
    case Cause::pathTooLong: return "the path is too long; ";
    case Cause::noDescriptors: return "no file descriptor is free; ";
    // Adds no words: the message goes straight from the file name to the failure's text.
    case Cause::other: break;
    }
    return "";
}

}  // namespace

StoreOpenError refusal(const std::filesystem::path& file, const std::exception& failure)
{
    const Cause cause = causeOf(failure);
    return StoreOpenError(cause, file, "cannot open " + file.string() + ": " + words(cause) + failure.what());
}

void refuseTooLongPath(const std::filesystem::path& file, const std::filesystem::path& resolved)
{
    // The limit has to hold for the companion files too, so the 8 bytes of "-journal" come off:
    // with an mxPathname of 512, a path of 504 bytes passes and one of 505 is refused.
    const auto longest = static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - longestCompanionSuffix;
    const std::size_t length = resolved.string().size();
    if (length <= longest) return;
    const std::string resolvedNote = resolved == file ? "" : " (as " + resolved.string() + ")";
    throw StoreOpenError(Cause::pathTooLong, file,
                         "cannot open " + file.string() + ": the path is too long; it has " + std::to_string(length) +
                             " bytes" + resolvedNote + ", and SQLite takes " + std::to_string(longest) + " at most");
}

}  // namespace engine
