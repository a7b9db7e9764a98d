/*
 * Opens the store in places where it cannot work and checks that the constructor throws
 * StoreOpenError with the expected cause and leaves the directory as it was. Each Refusal supplies
 * a step that prepares the place, a path to open and the cause. All of it runs in inChild, because
 * mounting and giving up root change the whole process and must not reach later tests. The child
 * answers with one number, which the parent turns into a pass, a failure or a skip.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "engine/services/store_open_error.h"
#include "store_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Cause = StoreOpenError::Cause;

// Every file and folder under directory, with the bytes of each file.
std::map<fs::path, std::string> contents(const fs::path& directory)
{
    // Keyed by path, so comparing two maps with == shows added, removed and changed entries alike.
    // Modes and times are not compared.
    std::map<fs::path, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        found[entry.path()] = entry.is_regular_file() ? readBytes(entry.path()) : "(folder)";
    }
    return found;
}

// A path of nested folders that SQLite cannot open a database by, though the system could.
fs::path tooLongForSqlite(const fs::path& directory)
{
    fs::path path = directory;
    // Ten folders of 49 letters and a slash add 500 characters and the file name 20 more, past
    // SQLite's usual limit of 512 on Unix, while each name stays below the 255 a file system
    // commonly allows.
    for (int i = 0; i < 10; ++i) path /= std::string(49, 'd');
    return path / "preferences.sqlite3";
}

struct Refusal {
    const char* name;
    // Runs in the child before the store opens, returns false when the place cannot be made.
    std::function<bool(const fs::path& directory)> prepare;
    std::function<fs::path(const fs::path& directory)> file;
    Cause cause;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

// Child results besides 10 + the cause.
constexpr int cannotPrepare = 64;
// These share one exit status with 10 + the cause, so they must stay within 0 to 255 and clear of
// the causes: a cause numbered 30 would read as changedFiles.
constexpr int changedFiles = 40;
constexpr int opened = 50;
constexpr int otherFailure = 51;

class RefusedOpen : public SqlitePreferencesFile, public ::testing::WithParamInterface<Refusal> {
};

TEST_P(RefusedOpen, ThrowsItsCauseAndCreatesNothing)
{
    const Refusal& refusal = GetParam();
    const int result = inChild([&] {
        if (!refusal.prepare(directory())) return cannotPrepare;
        // Taken after prepare, so a filler file or an existing store belongs to the expected
        // contents.
        const auto before = contents(directory());
        const fs::path file = refusal.file(directory());
        try {
            SqlitePreferences store(file, log_);
            return opened;
        } catch (const StoreOpenError& error) {
            // Checked ahead of the cause: a refusal that leaves so much as an empty folder fails
            // even when its cause is right.
            if (contents(directory()) != before) return changedFiles;
            const bool named = error.file() == file && std::string(error.what()).find(file.string()) != std::string::npos;
            return named ? 10 + static_cast<int>(error.cause()) : otherFailure;
        } catch (...) {
            return otherFailure;
        }
    });
    if (result == cannotPrepare) GTEST_SKIP() << "cannot make the place here (it needs root)";
    EXPECT_EQ(result, 10 + static_cast<int>(refusal.cause));
}

// Neither folder exists yet, so a store opened here has to create both before its file.
fs::path newStoreIn(const fs::path& directory) { return directory / "data" / "lexigrid" / "preferences.sqlite3"; }
fs::path storeIn(const fs::path& directory) { return directory / "preferences.sqlite3"; }

INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusedOpen,
    ::testing::Values(
        Refusal{"PathTooLongForSqlite", [](const fs::path&) { return true; }, tooLongForSqlite, Cause::pathTooLong},
        Refusal{"FullDiskForANewStore",
                [](const fs::path& dir) {
                    // The mount must come first, or fillDisk would fill the real disk.
                    if (!mountSmallDisk(dir, "256k")) return false;
                    fillDisk(dir / "filler");
                    return true;
                },
                newStoreIn, Cause::diskFull},
        Refusal{"FullDiskForAStoreWithValues",
                [](const fs::path& dir) {
                    if (!mountSmallDisk(dir, "256k")) return false;
                    // The store needs room for its own file, so it is made before the filler takes
                    // the rest.
                    makeStoreWithCoins(storeIn(dir));
                    fillDisk(dir / "filler");
                    return true;
                },
                storeIn, Cause::diskFull},
        Refusal{"ReadOnlyFileSystem",
                [](const fs::path& dir) { return mountSmallDisk(dir, "256k", MS_RDONLY); }, newStoreIn,
                Cause::readOnlyPlace},
        Refusal{"NoPermissionForTheDirectory",
                [](const fs::path& dir) { return becomeUnprivileged(dir) && ::chmod(dir.c_str(), 0500) == 0; },
                newStoreIn, Cause::noPermission}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
