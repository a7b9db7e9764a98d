/*
 * Steps a scrolling background made of two copies and compares both positions exactly after chosen
 * frame lengths. The copies move right together; when one reaches twice the right marker's x, it
 * goes one width to the left of centre and the other is set to the centre. That keeps them exactly
 * one width apart, whatever the frame length.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "effects/image_back_controller.h"
#include "engine/scene.h"
#include "engine/test_host.h"

using engine::Object;
using engine::Scene;
using engine::TestHost;
using engine::Vector3;

namespace {

// Two 720-wide copies with edge markers at x = +-360 and the strip's height 640.
struct StripScene {
    TestHost host;
    Object* first = nullptr;
    Object* second = nullptr;

    StripScene()
    {
        host.load("T", [this](Scene& s) {
            Object& strip = s.createObject("Strip");
            first = &strip.createChild("Back");
            first->transform().localPosition = {0.0f, 600.0f, 3.0f};
            second = &strip.createChild("Back2");
            // A place the start must overwrite: the second copy goes to x = -720 and takes its y
            // of 640 from the right marker.
            second->transform().localPosition = {55.0f, 55.0f, 55.0f};
            Object& right = strip.createChild("R");
            right.transform().localPosition = {360.0f, 640.0f, 0.0f};
            Object& left = strip.createChild("L");
            // The odd y shows that the left marker's height is not used.
            left.transform().localPosition = {-360.0f, -999.0f, 0.0f};
            ImageBackController& scroll = strip.addComponent<ImageBackController>();
            scroll.ImageBackObj = first;
            scroll.ImageBack2Obj = second;
            scroll.RposObj = right;
            scroll.LposObj = left;
        });
    }
};

struct Places {
    Vector3 first;
    Vector3 second;
    friend bool operator==(const Places&, const Places&) = default;
    friend void PrintTo(const Places& p, std::ostream* os)
    {
        *os << "first (" << p.first.x << ", " << p.first.y << ", " << p.first.z << ") second (" << p.second.x
            << ", " << p.second.y << ", " << p.second.z << ")";
    }
};

TEST(ImageBackController, ScrollsBothCopiesRightAndWrapsEachAtTwiceTheRightEdge)
{
    struct Case {
        std::string name;
        std::vector<float> frames;
        Places places;
    };
    // At 50 units a second, 14 s gives 700, short of 720, while 15 s gives 750 and wraps. The
    // overshoot of 30 is dropped, and the wrapped copy takes y = 640 and z = 0 in place of its own
    // 600 and 3. In the last case the second copy goes from 0 to 700 and then 725, so it wraps in
    // turn.
    const std::vector<Case> cases = {
        {"the start puts the second copy one width to the left", {0.0f}, {{0, 600, 3}, {-720, 640, 0}}},
        {"both scroll at 50 units a second, y and z kept", {1.0f, 1.0f}, {{100, 600, 3}, {-620, 640, 0}}},
        {"the first copy just short of the wrap", {14.0f}, {{700, 600, 3}, {-20, 640, 0}}},
        {"the first copy wraps and the second is set to exactly 0", {15.0f}, {{-720, 640, 0}, {0, 640, 0}}},
        {"a long frame still wraps to the exact places", {20.0f}, {{-720, 640, 0}, {0, 640, 0}}},
        {"then the second copy wraps and the first is set to 0", {15.0f, 14.0f, 0.5f}, {{0, 640, 0}, {-720, 640, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so no scroll carries over.
        StripScene scene;
        for (float dt : c.frames) {
            scene.host.step(dt);
        }
        EXPECT_EQ((Places{scene.first->transform().localPosition, scene.second->transform().localPosition}), c.places);
    }
}

}  // namespace
