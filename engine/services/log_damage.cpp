/*
 * Finds out whether a SQLite write-ahead log holds committed frames that SQLite would not replay.
 * logDamage counts the whole frames by size, has SQLite replay a temporary copy to learn how many
 * it accepts, then searches the rest for frames with the log's salt. The result is a sentence on
 * the damage, or nothing when there is no log, no whole frame or no such find.
 */
#include "engine/services/log_damage.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/services/sqlite_connection.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The write-ahead log's layout, as SQLite documents its file format.
constexpr std::size_t logHeaderSize = 32;
constexpr std::size_t frameHeaderSize = 24;
constexpr std::size_t pageSizeOffset = 16;

std::string readStart(const fs::path& file, std::size_t most)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::system_error(errno, std::generic_category(), "read " + file.string());
    std::string bytes(most, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(most));
    // A file shorter than most gives a shorter string, so callers can tell from its size.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::uint32_t bigEndian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint32_t littleEndian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The database's page size from its header, or 0 when the file is too short to tell.
std::size_t pageSize(const fs::path& file)
{
    const std::string header = readStart(file, 100);
    if (header.size() < 100) return 0;
    const std::size_t size = static_cast<unsigned char>(header[pageSizeOffset]) << 8 |
                             static_cast<unsigned char>(header[pageSizeOffset + 1]);
    // Two bytes cannot hold 65536, so the format stores 1 for it. Bytes 0x10 0x00 give 4096.
    return size == 1 ? 65536 : size;
}

// Whether the log header's own checksum holds, which SQLite checks before it reads any frame.
bool headerIsSound(const std::string& log)
{
    const std::uint32_t magic = bigEndian(log, 0);
    // The two values differ in the last bit, which picks the byte order of the words summed below.
    if (magic != 0x377f0682 && magic != 0x377f0683) return false;
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;
    for (std::size_t at = 0; at < 24; at += 8) {
        const bool big = magic & 1;
        // The order matters: s0 takes in the old s1, then s1 the new s0. The stored sums are
        // big-endian in either case.
        s0 += (big ? bigEndian(log, at) : littleEndian(log, at)) + s1;
        s1 += (big ? bigEndian(log, at + 4) : littleEndian(log, at + 4)) + s0;
    }
    return s0 == bigEndian(log, 24) && s1 == bigEndian(log, 28);
}

// The frames SQLite replays from the log beside file, read from a copy it may change.
int replayedFrames(const fs::path& file)
{
    std::string pattern = (fs::temp_directory_path() / "lexigrid-log-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    const fs::path copy = fs::path(pattern) / "copy";
    // Declared before the connection and so destroyed after it; the directory also goes when a
    // copy or the query throws.
    struct Remove {
        fs::path dir;
        ~Remove()
        {
            std::error_code ignored;
            fs::remove_all(dir, ignored);
        }
    } remove{pattern};
    fs::copy_file(file, copy);
    // SQLite finds a log by the database's name plus "-wal", so the copy's log must be named after
    // the copy.
    fs::copy_file(file.string() + "-wal", copy.string() + "-wal");
    SqliteConnection connection(copy);
    // SQLite opens files lazily; this first read makes it take in the log before the checkpoint.
    connection.run("SELECT count(*) FROM sqlite_master");
    return connection.checkpointLog();
}

}  // namespace

std::optional<std::string> logDamage(const fs::path& file)
{
    const fs::path logFile = file.string() + "-wal";
    if (!fs::exists(logFile) || fs::file_size(logFile) <= logHeaderSize) return std::nullopt;
    const std::size_t page = pageSize(file);
    if (page == 0) return std::nullopt;
    const std::string log = readStart(logFile, fs::file_size(logFile));
    const std::size_t frameSize = frameHeaderSize + page;
    // Division drops a partly written last frame. With 4096-byte pages a frame is 4120 bytes, so a
    // log of 12392 bytes holds (12392 - 32) / 4120 = 3.
    const std::size_t frames = (log.size() - logHeaderSize) / frameSize;
    if (frames == 0) return std::nullopt;
    // The salt that marks this use of the log; the first frame carries it when the header is hurt.
    const std::size_t saltAt = headerIsSound(log) ? 16 : logHeaderSize + 8;
    const std::string salt = log.substr(saltAt, 8);
    // A negative count is taken as no frames replayed.
    const auto replayed = static_cast<std::size_t>(std::max(replayedFrames(file), 0));
    bool pastCommit = false;
    for (std::size_t i = replayed; i < frames; ++i) {
        const std::size_t at = logHeaderSize + i * frameSize;
        // Frames with another salt are left from an earlier use of the log and say nothing about
        // this one.
        if (log.compare(at + 8, 8, salt) != 0) continue;
        if (pastCommit) {
            return "SQLite replays " + std::to_string(replayed) + " of its " + std::to_string(frames) +
                   " frames, and committed frames follow";
        }
        // The word at offset 4 is nonzero only in a frame that ends a transaction. One such frame
        // is not enough: with 3 of 6 replayed, a commit at index 3 is reported once index 4 or 5
        // also carries the salt, but a commit at index 5 alone is not.
        pastCommit = bigEndian(log, at + 4) != 0;
    }
    return std::nullopt;
}

}  // namespace engine
