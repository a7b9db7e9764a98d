/*
 * Turns the arguments into a CommandLine in one pass from left to right. The loop in
 * parseCommandLine handles the store and seed options itself and offers the rest to
 * readDriveOption. Both take an option's value from the next argument through valueAt, then step
 * the index past it. Because options may come in either order, the check that driving options come
 * with a seed waits until the loop has ended.
 */
#include "desktop/command_line.h"

#include <charconv>
#include <stdexcept>

namespace desktop {
namespace {

// Takes the index of the value, not of the option, and may be called with an index past the end,
// which counts as a missing value. With "--record --frames 5", the text after --record starts with
// "--", so it is refused rather than taken as a file name. The result refers into args.
const std::string& valueAt(std::span<const std::string> args, std::size_t i, const std::string& option)
{
    if (i >= args.size() || args[i].empty() || args[i].starts_with("--")) {
        throw std::invalid_argument(option + " needs a value; see --help");
    }
    return args[i];
}

template <class Int>
Int numberAt(std::span<const std::string> args, std::size_t i, const std::string& option)
{
    const std::string& text = valueAt(args, i, option);
    Int value{};
    // from_chars stops at the first character it can't use, so the end pointer has to be checked
    // as well: "12x" reads 12 without an error but stops before the x. For the unsigned types used
    // here a leading minus is an error, and so is a number too large for the type, such as
    // 4294967296 for a 32-bit seed.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(option + " needs a whole number, not \"" + text + "\"");
    }
    return value;
}

driver::DriveOptions::Mode modeAt(std::span<const std::string> args, std::size_t i)
{
    const std::string& mode = valueAt(args, i, "--mode");
    if (mode == "player") return driver::DriveOptions::Mode::player;
    if (mode == "monkey") return driver::DriveOptions::Mode::monkey;
    if (mode == "mixed") return driver::DriveOptions::Mode::mixed;
    throw std::invalid_argument("--mode is player, monkey or mixed, not \"" + mode + "\"");
}

// The driving options other than --drive itself; false for an argument that is not one.
bool readDriveOption(std::span<const std::string> args, std::size_t& i, driver::DriveOptions& options)
{
    // The index moves only when an option and its value were both read. On false it still points
    // at the unknown argument, so the caller can name it in its error.
    const std::string& arg = args[i];
    if (arg == "--mode") {
        options.mode = modeAt(args, i + 1);
    } else if (arg == "--frames") {
        options.frames = numberAt<std::uint64_t>(args, i + 1, arg);
    } else if (arg == "--record") {
        options.record = valueAt(args, i + 1, arg);
    } else if (arg == "--memory-every") {
        options.memoryEvery = numberAt<std::uint64_t>(args, i + 1, arg);
    } else {
        return false;
    }
    ++i;
    return true;
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string> args)
{
    CommandLine line;
    driver::DriveOptions drive;
    bool driving = false;
    bool driveOptionSeen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so a bad argument later in the line still throws.
            line.help = true;
        } else if (arg == "--data-dir") {
            // Assigned rather than appended: if --data-dir is given twice, the last one replaces
            // the first.
            line.storeArgs = {arg, valueAt(args, i + 1, arg)};
            ++i;
        } else if (arg == "--drive") {
            drive.seed = numberAt<std::uint32_t>(args, i + 1, arg);
            driving = true;
            ++i;
        } else if (readDriveOption(args, i, drive)) {
            driveOptionSeen = true;
        } else {
            throw std::invalid_argument("unknown argument \"" + arg + "\"; see --help");
        }
    }
    // Checked after the loop so that "--frames 10 --drive 3" is accepted just as "--drive 3
    // --frames 10" is.
    if (driveOptionSeen && !driving) throw std::invalid_argument("driving options need --drive SEED; see --help");
    if (driving) line.drive = drive;
    return line;
}

std::string usage()
{
    // This text is not built from the parser, so an option added or changed there has to be
    // changed here by hand.
    return "Usage: lexigrid [--data-dir DIR]\n"
           "       lexigrid --drive SEED [--mode player|monkey|mixed] [--frames N] [--record FILE]\n"
           "                [--memory-every N] [--data-dir DIR]\n"
           "\n"
           "A vocabulary crossword game for Japanese-speaking learners of English.\n"
           "\n"
           "  --data-dir DIR     keep progress in DIR (default: $LEXIGRID_DATA_DIR, else\n"
           "                     $XDG_DATA_HOME/lexigrid, else ~/.local/share/lexigrid)\n"
           "  --drive SEED       play without a window, as fast as possible, on the saved\n"
           "                     progress: a scripted player, a monkey pressing random\n"
           "                     points, or both in turn (--mode, default mixed), for N\n"
           "                     frames (default: until interrupted); --record FILE keeps\n"
           "                     each saved frame's progress; --memory-every N prints\n"
           "                     the resident memory every N frames\n"
           "  --help             show this text\n";
}

}  // namespace desktop
