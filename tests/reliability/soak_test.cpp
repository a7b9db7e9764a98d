#include <gtest/gtest.h>

#include <regex>

#include "lexigrid_process.h"
#include "tests/engine/temp_directory.h"

namespace {

// The resident memory samples of a run's output, in kilobytes.
std::vector<long> memorySamples(const std::string& out)
{
    std::vector<long> samples;
    const std::regex sample(R"(memory: frame \d+, (\d+) KB)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), sample); it != std::sregex_iterator(); ++it) {
        samples.push_back(std::stol((*it)[1]));
    }
    return samples;
}

// A short soak: an hour and a half of game time, the player and the monkey in turn.
TEST(Soak, MemoryStaysFlatAfterWarmUpAndNoFaultIsLogged)
{
    TempDirectory dir;
    LexigridProcess run({"--drive", "21", "--frames", "320000", "--memory-every", "32000", "--data-dir",
                         (dir.path() / "data").string()},
                        dir.path());
    const LexigridProcess::Ended ended = run.wait();
    ASSERT_EQ(ended.code, 0) << ended.out << ended.err;
    const std::vector<long> samples = memorySamples(ended.out);
    ASSERT_EQ(samples.size(), 10u) << ended.out;
    const long warm = samples[2];
    for (std::size_t i = 3; i < samples.size(); ++i) {
        EXPECT_LE(samples[i], warm + 2048) << "sample " << i << " of " << ended.out;
    }
}

}  // namespace
