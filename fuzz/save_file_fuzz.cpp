// The bytes of a save file (and of its write-ahead log) opened by the real store, then the game
// played on what it loaded (see game_run.h), then the store opened again on what the game left.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "driver/progress_values.h"
#include "engine/services/recording_log.h"
#include "engine/services/sqlite_preferences.h"
#include "fuzz/byte_reader.h"
#include "fuzz/game_run.h"

namespace {

namespace fs = std::filesystem;
using Status = engine::PreferenceStatus::Kind;

// A directory of this process's own, on a memory file system where there is one.
const fs::path& workDirectory()
{
    static const fs::path directory = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "lexigrid-save-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a directory in " + base.string());
        return fs::path(pattern);
    }();
    return directory;
}

void emptyWorkDirectory()
{
    for (const fs::directory_entry& entry : fs::directory_iterator(workDirectory())) fs::remove_all(entry.path());
}

void writeFile(const fs::path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::optional<std::string> fileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file that is laid aside must keep every byte it had.
void checkKeptAside(const fs::path& movedTo, std::optional<std::string_view> had)
{
    const std::optional<std::string> kept = fileBytes(movedTo);
    if (had.has_value() != kept.has_value() || (had && *had != *kept)) {
        fuzz::finding("the store changed " + movedTo.filename().string() + " when it laid it aside");
    }
}

// The same for a log, where SQLite takes an empty one for none: opening a database in write-ahead
// mode makes an empty log beside it.
void checkLogKeptAside(const fs::path& movedTo, std::optional<std::string_view> had)
{
    if (fileBytes(movedTo).value_or("") != had.value_or("")) {
        fuzz::finding("the store changed " + movedTo.filename().string() + " when it laid it aside");
    }
}

void checkUntouched(const fs::path& file, std::optional<std::string_view> save, std::optional<std::string_view> log)
{
    const auto check = [](const fs::path& path, std::optional<std::string_view> had) {
        const std::optional<std::string> now = fileBytes(path);
        if (had.has_value() == now.has_value() && (!had || *had == *now)) return;
        fuzz::finding("the store " + std::string(!now ? "removed " : had ? "changed " : "made ") +
                      path.filename().string() + " when it could not open the save");
    };
    check(file, save);
    check(file.string() + "-wal", log);
    for (const fs::directory_entry& entry : fs::directory_iterator(workDirectory())) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            fuzz::finding("the store laid aside a save it then could not open");
        }
    }
}

std::optional<std::string_view> part(bool present, fuzz::ByteReader& input)
{
    const std::uint16_t size = input.u16();
    if (!present) return std::nullopt;
    return input.take(size);
}

}  // namespace

// Input: a byte of flags (bit 0: the save file exists, bit 1: its write-ahead log exists), each
// file's size (two bytes) and bytes, the run's start, the gestures.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::ByteReader input(bytes, size);
    const std::uint8_t flags = input.byte();
    const std::optional<std::string_view> save = part(flags & 1, input);
    const std::optional<std::string_view> log = part(flags & 2, input);
    const fuzz::RunStart start = fuzz::readRunStart(input);

    emptyWorkDirectory();
    const fs::path file = workDirectory() / "preferences.sqlite3";
    if (save) writeFile(file, *save);
    if (log) writeFile(file.string() + "-wal", *log);

    engine::RecordingLog storeLog;
    driver::ProgressValues played;
    bool saves = true;
    {
        std::optional<engine::SqlitePreferences> store;
        try {
            store.emplace(file, storeLog);
        } catch (const std::exception&) {
            // The game does not start then; the save must stay as it was, and nothing be laid aside.
            checkUntouched(file, save, log);
            return 0;
        }
        const engine::PreferenceStatus status = store->status();
        if (status.kind == Status::damagedMovedAside || status.kind == Status::damagedLogCopiedAside) {
            checkKeptAside(status.movedTo, save);
            checkLogKeptAside(status.movedTo.string() + "-wal", log);
        }
        if (status.kind == Status::lockedByAnotherInstance) fuzz::finding("the store found its own lock taken");
        // A file of a later format version is read but never written.
        saves = status.kind != Status::readOnly;
        fuzz::playAndCheck(*store, start, input);
        if (store->savingFails()) fuzz::finding("the store could not save to the save it opened");
        played = driver::progressValues(*store);
    }
    if (!saves) return 0;

    std::optional<engine::SqlitePreferences> again;
    try {
        again.emplace(file, storeLog);
    } catch (const std::exception& e) {
        fuzz::finding(std::string("the save the game left cannot be opened: ") + e.what());
    }
    if (again->status().kind != Status::opened && again->status().kind != Status::fresh) {
        fuzz::finding("the save the game left does not open as it is");
    }
    if (driver::progressValues(*again) != played) fuzz::finding("the save reads otherwise after the game quits");
    return 0;
}
