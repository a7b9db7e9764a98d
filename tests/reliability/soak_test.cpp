#include <gtest/gtest.h>

#include <regex>

#include "lexigrid_process.h"
#include "sanitized_build.h"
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

// A short soak: an hour and a half of game time, the player and the monkey in turn (a tenth of
// that in a sanitized build).
TEST(Soak, MemoryStaysFlatAfterWarmUpAndNoFaultIsLogged)
{
    TempDirectory dir;
    const int every = kSanitizedBuild ? 3200 : 32000;
    LexigridProcess run({"--drive", "21", "--frames", std::to_string(10 * every), "--memory-every",
                         std::to_string(every), "--data-dir", (dir.path() / "data").string()},
                        dir.path());
    const LexigridProcess::Ended ended = run.wait();
    ASSERT_EQ(ended.code, 0) << ended.out << ended.err;
    const std::vector<long> samples = memorySamples(ended.out);
    ASSERT_EQ(samples.size(), 10u) << ended.out;
    if (kSanitizedBuild) GTEST_SKIP() << "the sanitizer's quarantine holds freed memory";
    const long warm = samples[2];
    for (std::size_t i = 3; i < samples.size(); ++i) {
        EXPECT_LE(samples[i], warm + 2048) << "sample " << i << " of " << ended.out;
    }
}

}  // namespace
