#include "desktop/command_line.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace desktop {
namespace {

CommandLine parse(std::vector<std::string> args) { return parseCommandLine(args); }

TEST(CommandLine, ReadsEachOption)
{
    const CommandLine line = parse({"--data-dir", "/tmp/d", "--help"});
    EXPECT_TRUE(line.help);
    EXPECT_EQ(line.storeArgs, (std::vector<std::string>{"--data-dir", "/tmp/d"}));
}

TEST(CommandLine, NothingMeansPlay)
{
    const CommandLine line = parse({});
    EXPECT_FALSE(line.help);
    EXPECT_TRUE(line.storeArgs.empty());
}

TEST(CommandLine, RefusesUnknownArgumentsAndMissingValues)
{
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--fullscreen"}, {"--data-dir"}, {"--data-dir", ""}, {"--data-dir", "--help"},
             {"--screenshot"}, {"stray"}}) {
        EXPECT_THROW(parse(args), std::invalid_argument) << args.front();
    }
}

TEST(CommandLine, UsageNamesEveryOption)
{
    for (const char* option : {"--help", "--data-dir", "LEXIGRID_DATA_DIR"}) {
        EXPECT_NE(usage().find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace desktop
