/*
 * Checks how the 720 x 1280 canvas is scaled and centred in an output of another size, and how
 * points map between the two.
 */
#include "desktop/letterbox.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

struct Fit {
    int width;
    int height;
    float scale;
    float left;
    float top;
};

TEST(Letterbox, FitsTheCanvasWithBarsOnTheSpareSides)
{
    // For 1000 x 1280 the height limits the scale to 1, and the spare 280 pixels split into bars
    // of 140.
    for (const Fit& fit : {Fit{720, 1280, 1.0f, 0.0f, 0.0f}, Fit{360, 640, 0.5f, 0.0f, 0.0f},
                           Fit{1000, 1280, 1.0f, 140.0f, 0.0f}, Fit{720, 1500, 1.0f, 0.0f, 110.0f},
                           Fit{1440, 2560, 2.0f, 0.0f, 0.0f}}) {
        const Letterbox box = Letterbox::fit(fit.width, fit.height);
        EXPECT_FLOAT_EQ(box.scale, fit.scale) << fit.width << "x" << fit.height;
        EXPECT_FLOAT_EQ(box.left, fit.left) << fit.width << "x" << fit.height;
        EXPECT_FLOAT_EQ(box.top, fit.top) << fit.width << "x" << fit.height;
    }
}

TEST(Letterbox, MapsTheCanvasCentreAndCornersBothWays)
{
    // Canvas coordinates start at the centre with y upwards; output pixels start at the top left,
    // so (-360, 640) lands just right of the bar at (140, 0).
    const Letterbox box = Letterbox::fit(1000, 1280);
    EXPECT_EQ(box.toOutput({0, 0}), (engine::Vector2{500, 640}));
    EXPECT_EQ(box.toOutput({-360, 640}), (engine::Vector2{140, 0}));
    EXPECT_EQ(box.toCanvas({860, 1280}), (engine::Vector2{360, -640}));
    EXPECT_EQ(box.toCanvas(box.toOutput({12.5f, -300})), (engine::Vector2{12.5f, -300}));
}

TEST(Letterbox, ANullOutputStillGivesAUsableScale)
{
    EXPECT_GT(Letterbox::fit(0, 0).scale, 0.0f);
}

}  // namespace
}  // namespace desktop
