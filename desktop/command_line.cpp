#include "desktop/command_line.h"

#include <stdexcept>

namespace desktop {
namespace {

const std::string& valueAt(std::span<const std::string> args, std::size_t i, const std::string& option)
{
    if (i >= args.size() || args[i].empty() || args[i].starts_with("--")) {
        throw std::invalid_argument(option + " needs a value; see --help");
    }
    return args[i];
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string> args)
{
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--data-dir") {
            line.storeArgs = {arg, valueAt(args, i + 1, arg)};
            ++i;
        } else {
            throw std::invalid_argument("unknown argument \"" + arg + "\"; see --help");
        }
    }
    return line;
}

std::string usage()
{
    return "Usage: lexigrid [--data-dir DIR]\n"
           "\n"
           "A vocabulary crossword game for Japanese-speaking learners of English.\n"
           "\n"
           "  --data-dir DIR     keep progress in DIR (default: $LEXIGRID_DATA_DIR, else\n"
           "                     $XDG_DATA_HOME/lexigrid, else ~/.local/share/lexigrid)\n"
           "  --help             show this text\n";
}

}  // namespace desktop
