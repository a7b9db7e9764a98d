/*
 * Runs two copies of the game side by side on each screen, one redrawing only what changed and one
 * redrawing everything, and compares their frames pixel by pixel. Both get the same preparation,
 * steps and taps, so a difference can come only from the partial redraw.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "desktop/japanese_font.h"
#include "tests/screens/screens.h"

namespace {

// One text renderer for all the games, built on the first call and kept until the program ends.
desktop::PangoText& text()
{
    static desktop::PangoText shared(desktop::japaneseFontFamily());
    return shared;
}

// Gives the first differing pixel as "x,y", row by row, or nothing when the frames agree. The size
// comes from `a`, so both frames must be equally large.
std::optional<std::string> firstDifference(const desktop::Offscreen& a, const desktop::Offscreen& b)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
        }
    }
    return std::nullopt;
}

class Redraw : public ::testing::TestWithParam<ScreenState> {};

}  // namespace

// Declared outside the unnamed namespace, because GoogleTest finds it through the namespace of its
// argument type.
void PrintTo(const ScreenState& screen, std::ostream* out);

namespace {

// A frame drawn again only where its commands changed is pixel for pixel the frame drawn whole,
// on every screen while it animates and while taps land on it and open or close its panels.
TEST_P(Redraw, DrawingOnlyWhatChangedGivesTheWholeFrame)
{
    desktop::Headless kept(text());
    desktop::Headless whole(text());
    for (desktop::Headless* game : {&kept, &whole}) {
        prepareGame(*game);
        GetParam().reach(*game);
    }
    // The fixed seed makes the taps the same in every run.
    std::mt19937 taps(7);
    std::uniform_real_distribution<float> across(-340, 340);
    std::uniform_real_distribution<float> down(-620, 620);
    for (int frame = 0; frame < 60; ++frame) {
        // Taps in frames 7, 22, 37 and 52, which leaves 14 frames between taps for panels to move.
        // The point is drawn once and given to both games.
        if (frame % 15 == 7) {
            const engine::Vector2 at{across(taps), down(taps)};
            for (desktop::Headless* game : {&kept, &whole}) {
                game->frontEnd.pointerDown(at);
                game->frontEnd.pointerUp(at);
            }
        }
        kept.step();
        whole.step();
        // Has to come before draw(), and for this game alone.
        whole.painter.redrawAll();
        kept.draw();
        whole.draw();
        ASSERT_EQ(firstDifference(kept.frame, whole.frame), std::nullopt) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Game, Redraw, ::testing::ValuesIn(screenStates()),
                         [](const ::testing::TestParamInfo<ScreenState>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "a-b" becomes "a_b".
                             std::string name = info.param.scene + "_" + info.param.state;
                             for (char& c : name) {
                                 if (c == '-') c = '_';
                             }
                             return name;
                         });

}  // namespace
