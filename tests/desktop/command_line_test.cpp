/*
 * Checks how an argument list becomes a `CommandLine`. Store options are handed on in `storeArgs`,
 * driving options fill the optional `drive`, and arguments that do not read throw
 * `std::invalid_argument`.
 */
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
    // The option stays with its value here, while `--help` becomes a flag and is left out.
    EXPECT_EQ(line.storeArgs, (std::vector<std::string>{"--data-dir", "/tmp/d"}));
}

TEST(CommandLine, NothingMeansPlay)
{
    const CommandLine line = parse({});
    EXPECT_FALSE(line.help);
    EXPECT_TRUE(line.storeArgs.empty());
}

TEST(CommandLine, ReadsTheDrivingOptions)
{
    // `--frames` stands before `--drive` on purpose: the driving options may come in either order.
    const CommandLine line =
        parse({"--frames", "600", "--drive", "7", "--mode", "monkey", "--record", "f.txt", "--memory-every", "60"});
    ASSERT_TRUE(line.drive);
    EXPECT_EQ(line.drive->seed, 7u);
    EXPECT_EQ(line.drive->mode, driver::DriveOptions::Mode::monkey);
    EXPECT_EQ(line.drive->frames, 600u);
    EXPECT_EQ(line.drive->record, std::filesystem::path("f.txt"));
    EXPECT_EQ(line.drive->memoryEvery, 60u);
    EXPECT_FALSE(parse({"--data-dir", "d"}).drive);
}

TEST(CommandLine, RefusesDrivingOptionsThatDoNotRead)
{
    // In the last case the number reads well, but `--frames` is refused without `--drive`.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--drive"}, {"--drive", "x"}, {"--drive", "-1"}, {"--drive", "1", "--mode", "cat"},
             {"--drive", "1", "--frames", "1e3"}, {"--frames", "10"}}) {
        EXPECT_THROW(parse(args), std::invalid_argument) << args.back();
    }
}

TEST(CommandLine, RefusesUnknownArgumentsAndMissingValues)
{
    // An empty string counts as a missing value, and so does a following option: `--data-dir
    // --help` must not take "--help" as the directory.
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
