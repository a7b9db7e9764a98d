#include "desktop/retained_frame.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "desktop/offscreen.h"

namespace desktop {
namespace {

constexpr int side = 200;
constexpr SDL_Rect output{0, 0, side, side};
constexpr SDL_Color white{255, 255, 255, 255};

std::array<SDL_Vertex, 4> quad(float x, float y, float w, float h, SDL_Color tint, float skew = 0.0f)
{
    return {{{{x + skew, y}, tint, {0, 0}}, {{x + w + skew, y}, tint, {1, 0}}, {{x, y + h}, tint, {0, 1}},
             {{x + w, y + h}, tint, {1, 1}}}};
}

// An output with its kept frame and a picture of noise, 37 x 23 pixels, partly see-through.
struct Output {
    Output()
    {
        std::mt19937 noise(5);
        std::vector<Uint32> pixels(37 * 23);
        for (Uint32& p : pixels) p = noise() | 0x60000000u;
        SDL_UpdateTexture(picture, nullptr, pixels.data(), 37 * 4);
        SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    }
    ~Output() { SDL_DestroyTexture(picture); }

    // The picture at (x, y) shown at w x h, turned by a skew, a fill moving over it.
    std::vector<DrawCommand> scene(float x, float y, float w, float h, float skew, int fillAt)
    {
        return {drawCommand(quad(0, 0, side, side, {40, 40, 40, 255}), nullptr, 0, false, output),
                drawCommand(quad(x, y, w, h, white, skew), picture, 1, true, output),
                drawCommand(quad(static_cast<float>(fillAt), 60, 30, 30, {200, 0, 0, 160}), nullptr, 0, true, output)};
    }
    void show(std::vector<DrawCommand> commands) { frame.show(commands); }

    Offscreen pixels{side, side};
    SDL_Texture* picture =
        SDL_CreateTexture(pixels.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 37, 23);
    RetainedFrame frame{pixels.renderer()};
};

int differences(const Offscreen& a, const Offscreen& b)
{
    int count = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

// A stretched picture samples from where its clip begins, so one that the changed part only
// cuts through is drawn again whole.
TEST(RetainedFrame, AFrameDrawnAgainWhereItChangedIsTheFrameDrawnWhole)
{
    struct Picture {
        const char* name;
        float x, y, w, h, skew;
    };
    for (const Picture& p : {Picture{"at its own size", 40, 50, 37, 23, 0}, Picture{"stretched", 20.3f, 30.6f, 131.4f, 97.2f, 0},
                             Picture{"turned", 20, 30, 130, 95, 17.5f}}) {
        Output kept;
        Output whole;
        for (int fillAt = 0; fillAt <= 150; fillAt += 25) {
            kept.show(kept.scene(p.x, p.y, p.w, p.h, p.skew, fillAt));
            whole.frame.redrawAll();
            whole.show(whole.scene(p.x, p.y, p.w, p.h, p.skew, fillAt));
            ASSERT_EQ(differences(kept.pixels, whole.pixels), 0) << p.name << ", fill at " << fillAt;
        }
    }
}

// Unchanged commands are not drawn again: what their textures now hold shows only once the whole
// frame is drawn again.
TEST(RetainedFrame, KeepsWhatItShowedUntilToldToDrawItAllAgain)
{
    Output out;
    out.show(out.scene(0, 0, side, side, 0, 150));
    const Uint32 before = out.pixels.pixel(10, 10);
    const std::vector<Uint32> black(37 * 23, 0xff000000u);
    SDL_UpdateTexture(out.picture, nullptr, black.data(), 37 * 4);
    out.show(out.scene(0, 0, side, side, 0, 150));
    EXPECT_EQ(out.pixels.pixel(10, 10), before);
    out.frame.redrawAll();
    out.show(out.scene(0, 0, side, side, 0, 150));
    EXPECT_EQ(out.pixels.pixel(10, 10) | 0xff000000u, 0xff000000u);
}

}  // namespace
}  // namespace desktop
