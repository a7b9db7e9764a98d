#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/japanese_font.h"
#include "desktop/sound_effects.h"
#include "desktop/text_check.h"
#include "tests/screens/screens.h"
#include "tests/support/case_name.h"

namespace {

desktop::PangoText& text()
{
    static desktop::PangoText shared(desktop::japaneseFontFamily());
    return shared;
}

class Screens : public ::testing::TestWithParam<ScreenState> {};

}  // namespace

void PrintTo(const ScreenState& screen, std::ostream* out) { *out << screen.scene << " " << screen.state; }

namespace {

// Every screen is drawn into the build folder's screenshots/, shows something, shows every text
// whole in its rectangle with every glyph, and gets there without a fault and with a sound for
// everything it played.
TEST_P(Screens, DrawsWithEveryTextWhole)
{
    const ScreenState& screen = GetParam();
    desktop::Headless game(text());
    prepareGame(game);
    screen.reach(game);
    game.draw();
    std::filesystem::create_directories(LEXIGRID_SCREENSHOT_DIR);
    game.frame.savePng(std::filesystem::path(LEXIGRID_SCREENSHOT_DIR) / (screen.scene + "-" + screen.state + ".png"));

    EXPECT_GT(game.frame.colourCount(), 200u) << "a blank screen";
    for (const desktop::TextProblem& problem : desktop::textProblems(game.engine.drawList(), text())) {
        ADD_FAILURE() << problem.object << " \"" << problem.text << "\": " << problem.problem;
    }
    for (const std::string& line : game.log.lines()) {
        EXPECT_EQ(line.find("fault"), std::string::npos) << line;
    }
    for (const auto& played : game.audio.played()) {
        EXPECT_TRUE(played.name.starts_with("speak:") || desktop::synthesiseEffect(played.name, 8000))
            << "no sound is made for \"" << played.name << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Game, Screens, ::testing::ValuesIn(screenStates()),
                         [](const ::testing::TestParamInfo<ScreenState>& info) {
                             return caseName(info.param.scene + "_" + info.param.state);
                         });

}  // namespace
