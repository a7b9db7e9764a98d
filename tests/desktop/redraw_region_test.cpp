/*
 * Checks which parts of a frame are redrawn when its list of draw commands changes. redrawRegion
 * compares the lists before and after and returns rectangles that must hold the changes, stay
 * apart from each other and avoid cutting through a command that is not exact. The tests build
 * commands with quad and judge the region with covered and touched. The last test pins down when
 * drawCommand marks a command as exact.
 */
#include "desktop/redraw_region.h"

#include "desktop/offscreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace desktop {
namespace {

constexpr SDL_Rect output{0, 0, 720, 1280};

// Skew shifts the two upper corners alone, so a nonzero value turns the rectangle into a leaning
// parallelogram. A tint that is not fully opaque sets the fourth argument of drawCommand.
DrawCommand quad(float x, float y, float w, float h, SDL_Color tint, float skew = 0.0f)
{
    return drawCommand({{{{x + skew, y}, tint, {0, 0}},
                         {{x + w + skew, y}, tint, {1, 0}},
                         {{x, y + h}, tint, {0, 1}},
                         {{x + w, y + h}, tint, {1, 1}}}},
                       nullptr, 0, tint.a != 255, output);
}

constexpr SDL_Color grey{128, 128, 128, 255};
constexpr SDL_Color red{255, 0, 0, 255};
constexpr SDL_Color veil{0, 0, 0, 100};

const DrawCommand back = quad(0, 0, 720, 1280, grey);
const DrawCommand a = quad(100, 100, 50, 50, red);
const DrawCommand b = quad(400, 900, 60, 40, red);
const DrawCommand aMoved = quad(300, 120, 50, 50, red);
const DrawCommand aVeiled = quad(100, 100, 50, 50, veil);
const DrawCommand added = quad(500, 500, 30, 30, red);
// Turned, so it may only be drawn whole.
const DrawCommand leaning = quad(80, 60, 200, 200, veil, 30);

// Widened before multiplying, so the product is not limited to the range of int.
long long area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

// Adds up the overlaps with each rectangle. The sum equals the covered area because the region's
// rectangles are disjoint, which a test below checks; overlapping ones would be counted twice.
bool covered(const std::vector<SDL_Rect>& region, const SDL_Rect& rect)
{
    long long inside = 0;
    for (const SDL_Rect& r : region) {
        SDL_Rect both;
        if (SDL_IntersectRect(&r, &rect, &both)) inside += area(both);
    }
    return inside == area(rect);
}

// SDL treats the right and bottom edges as outside, so a point there does not count as touched.
bool touched(const std::vector<SDL_Rect>& region, SDL_Point p)
{
    for (const SDL_Rect& r : region) {
        if (SDL_PointInRect(&p, &r)) return true;
    }
    return false;
}

// An empty mustCover also demands an empty region; mustSpare lists points that may not be redrawn.
struct Case {
    std::string name;
    std::vector<DrawCommand> before;
    std::vector<DrawCommand> after;
    std::vector<SDL_Rect> mustCover;
    std::vector<SDL_Point> mustSpare;
};

TEST(RedrawRegion, HoldsWhatChangedAndSparesTheRest)
{
    // Inserting or removing a command shifts those behind it, yet b must be spared, so the lists
    // cannot be compared index by index. In "turned one met" the leaning command is the same in
    // both lists, but the change meets it and so it must be covered whole.
    const std::vector<Case> cases{
        {"unchanged", {back, a, b}, {back, a, b}, {}, {{125, 125}, {430, 920}, {10, 10}}},
        {"moved", {back, a, b}, {back, aMoved, b}, {a.bounds, aMoved.bounds}, {{430, 920}, {10, 1200}}},
        {"recoloured", {back, a, b}, {back, aVeiled, b}, {a.bounds}, {{430, 920}, {600, 100}}},
        {"inserted between", {back, a, b}, {back, a, added, b}, {added.bounds}, {{125, 125}, {430, 920}}},
        {"removed", {back, a, added, b}, {back, a, b}, {added.bounds}, {{125, 125}, {430, 920}}},
        {"appended", {back, a}, {back, a, b}, {b.bounds}, {{125, 125}}},
        {"turned one met", {back, a, leaning, b}, {back, aMoved, leaning, b},
         {a.bounds, aMoved.bounds, leaning.bounds}, {{430, 920}}},
        {"everything", {back}, {quad(0, 0, 720, 1280, red)}, {output}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<SDL_Rect> region = redrawRegion(c.before, c.after);
        for (const SDL_Rect& rect : c.mustCover) EXPECT_TRUE(covered(region, rect)) << c.name;
        for (const SDL_Point& p : c.mustSpare) EXPECT_FALSE(touched(region, p)) << c.name << " " << p.x << "," << p.y;
        if (c.mustCover.empty()) {
            EXPECT_TRUE(region.empty()) << c.name;
        }
    }
}

// Every pixel is drawn again once at most, and a command that is not exact only ever whole.
TEST(RedrawRegion, GivesDisjointRectanglesHoldingWholeEveryInexactCommandTheyMeet)
{
    std::vector<DrawCommand> before{back};
    std::vector<DrawCommand> after{back};
    for (int i = 0; i < 24; ++i) {
        // The multipliers scatter the quads in a repeatable way: i = 7 gives x = 679 % 650 = 29
        // and y = 1477 % 1200 = 277.
        const auto x = static_cast<float>((i * 97) % 650);
        const auto y = static_cast<float>((i * 211) % 1200);
        before.push_back(quad(x, y, 40, 40, red));
        // Two of every three quads move by (15, 10); the third stays put but becomes translucent
        // and leaning, which gives 8 inexact commands among 24.
        after.push_back(i % 3 ? quad(x + 15, y + 10, 40, 40, red) : quad(x, y, 40, 40, veil, 12));
    }
    const std::vector<SDL_Rect> region = redrawRegion(before, after);
    ASSERT_FALSE(region.empty());
    // The number of rectangles stays bounded even with 24 scattered changes, so neighbouring
    // changes have to be merged.
    EXPECT_LE(region.size(), 8u);
    for (std::size_t i = 0; i < region.size(); ++i) {
        for (std::size_t j = i + 1; j < region.size(); ++j) {
            EXPECT_FALSE(SDL_HasIntersection(&region[i], &region[j])) << i << " and " << j;
        }
    }
    // Starts at 1 because the background at index 0 is unchanged and need not be covered.
    for (std::size_t i = 1; i < after.size(); ++i) {
        EXPECT_TRUE(covered(region, before[i].bounds)) << i;
        EXPECT_TRUE(covered(region, after[i].bounds)) << i;
        if (after[i].exact) continue;
        for (const SDL_Rect& r : region) {
            SDL_Rect both;
            if (SDL_IntersectRect(&r, &after[i].bounds, &both)) {
                // A rectangle that meets an inexact command must contain it: their intersection
                // has to equal the command's full bounds.
                EXPECT_TRUE(SDL_RectEquals(&both, &after[i].bounds)) << i;
            }
        }
    }
}

// Exact: drawing it in pieces gives what drawing it whole gives.
TEST(DrawCommand, IsExactForUprightFillsAndCopiesAtTheTexturesOwnSize)
{
    Offscreen frame(64, 64);
    SDL_Texture* texture =
        SDL_CreateTexture(frame.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 20, 10);
    ASSERT_NE(texture, nullptr);
    // Borrows the corners made by quad and builds a new command around the 20 x 10 texture.
    auto textured = [&](float x, float y, float w, float h, float skew = 0.0f) {
        DrawCommand c = quad(x, y, w, h, grey, skew);
        return drawCommand(c.vertices, texture, 1, false, output);
    };
    struct Expect {
        const char* name;
        DrawCommand command;
        bool exact;
    };
    // A fill has no texture to resample, so it stays exact at (10.5, 20.25). The copy is exact at
    // (5, 7) in its own size, but not when moved half a pixel, doubled to 40 x 20 or skewed by 3.
    for (const Expect& e : {Expect{"fill", a, true}, Expect{"fill off whole pixels", quad(10.5f, 20.25f, 30, 40, veil), true},
                            Expect{"turned fill", leaning, false}, Expect{"copy", textured(5, 7, 20, 10), true},
                            Expect{"copy off whole pixels", textured(5.5f, 7, 20, 10), false},
                            Expect{"stretched copy", textured(5, 7, 40, 20), false},
                            Expect{"turned copy", textured(5, 7, 20, 10, 3), false}}) {
        EXPECT_EQ(e.command.exact, e.exact) << e.name;
    }
    // Freed while the frame, and with it the renderer that made the texture, still exists.
    SDL_DestroyTexture(texture);
}

}  // namespace
}  // namespace desktop
