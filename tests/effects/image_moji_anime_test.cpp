/*
 * Checks a letter tile that flies to a target cell, becomes its child on arrival, and can be
 * stopped on the way by a command. The string moveOnOff is both input and state: a test writes a
 * command to it, and after the next frame reads back the mode the tile is in. TileScene places
 * tile and cell, and the command cases compare the tile's motion with formulas over the host
 * clock's time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "effects/image_moji_anime.h"
#include "engine/scene.h"
#include "engine/test_host.h"
#include "tests/support/expectations.h"

using engine::Object;
using engine::Scene;
using engine::TestHost;
using engine::Vector3;

namespace {

constexpr float kDt = 0.1f;  // 333.3 units of flight

// A tile at the origin of the canvas flying to a cell at (1000, 0) that lies in a grid scaled by 2.
struct TileScene {
    TestHost host;
    Object* cell = nullptr;
    Object* tile = nullptr;
    ImageMojiAnime* anime = nullptr;

    explicit TileScene(Vector3 tileStart = {})
    {
        host.load("T", [this, tileStart](Scene& s) {
            Object& grid = s.createObject("Grid");
            grid.transform().localPosition = {900.0f, 0.0f, 0.0f};
            grid.transform().localScale = {2.0f, 2.0f, 1.0f};
            // The cell's world place is 900 + 2 * 50 = 1000, far from its local x of 50.
            cell = &s.createObject("Cell", &grid);
            cell->transform().localPosition = {50.0f, 0.0f, 0.0f};
            tile = &s.createObject("Tile");
            tile->transform().localPosition = tileStart;
            anime = &tile->addComponent<ImageMojiAnime>();
            anime->target = *cell;
        });
    }

    Vector3 tilePlace() const { return tile->transform().position(); }
    float time() const { return host.engine.clock().time(); }
};

TEST(LetterTile, FollowsAMovingTargetAndAttachesOnArrival)
{
    TileScene f;
    f.host.step(kDt);
    expectNear(f.tilePlace(), {333.3f, 0.0f, 0.0f});
    EXPECT_EQ(f.anime->moveOnOff, "ON");

    // The path turns with the cell: from (333.3, 0) the next frame covers 333.3 of the 500 units
    // straight up, and the last 166.7 fall within the third frame.
    f.cell->transform().setPosition({333.3f, 500.0f, 0.0f});
    f.host.step(kDt);
    expectNear(f.tilePlace(), {333.3f, 333.3f, 0.0f});
    EXPECT_EQ(f.tile->parent(), nullptr);

    f.host.step(kDt);
    EXPECT_EQ(f.anime->moveOnOff, "OFF");
    EXPECT_EQ(f.tile->parent(), f.cell);
    expectNear(f.tilePlace(), f.cell->transform().position());
    // As a child of the cell the tile would take on the grid's scale of 2, so attaching has to
    // keep its world scale.
    expectNear(f.tile->transform().lossyScale(), {1.0f, 1.0f, 1.0f});
}

struct ArrivalCase {
    std::string name;
    float startOffset;  // along x from the cell
    float dt;
    bool attached;
    friend void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.name; }
};

class LetterTileFirstFrame : public testing::TestWithParam<ArrivalCase> {};

TEST_P(LetterTileFirstFrame, AttachesOnlyWithinOneUnit)
{
    const ArrivalCase& c = GetParam();
    TileScene f({1000.0f + c.startOffset, 0.0f, 0.0f});
    // A step of 0.0001 s flies 0.3333 units, so a start 1.2 away shrinks to about 0.867 and
    // attaches on that same frame: the check comes after the move.
    f.host.step(c.dt);
    EXPECT_EQ(f.tile->parent() == f.cell, c.attached);
    EXPECT_EQ(f.anime->moveOnOff, c.attached ? "OFF" : "ON");
}

INSTANTIATE_TEST_SUITE_P(Starts, LetterTileFirstFrame,
                         testing::Values(ArrivalCase{"still", 0.999f, 0.0f, true},
                                         ArrivalCase{"exactly 1 away and still", 1.0f, 0.0f, false},
                                         ArrivalCase{"brought within 1 unit by its first flight step", 1.2f, 0.0001f, true},
                                         ArrivalCase{"far away", 500.0f, 0.0001f, false}));

// A command given mid-flight, the frames it holds, and the command that ends it.
struct CommandCase {
    std::string name;
    std::string command;
    // Differs from the command for the shake: "Buuuuu" has become "Buuuuu2" by the end of the
    // first frame.
    std::string heldMode;
    std::function<float(float t)> scale;
    std::function<float(float t)> sway;
    std::string endCommand;
    friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }
};

class LetterTileCommand : public testing::TestWithParam<CommandCase> {};

TEST_P(LetterTileCommand, StopsTheFlightWhereTheTileIsAndNeverAttaches)
{
    const CommandCase& c = GetParam();
    TileScene f;
    f.host.step(kDt);
    const Vector3 stopped = f.tilePlace();
    f.anime->moveOnOff = c.command;

    for (int frame = 0; frame < 6; ++frame) {
        f.host.step(kDt);
        SCOPED_TRACE(frame);
        EXPECT_EQ(f.anime->moveOnOff, c.heldMode);
        // Read after the step, so it is the time of the frame just run. The formulas take the
        // clock's total time, not the time since the command.
        const float t = f.time();
        expectNear(f.tile->transform().localPosition, {stopped.x + c.sway(t), stopped.y, 0.0f});
        const Vector3 scale = f.tile->transform().localScale;
        EXPECT_FLOAT_EQ(scale.x, c.scale(t));
        EXPECT_EQ(scale.y, scale.x);
        EXPECT_EQ(scale.z, 1.0f);
    }
    const float lastScale = f.tile->transform().localScale.x;

    // With the cell right on the tile, a flight still going on would attach at once, so the null
    // parent below shows that the end command does not resume it.
    f.cell->transform().setPosition(stopped);
    f.anime->moveOnOff = c.endCommand;
    f.host.run(3 * kDt, kDt);
    EXPECT_EQ(f.anime->moveOnOff, "OFF");
    EXPECT_EQ(f.tile->parent(), nullptr);
    expectNear(f.tile->transform().localPosition, stopped);
    // Ending a pulse leaves the scale at its last value, while ending a shake puts the tile back
    // where it stopped.
    EXPECT_EQ(f.tile->transform().localScale.x, lastScale);
}

INSTANTIATE_TEST_SUITE_P(
    BeforeArrival, LetterTileCommand,
    testing::Values(
        CommandCase{"pulse", "Byooon", "Byooon", [](float t) { return 1.0f + 0.1f * std::sin(10.0f * t); },
                    [](float) { return 0.0f; }, "OFF"},
        CommandCase{"shake", "Buuuuu", "Buuuuu2", [](float) { return 1.0f; },
                    [](float t) { return 6.0f * std::sin(40.0f * t); }, "Buuuuu3"}));

TEST(LetterTile, StopShakingWithoutAShakeGoesToTheOrigin)
{
    TileScene f;
    f.host.step(kDt);
    // No shake ran before this, so there is no earlier resting place to return to, and the tile
    // goes to zero instead of staying at x = 333.3.
    f.anime->moveOnOff = "Buuuuu3";
    f.host.step(kDt);
    EXPECT_EQ(f.anime->moveOnOff, "OFF");
    EXPECT_EQ(f.tile->transform().localPosition, (Vector3{}));
}

}  // namespace
