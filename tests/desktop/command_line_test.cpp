#include "desktop/command_line.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace desktop {
namespace {

CommandLine parse(std::vector<std::string> args) { return parseCommandLine(args); }

TEST(CommandLine, ReadsEachOption)
{
    const CommandLine line = parse({"--data-dir", "/tmp/d", "--screenshot", "Menu", "title", "out.png", "--help"});
    EXPECT_TRUE(line.help);
    EXPECT_EQ(line.storeArgs, (std::vector<std::string>{"--data-dir", "/tmp/d"}));
    ASSERT_TRUE(line.screenshot);
    EXPECT_EQ(line.screenshot->scene, "Menu");
    EXPECT_EQ(line.screenshot->state, "title");
    EXPECT_EQ(line.screenshot->file, "out.png");
}

TEST(CommandLine, NothingMeansPlay)
{
    const CommandLine line = parse({});
    EXPECT_FALSE(line.help);
    EXPECT_TRUE(line.storeArgs.empty());
    EXPECT_FALSE(line.screenshot);
}

TEST(CommandLine, RefusesUnknownArgumentsAndMissingValues)
{
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--fullscreen"}, {"--data-dir"}, {"--data-dir", ""}, {"--data-dir", "--help"},
             {"--screenshot", "Menu", "title"}, {"stray"}}) {
        EXPECT_THROW(parse(args), std::invalid_argument) << args.front();
    }
}

TEST(CommandLine, UsageNamesEveryOption)
{
    for (const char* option : {"--help", "--data-dir", "--screenshot", "LEXIGRID_DATA_DIR"}) {
        EXPECT_NE(usage().find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace desktop
