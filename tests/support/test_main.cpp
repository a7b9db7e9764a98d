#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Adds "Suite.Test: reason" for each skipped test to a file, which ctest prints after its
// summary: its own line for a skipped test says only "Skipped".
class SkipReasons : public ::testing::EmptyTestEventListener {
public:
    explicit SkipReasons(std::string file) : file_(std::move(file)) {}

    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        const ::testing::TestResult& result = *test.result();
        if (!result.Skipped()) return;
        std::string line = std::string(test.test_suite_name()) + "." + test.name() + ":";
        for (int i = 0; i < result.total_part_count(); ++i) {
            const ::testing::TestPartResult& part = result.GetTestPartResult(i);
            if (part.skipped()) line += " " + oneLine(part.message());
        }
        // One write a line: tests that run at once append to the same file.
        std::ofstream(file_, std::ios::app) << line + "\n";
    }

private:
    static std::string oneLine(std::string text)
    {
        for (char& c : text) {
            if (c == '\n') c = ' ';
        }
        return text;
    }

    std::string file_;
};

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (const char* file = std::getenv("LEXIGRID_SKIP_REASONS")) {
        ::testing::UnitTest::GetInstance()->listeners().Append(new SkipReasons(file));
    }
    return RUN_ALL_TESTS();
}
