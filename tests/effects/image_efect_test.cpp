/*
 * Checks two flipbook components that step through sprites, 15 for ImageEfect and 9 for
 * ImageEfect2, and remove their object after a number of loops. FlipbookScene serves both: its
 * constructor numbers the sprite fields in order, so the name on the image tells which frame is
 * showing. The sprite tests compare maps from frame number to sprite, and the loop tests count
 * frames until removal.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "effects/image_efect.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/test_host.h"
#include "engine/ui/image.h"
#include "tests/support/expectations.h"

using engine::Object;
using engine::Ref;
using engine::Scene;
using engine::TestHost;

namespace {

// A flipbook whose frames are the sprites "1", "2", ... on an image that starts as "start".
template <class Flipbook>
struct FlipbookScene {
    TestHost host;
    Ref<Object> effect;
    engine::Image* image = nullptr;

    // Without k or cMax the component's defaults stay.
    FlipbookScene(std::optional<float> k, std::optional<int> cMax)
    {
        host.load("T", [this, k, cMax](Scene& s) {
            Object& o = s.createObject("Effect");
            image = &o.addComponent<engine::Image>();
            image->sprite = "start";
            Flipbook& book = o.addComponent<Flipbook>();
            name(book);
            // Passing the field itself to value_or keeps the component's own default when the case
            // gives none.
            book.k = k.value_or(book.k);
            book.cMax = cMax.value_or(book.cMax);
            effect = o;
        });
    }

    static void name(Flipbook& book)
    {
        int i = 1;
        for (std::string* frame : frames(book)) {
            *frame = std::to_string(i++);
        }
    }

    // The component type picks the overload, and the position in the list becomes the sprite name,
    // so the fields must stay in playing order.
    static std::vector<std::string*> frames(ImageEfect& b)
    {
        return {&b.ef1, &b.ef2,  &b.ef3,  &b.ef4,  &b.ef5,  &b.ef6,  &b.ef7, &b.ef8,
                &b.ef9, &b.ef10, &b.ef11, &b.ef12, &b.ef13, &b.ef14, &b.ef15};
    }
    static std::vector<std::string*> frames(ImageEfect2& b)
    {
        return {&b.ef1, &b.ef2, &b.ef3, &b.ef4, &b.ef5, &b.ef6, &b.ef7, &b.ef8, &b.ef9};
    }

    // The sprite shown after each of the given frames, up to the last of them.
    std::map<int, std::string> spritesAt(const std::map<int, std::string>& wanted, float dt)
    {
        std::map<int, std::string> shown;
        // The largest key sets how many frames run, so wanted must not be empty. The result has
        // the same keys, which lets a test compare the two maps directly.
        for (int frame = 1; frame <= wanted.rbegin()->first; ++frame) {
            host.step(dt);
            if (wanted.contains(frame)) {
                shown[frame] = image->sprite;
            }
        }
        return shown;
    }
};

struct FrameCase {
    std::string name;
    float k;
    float dt;
    std::map<int, std::string> sprites;
};

TEST(ImageEfect, ShowsTheFrameWhoseSpanHoldsTheTimer)
{
    // The timer grows before the sprite is chosen, and sprite n covers k * (n - 1) up to but not
    // including k * n. With k = 0.05 and frames of 0.1 s, frame 1 stands at 2k and shows "3",
    // frame 7 at 14k shows "15", frame 8 passes 15k and ends the loop with no new sprite, and
    // frame 9 starts again from zero.
    const std::vector<FrameCase> cases = {
        {"the first frame already counts its delta time",
         0.0625f, 0.0625f, {{1, "2"}, {14, "15"}, {15, "15"}, {16, "2"}}},
        {"at 60 frames a second the bounds are k times i in single precision",
         0.05f, 1.0f / 60.0f, {{1, "1"}, {2, "1"}, {3, "2"}, {38, "13"}, {39, "14"}, {42, "15"}, {46, "15"}, {47, "1"}}},
        {"frames longer than k skip sprites", 0.05f, 0.1f, {{1, "3"}, {2, "5"}, {7, "15"}, {8, "15"}, {9, "3"}}},
        {"a frame longer than the loop sets no sprite", 0.05f, 1.0f, {{1, "start"}, {2, "start"}}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A hundred loops keep the object alive through the frames watched, as the scene reads the
        // image through a raw pointer.
        FlipbookScene<ImageEfect> scene(c.k, 100);
        EXPECT_EQ(scene.spritesAt(c.sprites, c.dt), c.sprites);
    }
}

TEST(ImageEfect2, ShowsNineFrames)
{
    FlipbookScene<ImageEfect2> scene(0.0625f, 100);
    const std::map<int, std::string> sprites = {{1, "2"}, {8, "9"}, {9, "9"}, {10, "2"}};
    EXPECT_EQ(scene.spritesAt(sprites, 0.0625f), sprites);
}

struct LoopCase {
    std::string name;
    std::optional<int> cMax;
    std::optional<float> k;
    float dt;
    int removedOnFrame;
};

// With dt = k a loop of n frames takes n frames: n - 1 sprites and the loop end.
TEST(ImageEfect, PlaysCMaxLoopsAndAtLeastOne)
{
    // The 92 frames of the default case are two loops of 46, the loop length that k = 0.05 shows
    // in the sprite test above.
    const std::vector<LoopCase> cases = {
        {"no loops asked for", 0, 0.0625f, 0.0625f, 15},
        {"one loop", 1, 0.0625f, 0.0625f, 15},
        {"two loops", 2, 0.0625f, 0.0625f, 30},
        {"default k and loops at 60 frames a second", {}, {}, 1.0f / 60.0f, 92},
        {"a frame longer than the loop ends one", 2, 0.05f, 1.0f, 2},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        FlipbookScene<ImageEfect> scene(c.k, c.cMax);
        EXPECT_EQ(framesUntilRemoved(scene.host, scene.effect, c.dt, 200), c.removedOnFrame);
    }
}

TEST(ImageEfect2, PlaysCMaxLoopsAndAtLeastOne)
{
    // A loop is 9 frames here, so three loops end on frame 27, and asking for none still plays
    // one.
    const std::vector<LoopCase> cases = {
        {"no loops asked for", 0, 0.0625f, 0.0625f, 9},
        {"three loops", 3, 0.0625f, 0.0625f, 27},
        {"default k and loops at 60 frames a second", {}, {}, 1.0f / 60.0f, 81},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        FlipbookScene<ImageEfect2> scene(c.k, c.cMax);
        EXPECT_EQ(framesUntilRemoved(scene.host, scene.effect, c.dt, 200), c.removedOnFrame);
    }
}

}  // namespace
